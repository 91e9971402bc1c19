#pragma once
// The font of one control as a thing to restyle in place: what is set applies to the control
// at once. Sizes are logical pixels (see fontSizeSet). The handle does not keep the control
// alive.
//
//   hints_->titleFontGet().sizeSet(hints_->bodyFontGet().sizeGet() + 0.25);

#include <QPointer>
#include <QWidget>

namespace ui {

class ControlFont {
public:
    explicit ControlFont(QWidget& control) : control_(&control) {}

    qreal sizeGet() const;
    void sizeSet(qreal pixels);

private:
    QPointer<QWidget> control_;
};

} // namespace ui
