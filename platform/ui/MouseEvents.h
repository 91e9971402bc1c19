#pragma once
// The class library's OnMouseEnter, OnMouseLeave, OnMouseDown and OnClick for any widget,
// through an event filter, so plain Qt controls (a QCheckBox) report them too. The widget still
// gets every event; presses and releases its children leave to it count as its own. Handlers run
// through the guard.
//
//   ui::mouseEvents(chkHints_)->onMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift,
//                                                      double x, double y) { ... };

#include <QObject>
#include <QWidget>

#include <functional>

class QMouseEvent;

namespace ui {

class MouseEvents : public QObject {
    Q_OBJECT

public:
    explicit MouseEvents(QWidget* widget);

    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;
    // A press or double click: the button, the modifier keys, and the point in the widget.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)> onMouseDown;
    // A left press released over the widget; the second press of a double click is none.
    std::function<void()> onClick;

    // Whether a left press on the widget waits for its release to click.
    bool isLeftPressed() const { return leftPressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clickPress(const QMouseEvent& press);
    void clickRelease(const QMouseEvent& release);

    bool leftPressed_ = false;
};

// The widget's mouse events, made on first use; they go with the widget.
MouseEvents* mouseEvents(QWidget* widget);
// The same if made, else null.
MouseEvents* mouseEventsFind(const QWidget& widget);

} // namespace ui
