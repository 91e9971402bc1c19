#pragma once
// An invisible container that places its controls by the align layout.

#include <QWidget>

namespace ui {

class Layout : public QWidget {
    Q_OBJECT

public:
    explicit Layout(QWidget* parent = nullptr);
};

} // namespace ui
