#pragma once
// A push button with the class library's modal result and Cancel flag. A click first gives
// its form the button's modal result (when not 0), then runs onClick through the guard, or
// executes its action when it has no onClick. A linked action gives it its text, "Hint",
// enabled and visible state, and its checked state when the button is checkable.
//
//   btnCancel_->modalResultSet(ui::mrCancel);
//   btnCancel_->cancelSet(true);                 // Escape clicks it
//   btnApply_->onClick = [this] { apply(); };

#include <QPushButton>

#include <functional>

namespace ui {

class Action;

class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);

    int modalResultGet() const { return modalResult_; }
    void modalResultSet(int result) { modalResult_ = result; }

    // Escape in its form clicks it.
    bool cancelGet() const { return cancel_; }
    void cancelSet(bool cancel) { cancel_ = cancel; }

    void actionSet(Action* action);

    std::function<void()> onClick;

private:
    void clickHandle();

    int modalResult_ = 0;
    bool cancel_ = false;
};

} // namespace ui
