#pragma once
// The pocket dosimeter's screen under test: made beside a main window and the pictures, its
// events delivered as the main loop's ticker would, its controls found by their names.

#include "app/devices/telmoOneEvents.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "platform/ui/Rtti.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace telmoonetest {

class ScreenFixture {
public:
    ScreenFixture();
    ~ScreenFixture();

    // Makes the screen on the link (null for none) in the mode.
    TFrameTelmoOne& make(OvRpcMasterIntfPtr* link, screenMode mode);
    TFrameTelmoOne& screen() const { return *screen_; }
    TFrmMain& window() { return main_.window(); }
    // Destroys the screen, as the main window does when it closes.
    void destroy();

    template <class Control> Control* control(const char* name) const {
        return ui::find<Control>(screen_.get(), QString::fromLatin1(name));
    }
    // The event posted and every queued event delivered.
    static void post(std::uint32_t id, const OvVariant& payload = OvVariant());
    static void deliver() { shelltest::eventsDrain(); }
    // Tells the screen of a connection as its worker does. The screen then starts its worker,
    // which finds no instrument behind the word and reports a loss at a moment of its own:
    // that report is awaited and kept from the screen, so that no worker races what the test
    // posts next.
    static void connectedPost(bool sameDevice);

    struct command {
        std::int32_t id;
        OvVariant payload;
    };
    // The commands waiting in the worker's queue, taken out of it.
    std::vector<command> commandsTake();

private:
    shelltest::MainWindowFixture main_;
    TDmResources resources_{nullptr};
    std::unique_ptr<TFrameTelmoOne> screen_;
};

// A live reading's payload as the worker posts it now: the time and the 12-byte record.
OvVariant livePayload(const telmoOneIoWorker& worker, ovDT time, std::uint32_t doseRate, std::uint32_t dose,
                      std::uint32_t cpm);
// A settings word's payload.
OvVariant settingsPayload(std::uint8_t alarms, std::uint8_t threshold);

} // namespace telmoonetest
