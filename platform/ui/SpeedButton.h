#pragma once
// A picture button of a tool bar: it shows its picture only and never takes the keyboard focus.
// A linked action gives it its "Hint", enabled, visible and checked state, never its text, so
// the hint manager shows the action's words while the button stays a picture.
//
//   btnSave_ = ui::make<ui::SpeedButton>(layMenuBtns_, "btnSave_", {.align = ui::Align::Left, .width = 30});
//   btnSave_->pictureSet(DmResources->img_->find("save"));
//   btnSave_->actionSet(actFileSave_);

#include <QIcon>
#include <QToolButton>

namespace ui {

class Action;

class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void pictureSet(const QIcon& picture) { setIcon(picture); }
    QIcon pictureGet() const { return icon(); }
    void actionSet(Action* action);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace ui
