#pragma once
// The instrument screen the main window hosts, one per run, and the makers of the families'
// screens. The program registers the makers at its start, so the shell never depends on the
// screens, which depend on it.
//
//   deviceScreenMakerSet(deviceFamily::px420, &TFramePX420::make);
//   deviceScreen* screen = deviceScreenMake(deviceFamily::px420, pnlDevice_, deviceLink_, screenMode::device);

#include "app/data/valuetexts/textTable.h"
#include "app/devices/deviceFamily.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvString.h"
#include "platform/ui/Frame.h"

#include <cstdint>
#include <functional>

// How a screen starts: on an instrument, on an instrument in its bootloader, or on a data file.
enum class screenMode : std::int32_t { none = 0, device = 1, bootloader = 2, dataFile = 3 };

class deviceScreen : public ui::Frame {
    Q_OBJECT

public:
    using ui::Frame::Frame;

    // Shows the table of the data file the screen was made for, with the file's serial text.
    virtual void tableOpen(const textTable& rows, const OvString& serial) = 0;
    // Whether the screen may go now (the window closes): a screen holding what exists nowhere
    // else asks the user first. False keeps it and the window.
    virtual bool dropConfirm() { return true; }

protected:
    // Tells the user that the instrument is lost, once a loss: a screen that told one and has
    // let go of its link since is offline, and a report of that loss coming again (from the
    // worker and from a step that failed on the dead line after it, or queued before the screen
    // went offline) is no news. linked: whether the screen still holds a link.
    void lossTell(bool linked);
    // The instrument is connected: its next loss is news.
    void lossToldForget() { lossTold_ = false; }
    // A loss was told since the instrument was last connected.
    bool lossToldGet() const { return lossTold_; }
    // Another told the user that the instrument is lost (the firmware road's own box): once
    // the screen has let go of its link, its report of that loss is no news.
    void lossToldSet() { lossTold_ = true; }

private:
    bool lossTold_ = false;
};

// Makes a family's screen in the parent. The link is the main window's own holder, which the
// screen keeps (and drops, never frees, when the instrument is lost); null without one.
using deviceScreenMaker = std::function<deviceScreen*(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode)>;

// An empty maker takes the family's away.
void deviceScreenMakerSet(deviceFamily family, deviceScreenMaker maker);
// Null when no maker is registered for the family.
deviceScreen* deviceScreenMake(deviceFamily family, QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode);
