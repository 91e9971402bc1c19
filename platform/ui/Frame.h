#pragma once
// The base of a designed frame: a part of a form built in code, its controls placed by the
// align layout.

#include <QWidget>

namespace ui {

class Frame : public QWidget {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);
};

} // namespace ui
