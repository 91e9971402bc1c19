#pragma once
// Test helpers of the events library: a subscriber that records what it receives, a fixture
// that starts and ends every test with an empty queue, readable renderings of events, and
// makers of progress objects and ranges.

#include "framework/containers/OvRange.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/events/OvProgressMonitor.h"
#include "framework/events/OvProgressMonitorTask.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eventstest {

// Keeps every event it is given; an optional action runs on each one first.
class Recorder : public OvEventSubscriber {
public:
    explicit Recorder(const OvString& categories, std::uint32_t priority = 1000)
        : OvEventSubscriber(categories, priority) {}

    void notify(const OvEventIntfPtr& event) override {
        received.push_back(event);
        if (onNotify) {
            onNotify(event);
        }
    }

    std::vector<OvEventIntfPtr> received;
    std::function<void(const OvEventIntfPtr&)> onNotify;
};

// Delivers everything queued.
inline void drain() {
    while (OvEventDispatcher::eventProcess()) {
    }
}

// Drained before the fixture's own members subscribe, and again at the end.
class EventsTest : public ::testing::Test {
protected:
    EventsTest() { drain(); }
    void TearDown() override { drain(); }
};

// A value with its kind: '-' empty, 'text', u7 unsigned, i7 signed, d0.5 double, [a, b].
inline std::string describe(const OvVariant& value) {
    switch (value.typeGet()) {
    case OvVariant::VAR_EMPTY:
        return "-";
    case OvVariant::VAR_STRING:
        return "'" + ovTestText(value.asString()) + "'";
    case OvVariant::VAR_UINT:
        return "u" + ovTestText(value.asString());
    case OvVariant::VAR_INT:
        return "i" + ovTestText(value.asString());
    case OvVariant::VAR_DOUBLE:
        return "d" + ovTestText(value.asString());
    case OvVariant::VAR_VARIANT_COLLECTION: {
        std::string text = "[";
        for (const OvVariant& item : value.collectionItemsGet()) {
            text += (text.size() > 1 ? ", " : "") + describe(item);
        }
        return text + "]";
    }
    default:
        return ovTestText(variantTypeSymbolGet(value.typeGet())) + ":" +
               ovTestText(value.asString());
    }
}

// "id payload" of each event.
inline std::vector<std::string> describe(const std::vector<OvEventIntfPtr>& events) {
    std::vector<std::string> lines;
    for (const OvEventIntfPtr& event : events) {
        lines.push_back(std::to_string(event->idGet()) + " " + describe(event->payloadGet()));
    }
    return lines;
}

// Records the events of one monitor.
class MonitorEvents {
public:
    explicit MonitorEvents(const OvProgressMonitorIntfPtr& monitor)
        : recorder_(monitor->eventCategoryGet()) {}

    // What was posted since the last call.
    std::vector<std::string> take() {
        drain();
        std::vector<std::string> lines = describe(recorder_.received);
        recorder_.received.clear();
        return lines;
    }

private:
    Recorder recorder_;
};

inline OvVariant collection(std::initializer_list<OvVariant> items) {
    return OvVariant(OvVariant::Collection(items));
}

inline OvVariant range(const OvVariant& min, const OvVariant& max) {
    return OvRange::createMinInclMaxIncl(min, max);
}

inline OvProgressMonitorTaskIntfPtr task(const char16_t* id, const OvVariant& range = OvVariant(),
                                         const OvVariant& position = OvVariant()) {
    return OvProgressMonitorTask::create(id, OvString(), range, position);
}

inline OvProgressMonitorIntfPtr monitor(const char16_t* id) {
    return OvProgressMonitor::create(id);
}

// Attaches the task under the parent task or monitor.
template <class Target>
void attach(const OvProgressMonitorTaskIntfPtr& task, const Target& target) {
    task->attachTo(OvBaseIntfPtr(target));
}

// Progress text formatters: the class method "bracketed" gives "<path>", the method "label"
// the object's prefix and the task's text, and "broken" always fails.
class TextMaker : public OvReflectedRc<TextMaker> {
public:
    static constexpr const char16_t* ovTypeName = u"EventsTestTextMaker";

    explicit TextMaker(const OvString& prefix) : prefix_(prefix) {}

    static const OvClassDescriptor& classInfoGetStatic() {
        static const OvClassRegistration registration(
            ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
            [](OvClassRegistration& r) {
                r.classMethod<32012>(u"bracketed", &TextMaker::bracketed);
                r.method<125>(u"label", &TextMaker::label);
                r.method<125>(u"broken", &TextMaker::broken);
            });
        return registration.classGet();
    }

    static OvVariant make(const OvString& prefix) {
        return OvVariant(ovCreate<OvBaseIntf, TextMaker>(prefix));
    }

    static OvString bracketed(const OvVariant& task) {
        return OvString(u"<") + propertyOf(task, u"path") + u">";
    }
    OvString label(const OvVariant& task) const { return prefix_ + propertyOf(task, u"text"); }
    OvString broken(const OvVariant&) const { OvException::Throw(u"formatter failed"); }

private:
    static OvString propertyOf(const OvVariant& task, const char16_t* name) {
        return OvReflectedClassIntfPtr(task.asExistingObject())->propertyGet(name).asString();
    }

    OvString prefix_;
};

} // namespace eventstest
