#pragma once
// The radon monitor's screen under test: made beside a main window and the pictures, its
// events delivered as the main loop's ticker would, its controls found by their names.

#include "app/devices/px420Events.h"
#include "app/px420/TFramePX420.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "platform/ui/Rtti.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace px420test {

class ScreenFixture {
public:
    ScreenFixture();
    ~ScreenFixture();

    // Makes the screen on the link (null for none) in the mode.
    TFramePX420& make(OvRpcMasterIntfPtr* link, screenMode mode);
    TFramePX420& screen() const { return *screen_; }
    // The screen taken down, as the main window does when it closes.
    void destroy() { screen_.reset(); }

    template <class Control> Control* control(const char* name) const {
        return ui::find<Control>(screen_.get(), QString::fromLatin1(name));
    }
    // The event posted and delivered.
    static void post(px420Event id, const OvVariant& payload = OvVariant());
    static void post(std::uint32_t id, const OvVariant& payload = OvVariant());
    // Every queued event delivered.
    static void deliver() { shelltest::eventsDrain(); }
    // Runs the main loop, events delivered, until the condition holds or the limit passes.
    static bool deliveredUntil(const std::function<bool()>& condition,
                               uicoretest::milliseconds limit = shelltest::patience) {
        return shelltest::deliveredUntil(condition, limit);
    }

    // The ids of the commands waiting in the worker's queue, taken out of it.
    struct command {
        std::int32_t id;
        OvVariant payload;
    };
    std::vector<command> commandsTake();

private:
    shelltest::MainWindowFixture main_;
    TDmResources resources_{nullptr};
    std::unique_ptr<TFramePX420> screen_;
};

// A live block of a running measurement: the activity as current, mean, maximum and minimum.
std::vector<std::uint8_t> liveBlockOf(float activity);
// The simulated instrument measuring, its live block showing the activity; not of the region
// 0643, which would switch the interface to Russian.
void instrumentMeasuring(simulator::Px420Family& instrument, float activity);

// Records the ids of the events that reach it, consuming none: before the screen's handler
// (priority 1000) or after it.
class EventRecorder : public OvEventSubscriber {
public:
    static constexpr std::uint32_t beforeScreen = 1;
    static constexpr std::uint32_t afterScreen = 2000;

    EventRecorder(const OvString& category, std::uint32_t priority) : OvEventSubscriber(category, priority) {}
    void notify(const OvEventIntfPtr& event) override { ids.push_back(event->idGet()); }

    std::vector<std::uint32_t> ids;
};

} // namespace px420test
