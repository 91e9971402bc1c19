#pragma once
// The gravity a top-level window asks of the window manager. Qt's X11 windows ask static gravity
// (the place given is the inside's) for every place and size the program gives them, and north-west
// gravity (the place is the frame's) only where placed by the frame. A window manager may put a
// window with static gravity elsewhere than it stood after its own steps: openbox, after a pager's
// move, un-maximises one 20 px up, its title bar above the screen. A client that names no gravity
// has north-west, which every window manager puts back where it stood.
//
// The keeper has a shown window ask north-west gravity again in its size hints, and asks the
// window manager to keep the frame where it stands, so that the place it holds is taken by that
// gravity too; again after each move the program did not ask, which a pager may have asked with
// another gravity, unless it leaves the window on the whole area or without the side borders it
// had, as a maximise's first step does. It asks once the window manager has answered the program's
// last placement (asked before, the window manager might read the new gravity for the place Qt
// asked last, the inside's), only in the normal state (a maximised window's place to go back to was
// taken by the gravity read then), not while a mouse button is held, only where the frame's place
// is beyond doubt, as read where the program heard the window stands, and only where the frame lies
// on the screens. Only on X11.
//
//   ui::WindowGravityKeeper gravity(window);
//   gravity.asked();            // once shown, and after Qt wrote the hints without a placement
//   window.resize(size);
//   gravity.placed();           // asked again once the window manager has given that size

#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

namespace ui {

class WindowGravityKeeper : public QObject {
public:
    explicit WindowGravityKeeper(QWidget& window);

    // Qt wrote the hints (static) without placing the window: asks now, or once due.
    void asked();
    // The program placed the window (with static gravity): asked once that is answered.
    void placed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks where due and nothing holds it back.
    void askWhereDue();
    // Whether the frame covers the area of its screen, as a maximise's first step leaves it.
    bool isOnTheWholeArea() const;
    // Whether the frame lies wholly on the screens.
    bool isOnTheScreens() const;
    // Whether a mouse button is held, and the ask waits till it is let go.
    bool isReleaseAwaited();

    QWidget& window_;
    // Qt may have asked static gravity, or the window manager moved the window, since the last
    // ask: asked at the window's next move in the normal state, where a maximise or a minimise
    // held it back, and once the mouse is let go where a drag did.
    bool askDue_ = false;
    // The place and size the program last asked, while the window manager has yet to answer:
    // the window may first hear of a place given before, and take it in (on a busy machine,
    // where openbox then un-maximised the window a title bar up after a pager's move).
    std::optional<QRect> answerAwaited_;
    // Moved by the window manager since the last ask: the frame's place is asked again, though the
    // hints ask north-west already.
    bool placeRetakeDue_ = false;
    // A move since the last ask came with a mouse button held: the user's drag, kept by the
    // window's own gravity.
    bool dragHeard_ = false;
    // The window manager has framed the window with side borders: a frame read without them is a
    // maximise's step, whose place is not asked again.
    bool sideBorderedSeen_ = false;
    bool releaseAwaited_ = false;
};

} // namespace ui
