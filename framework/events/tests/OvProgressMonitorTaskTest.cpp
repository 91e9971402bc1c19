// Progress tasks as they are made: the first state, the id and range checks with their
// messages, the empty links, and the reflected attachTo entry.

#include "framework/containers/OvAssocContainer.h"
#include "framework/core/tests/CountedProbe.h"
#include "framework/events/OvEvent.h"
#include "framework/events/tests/EventsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using eventstest::collection;
using eventstest::range;

OvReflectedClassIntfPtr reflected(const OvProgressMonitorTaskIntfPtr& task) {
    return OvReflectedClassIntfPtr(task);
}

TEST(OvProgressMonitorTaskMake, WithIdOnly) {
    const OvVariant made =
        OvProgressMonitorTask::classInfoGetStatic().classCall(u"new", OvVariant(u"job"));
    const OvProgressMonitorTaskIntfPtr task(made.asObject());
    ASSERT_FALSE(task.isNull());
    EXPECT_EQ(task.get()->refCountGet(), 2);
    EXPECT_EQ(task->idGet(), OvString(u"job"));
    EXPECT_TRUE(task->isPulsing());
    EXPECT_FALSE(task->isComplete());
    EXPECT_TRUE(task->isOrphaned());
    EXPECT_FALSE(task->hasChildren());
    EXPECT_EQ(task->textGet(), OvString());
    EXPECT_EQ(eventstest::describe(task->rangeGet()), "-");
    EXPECT_EQ(eventstest::describe(task->positionGet()), "-");
    EXPECT_EQ(eventstest::describe(task->completionGet()), "-");
    EXPECT_EQ(task->progressTextGet(), OvString());
    EXPECT_TRUE(task->monitorGet().isNull());
    EXPECT_TRUE(task->parentGet().isNull());
}

TEST(OvProgressMonitorTaskMake, RangedOnlyWithRangeAndPosition) {
    struct Case {
        const char* name;
        OvVariant range;
        OvVariant position;
        bool pulsing;
    } cases[] = {
        {"OvRange and position", range(0, 10), OvVariant(5), false},
        {"range without position", range(0, 10), OvVariant(), true},
        {"position without range", OvVariant(), OvVariant(5), true},
        {"null range object", OvVariant::nullObjectGet(), OvVariant(5), true},
        {"null position object", OvVariant(100), OvVariant::nullObjectGet(), true},
        {"number", OvVariant(100), OvVariant(25), false},
        {"boolean", OvVariant(true), OvVariant(1), false},
        {"character", OvVariant(u'a'), OvVariant(1), false},
        {"descending collection", collection({OvVariant(10), OvVariant(0)}), OvVariant(5), false},
        {"text position", OvVariant(100), OvVariant(u"not checked"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OvProgressMonitorTaskIntfPtr task =
            OvProgressMonitorTask::create(u"t", u"text", c.range, c.position);
        EXPECT_EQ(task->isPulsing(), c.pulsing);
        EXPECT_FALSE(task->isComplete());
        // The stored completion starts at 0 whatever the position.
        EXPECT_EQ(task->progressTextGet(), OvString(c.pulsing ? u"" : u"0.0 %"));
    }
}

TEST(OvProgressMonitorTaskMake, IdCheck) {
    for (const char16_t* id :
         {u"a/b", u"a\\b", u"c:", u"*", u"what?", u"\"q\"", u"a|b", u"<", u">"}) {
        SCOPED_TRACE(ovTestText(id));
        EXPECT_EQ(ovThrownMessage([&] { eventstest::task(id); }),
                  OvString(u"Progress task id contains invalid symbols"));
    }
    EXPECT_EQ(ovThrownMessage([] { eventstest::task(u""); }),
              OvString(u"Task id string should not be empty"));
    EXPECT_EQ(eventstest::task(u" step 1.2 ")->idGet(), OvString(u" step 1.2 "));
}

TEST(OvProgressMonitorTaskMake, RangeCheck) {
    int destroyed = 0;
    const OvBaseIntfPtr probe(ovNew<CountedProbe>(&destroyed), true, false);
    struct Case {
        const char* name;
        OvVariant range;
        const char16_t* message;
    } cases[] = {
        {"text", OvVariant(u"10"), u"Task range of type 'VAR_STRING' is not supported"},
        {"bytes", OvVariant(OvBinBuffer()),
         u"Task range of type 'VAR_BIN_BUFFER' is not supported"},
        {"texts", OvVariant(ovTexts({u"1", u"2"})),
         u"Task range of type 'VAR_STRING_COLLECTION' is not supported"},
        {"pointer", OvVariant(static_cast<void*>(&destroyed)),
         u"Task range of type 'VAR_POINTER' is not supported"},
        {"empty collection", OvVariant(OvVariant::VAR_VARIANT_COLLECTION),
         u"Task range collection must contain exactly two elements"},
        {"one number", collection({OvVariant(1)}),
         u"Task range collection must contain exactly two elements"},
        {"three numbers", collection({OvVariant(1), OvVariant(2), OvVariant(3)}),
         u"Task range collection must contain exactly two elements"},
        {"number and text", collection({OvVariant(1), OvVariant(u"2")}),
         u"Task range collection must contain only numeric elements"},
        {"text and number", collection({OvVariant(u"1"), OvVariant(2)}),
         u"Task range collection must contain only numeric elements"},
        {"minimum only", OvRange::createMinIncl(OvVariant(1)),
         u"Task range object must have defined min and max boundaries"},
        {"null maximum", range(OvVariant(1), OvVariant::nullObjectGet()),
         u"Task range object must have defined min and max boundaries"},
        {"text bounds", range(OvVariant(u"a"), OvVariant(u"b")),
         u"Task range object boundaries must be of numeric type"},
        {"container", OvVariant(OvAssocContainer::create()),
         u"Task range object must be of OvRange type"},
        {"event", OvVariant(OvEvent::create(u"e", 0, OvVariant())),
         u"Task range object must be of OvRange type"},
        {"unreflected object", OvVariant(probe), u"Task range object must be of OvRange type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage([&] { eventstest::task(u"t", c.range, OvVariant(1)); }),
                  OvString(c.message));
        EXPECT_EQ(ovThrownMessage([&] { OvProgressMonitorTask::rangeCheck(c.range); }),
                  OvString(c.message));
    }
    EXPECT_EQ(destroyed, 0);
}

TEST(OvProgressMonitorTaskMake, ReflectedAttachToIgnoresNothingToAttachTo) {
    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvProgressMonitorTaskIntfPtr task = eventstest::task(u"t");
    eventstest::attach(task, monitor);
    for (const OvVariant& target : {OvVariant(), OvVariant::nullObjectGet()}) {
        reflected(task)->call(u"attachTo", target);
        EXPECT_FALSE(task->isOrphaned());
    }
    EXPECT_EQ(ovThrownMessage([&] { reflected(task)->call(u"attachTo", OvVariant(u"m")); }),
              OvString(u"Could not convert variant of type 'VAR_STRING' to interface reference"));
    EXPECT_FALSE(task->isOrphaned());
    task->detach();
}

} // namespace
