#pragma once
// The screen as the forms see it.

#include <QSizeF>

namespace ui {

class Screen {
public:
    // The size of the primary screen in logical pixels; (0, 0) when there is none.
    static QSizeF sizeGet();
};

} // namespace ui
