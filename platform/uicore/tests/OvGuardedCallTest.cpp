// The guard: what each kind of thrown value reports on the "applog" road, and that nothing
// passes it.

#include "platform/uicore/OvGuardedCall.h"

#include "framework/events/tests/EventsTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using eventstest::drain;
using eventstest::EventsTest;
using eventstest::Recorder;
using uicoretest::caseName;

struct GuardCase {
    const char* name;
    std::function<void()> work;
    // The guard's log line; null when the work ends normally.
    const char16_t* reported;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class GuardedCallTest : public EventsTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardedCallTest, StopsAndReportsWhatTheWorkThrows) {
    const GuardCase& c = GetParam();
    Recorder log(u"applog");
    bool completed = false;
    EXPECT_EQ(ovGuardedCall([&] {
                  c.work();
                  completed = true;
              }),
              c.reported == nullptr);
    EXPECT_EQ(completed, c.reported == nullptr);
    drain();
    if (c.reported == nullptr) {
        EXPECT_TRUE(log.received.empty());
        return;
    }
    // An OvException logs itself first; the guard's line comes last.
    ASSERT_FALSE(log.received.empty());
    const OvEventIntfPtr& line = log.received.back();
    EXPECT_EQ(line->idGet(), 2u);
    EXPECT_EQ(line->payloadGet().collectionItemsGet().at(0).asString(), OvString(c.reported));
}

INSTANTIATE_TEST_SUITE_P(
    Thrown, GuardedCallTest,
    ::testing::Values(
        GuardCase{"normal", [] {}, nullptr},
        GuardCase{"ovException", [] { OvException::Throw(u"handler failed"); }, u"handler failed"},
        GuardCase{"rootException", [] { throw Exception(u"root only"); }, u"root only"},
        GuardCase{"standard", [] { throw std::runtime_error("bad state"); }, u"bad state"},
        GuardCase{"standardUtf8", [] { throw std::runtime_error("caf\xC3\xA9"); }, u"caf\u00E9"},
        // Not UTF-8: the bytes are kept one unit each.
        GuardCase{"standardNotUtf8", [] { throw std::runtime_error("caf\xE9"); }, u"caf\uFFE9"},
        GuardCase{"other", [] { throw 7; }, u"Unknown exception"}),
    caseName<GuardCase>);

} // namespace
