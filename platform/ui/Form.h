#pragma once
// A top-level window with the class library's modal result. showModal runs the form's own
// loop until its modal result is not 0, checked when the handler that set it has returned;
// a button with a modal result sets it when clicked, closing the form gives 2 (Cancel), and
// Escape clicks the form's Cancel button, if it has one; without one it closes the form only
// where that was asked for (escapeClosesSet), and does nothing else.
// Its bounds are the geometry of its client area; its position rule and window state are
// read by the placing and geometry-keeping helpers.
//
//   Settings dialog(mainForm);
//   if (dialog.showModal() == ui::mrOk) { ... }

#include "platform/uicore/OvMainThreadContext.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <vector>

class QEventLoop;

namespace ui {

// The modal results the screens use.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// Where a form wants to be placed; the placing helper reads it.
enum class WindowPosition { Designed, Default, ScreenCenter, DesktopCenter, MainFormCenter, OwnerFormCenter };

// The numbers are those the settings store.
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ captionGet WRITE captionSet)

public:
    // A window of its own; with a parent it stays above the parent's window.
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The window title.
    QString captionGet() const { return windowTitle(); }
    void captionSet(const QString& caption) { setWindowTitle(caption); }

    // Shows the form modal to the whole application and returns its modal result once it is
    // not 0; the form is hidden then. 0 when the application quits meanwhile.
    int showModal();
    bool isModal() const { return loop_ != nullptr; }

    int modalResultGet() const { return modalResult_; }
    // From any thread; from another than the main thread it is posted there.
    void modalResultSet(int result);

    WindowPosition windowPositionGet() const { return windowPosition_; }
    void windowPositionSet(WindowPosition position) { windowPosition_ = position; }

    WindowState windowStateGet() const;
    void windowStateSet(WindowState state);
    // Maximised, or minimised from a maximise: the size it has is the window manager's, and it
    // goes back to its bounds in the normal state only from there. A hidden form to be shown
    // maximised is not, until it is.
    bool maximisedGet() const;
    // Its bounds in the normal state: those it has there, or while maximised or minimised those
    // it goes back to, where it last stood in the normal state.
    QRect normalBoundsGet() const;
    // Maximised, a panel opened or shut beside it changes its bounds in the normal state as well,
    // though not those the window manager restores it at.
    void normalWidthChange(int by);
    QRect restoredBoundsGet() const;

    // A window without frame and title bar.
    void borderlessSet(bool borderless) { windowFlagChange(Qt::FramelessWindowHint, borderless); }
    void stayOnTopSet(bool stayOnTop) { windowFlagChange(Qt::WindowStaysOnTopHint, stayOnTop); }
    // The form's background is not painted: only its controls show.
    void transparencySet(bool transparency) { setAttribute(Qt::WA_TranslucentBackground, transparency); }
    // Escape closes a form without a Cancel button, as its close box would: the way out where
    // no window manager draws one.
    void escapeClosesSet(bool closes) { escapeCloses_ = closes; }
    // A modal form blocks this one: Qt gives it no input and drops its close box's request.
    bool isBlockedGet() const { return blocked_; }

signals:
    // The form was closed (by the user or by close()) and is hidden now.
    void closed();
    // The user asked the window manager to close the form while a modal form blocked it: Qt
    // drops that request, and the form stays as it is (see WindowManagerClose.h).
    void closeBlocked();
    // The window manager framed the form anew (un-maximized, it has its borders again), which
    // need not move it (see WindowManagerClose.h).
    void frameChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void modalEndCheck();
    // Qt hides a window whose flags change: a shown form is shown again.
    void windowFlagChange(Qt::WindowType flag, bool on);
    void normalBoundsFollow(const QEvent& event);
    bool isNormallyPlaced() const;
    void unframedPlaceFrame();
    void maximisedStepsDrop();
    QSize stepsReachGet(const QSize& area) const;
    void mappedMaximise();

    WindowPosition windowPosition_ = WindowPosition::Designed;
    bool escapeCloses_ = false;
    bool blocked_ = false;
    // Where it last stood in the normal state, the latest last: Qt's normal geometry takes the
    // maximised bounds in where the window manager gives the window its maximised size, at once
    // (xfwm4, icewm) or an edge at a time (fluxbox), before it says that it is maximised, and a
    // window closed maximised would save them as its place.
    struct NormalPlace {
        QRect inside;
        QRect frame;
        // When it was heard: a window manager's steps come the moment before it says it has
        // maximised the window; a place the window stood at for longer is where it stood.
        std::int64_t heardMs = 0;

        bool isSideBordered() const { return frame.left() < inside.left() || frame.right() > inside.right(); }
    };
    std::vector<NormalPlace> normalPlaces_;
    // Maximised while hidden: asked of the window manager once it has mapped the window, so that
    // a restart maximised un-maximises where it stood (icewm, openbox).
    bool maximiseOnMap_ = false;
    // Qt's state of a minimised window says nothing of the maximise beneath: minimised from a
    // maximise, it keeps its size as a panel opens, and is restored maximised.
    bool maximisedBeneath_ = false;
    // What panels opened and shut while it was maximised changed its width by: un-maximised, or
    // closed and restarted, it is as much wider or narrower.
    int normalWidthChanged_ = 0;

    std::atomic<int> modalResult_{mrNone};
    QEventLoop* loop_ = nullptr;
    // Last, so that posted work is dropped before the rest of the form goes.
    OvMainThreadContext mainThread_;
};

} // namespace ui
