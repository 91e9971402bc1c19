#pragma once
// The user's input to one window dropped while a wait for it runs: what the window holds, its
// own widgets and the popups opened from them, takes no press, key or wheel, and the wait cursor
// shows; the program's other windows, its boxes among them, take theirs. A drag begun before
// ends with its release, a button pressed before comes up unclicked.
//
//   const ui::WindowInputDrop searchOnce(*this);
//   dialog.searchDoneWait();

#include "platform/uicore/OvMainThread.h"

class QWidget;

namespace ui {

class WindowInputDrop : private OvMainThread::InputDrop {
public:
    explicit WindowInputDrop(const QWidget& window);
    WindowInputDrop(const WindowInputDrop&) = delete;
    WindowInputDrop& operator=(const WindowInputDrop&) = delete;

private:
    bool isDropped(const QObject& receiver) const override;
    void droppingShow() override;
    void droppingEnd() override;

    const QWidget& window_;
    const OvMainThread::InputDropScope scope_{*this};
};

} // namespace ui
