#pragma once
// A whole-number field with up and down arrows, which repeat their step while held. Its value
// stays within its range, however it comes. onChange runs on each change of value, whether
// code or the user made it (an arrow, the Up or Down key, a typed number once committed with
// Enter or by leaving the field); writing the value it already has does nothing.
//
//   valRed_->setRange(0, 255);
//   valRed_->onChange = [this] { colorTake(valRed_); };
//   valRed_->setValue(128);

#include <QSpinBox>

#include <functional>

namespace ui {

class SpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit SpinBox(QWidget* parent = nullptr);

    std::function<void()> onChange;
};

} // namespace ui
