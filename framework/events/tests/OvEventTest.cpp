// The event record: construction, flags, payload, timestamp, interfaces and copying; and the
// reflected class "OvEvent" with its members.

#include "framework/events/OvEvent.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/events/tests/EventsTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvPropertyDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using eventstest::EventsTest;
using eventstest::Recorder;

OvReflectedClassIntfPtr reflected(const OvEventIntfPtr& event) {
    return OvReflectedClassIntfPtr(event);
}

TEST(OvEventRecord, KeepsWhatWasPosted) {
    struct Case {
        const char16_t* category;
        const char16_t* stored;
    } cases[] = {
        {u"", u"generic"},
        {u"appInit", u"appInit"},
        {u"AppInit", u"AppInit"},
        {u" a;b ", u" a;b "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.category));
        const OvEventIntfPtr event = OvEvent::create(c.category, 42, OvVariant(u"data"));
        EXPECT_EQ(event->categoryGet(), OvString(c.stored));
        EXPECT_EQ(event->idGet(), 42u);
        EXPECT_EQ(event->flagsGet(), 0u);
        EXPECT_EQ(event->payloadGet().asString(), OvString(u"data"));
        EXPECT_EQ(event.get()->refCountGet(), 1);
    }
}

TEST(OvEventRecord, ConsumeSetsOnlyBitZero) {
    const OvEventIntfPtr event = OvEvent::create(u"a", 0, OvVariant());
    event->flagsSet(6);
    event->consume();
    EXPECT_EQ(event->flagsGet(), 7u);
    event->consume();
    EXPECT_EQ(event->flagsGet(), 7u);
    event->flagsSet(0);
    EXPECT_EQ(event->flagsGet(), 0u);
}

TEST(OvEventRecord, PayloadIsACopy) {
    OvVariant payload = eventstest::collection({OvVariant(1), OvVariant(u"x")});
    const OvEventIntfPtr event = OvEvent::create(u"a", 0, payload);
    payload.itemAdd(OvVariant(2));
    EXPECT_EQ(eventstest::describe(event->payloadGet()), "[i1, 'x']");
    event->payloadSet(OvVariant(2.5));
    EXPECT_EQ(eventstest::describe(event->payloadGet()), "d2.5");
}

TEST_F(EventsTest, TimestampIsThePostTime) {
    Recorder recorder(u"stamped");
    const ovDT before = OvDateTime().valueGet();
    OvEventDispatcher::eventPost(u"stamped", 1, OvVariant());
    const ovDT after = OvDateTime().valueGet();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    eventstest::drain();
    ASSERT_EQ(recorder.received.size(), 1u);
    const ovDT stamp = recorder.received[0]->timestampGet().valueGet();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
}

TEST(OvEventRecord, AnswersItsThreeInterfaces) {
    const OvEventIntfPtr event = OvEvent::create(u"a", 0, OvVariant());
    const OvBaseIntfPtr base(event);
    EXPECT_EQ(OvEventIntfPtr(base).get(), event.get());
    EXPECT_FALSE(reflected(event).isNull());
    EXPECT_EQ(event.get()->refCountGet(), 2);
    EXPECT_EQ(base->requestIntf(OvProgressMonitorIntf::intfId, true), nullptr);
    EXPECT_EQ(base->requestIntf(OvProgressMonitorTaskIntf::intfId, true), nullptr);
    EXPECT_EQ(event.get()->refCountGet(), 2);
}

TEST(OvEventRecord, CopiesOnlyFromAnotherEvent) {
    const OvEventIntfPtr event = OvEvent::create(u"a", 1, OvVariant(u"p"));
    const OvEventIntfPtr other = OvEvent::create(u"b", 2, OvVariant(u"q"));
    reflected(event)->copyFrom(OvBaseIntfPtr(other));
    EXPECT_EQ(event->categoryGet(), OvString(u"a"));
    EXPECT_EQ(event->payloadGet().asString(), OvString(u"p"));
    EXPECT_EQ(other->categoryGet(), OvString(u"b"));

    const OvBaseIntfPtr sources[] = {OvBaseIntfPtr(eventstest::monitor(u"m")), OvBaseIntfPtr()};
    for (const OvBaseIntfPtr& source : sources) {
        EXPECT_EQ(ovThrownMessage([&] { reflected(event)->copyFrom(source); }),
                  OvString(u"Could not copy from object of different type"));
    }
}

class OvEventClass : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OvEvent::classInfoGetStatic(); }

    const OvClassDescriptor& info = OvEvent::classInfoGetStatic();
    const OvEventIntfPtr event = OvEvent::create(u"c", 3, OvVariant());
    const OvReflectedClassIntfPtr object = reflected(event);
};

TEST_F(OvEventClass, RegistersOnce) {
    EXPECT_EQ(&OvEvent::classInfoGetStatic(), &info);
    EXPECT_EQ(OvClassRegistry::find(u"OvEvent", false), &info);
    const OvStringArray names = OvClassRegistry::classNamesGet();
    EXPECT_EQ(std::count(names.begin(), names.end(), OvString(u"OvEvent")), 1);
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));
}

TEST_F(OvEventClass, Properties) {
    EXPECT_EQ(object->propertyNamesGet(),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"category", u"id", u"timestamp", u"flags", u"payload"}));
    EXPECT_TRUE(object->persistentPropertyNamesGet().empty());

    struct Case {
        const char16_t* name;
        bool writable;
        OvStringArray attributes;
        const char16_t* label;
    } cases[] = {
        {u"type", false, ovTexts({u"label"}), u"Type name"},
        {u"attributeNames", false, ovTexts({u"label"}), u"Object attribute names"},
        {u"propertyNames", false, ovTexts({u"label"}), u"Object property names"},
        {u"persistentPropertyNames", false, ovTexts({u"label"}),
         u"Object persistent property names"},
        {u"weakReference", false, ovTexts({u"label"}), u"Weak reference to the object itself"},
        {u"category", false, {}, u"category"},
        {u"id", false, {}, u"id"},
        {u"timestamp", false, {}, u"timestamp"},
        {u"flags", true, ovTexts({u"default"}), u"flags"},
        {u"payload", true, {}, u"payload"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        EXPECT_TRUE(object->propertyCanRead(c.name));
        EXPECT_EQ(object->propertyCanWrite(c.name), c.writable);
        EXPECT_EQ(object->propertyAttributeNamesGet(c.name), c.attributes);
        EXPECT_EQ(object->propertyLabelGet(c.name), OvString(c.label));
    }
    EXPECT_EQ(eventstest::describe(object->propertyAttributeGet(u"flags", u"default")), "u0");
}

TEST_F(OvEventClass, PropertyValues) {
    event->flagsSet(4);
    event->payloadSet(OvVariant(u"p"));
    EXPECT_EQ(object->propertyGet(u"type").asString(), OvString(u"OvEvent"));
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"category")), "'c'");
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"id")), "u3");
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"flags")), "u4");
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"payload")), "'p'");

    object->propertySet(u"flags", OvVariant(9));
    object->propertySet(u"payload", OvVariant(1.5));
    EXPECT_EQ(event->flagsGet(), 9u);
    EXPECT_EQ(eventstest::describe(event->payloadGet()), "d1.5");
    // Read-only properties ignore writes.
    object->propertySet(u"id", OvVariant(8));
    EXPECT_EQ(event->idGet(), 3u);
}

TEST_F(OvEventClass, TimestampReadsAsNewDateTimeObjects) {
    const OvVariant first = object->propertyGet(u"timestamp");
    const OvVariant second = object->propertyGet(u"timestamp");
    ASSERT_EQ(first.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_NE(first.asPointer(), second.asPointer());
    const ovDT value = event->timestampGet().valueGet();
    for (const OvVariant* read : {&first, &second}) {
        const OvReflectedClassIntfPtr stamp(read->asObject());
        EXPECT_TRUE(stamp->isKindOf(OvString(u"OvDateTime")));
        EXPECT_EQ(dynamic_cast<OvDateTime*>(stamp.get())->valueGet(), value);
    }
}

TEST_F(OvEventClass, Methods) {
    struct Case {
        const char16_t* name;
        std::uint32_t count;
        bool instance;
        bool classMethod;
    } cases[] = {
        {u"new", 2, false, true},      {u"new", 3, false, true},  {u"new", 1, false, false},
        {u"consume", 0, true, false},  {u"call", 7, true, false}, {u"call", 8, false, false},
        {u"isKindOf", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name) + "|" + std::to_string(c.count));
        EXPECT_EQ(object->hasMethod(OvMethodKey(c.count, c.name)), c.instance);
        EXPECT_EQ(object->hasClassMethod(OvMethodKey(c.count, c.name)), c.classMethod);
    }
    EXPECT_FALSE(object->isIndexed());
    EXPECT_FALSE(object->isScripted());
    EXPECT_TRUE(object->isKindOf(OvString(u"OvEvent")));
}

TEST_F(OvEventClass, ConsumeByName) {
    object->call(u"consume");
    EXPECT_EQ(object->propertyGet(u"flags").asULong() % 2, 1u);
}

TEST_F(OvEventClass, NewByName) {
    const OvVariant plain = info.classCall(u"new", OvVariant(u"job"), OvVariant(5));
    const OvEventIntfPtr made(plain.asObject());
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made.get()->refCountGet(), 2);
    EXPECT_EQ(made->categoryGet(), OvString(u"job"));
    EXPECT_EQ(made->idGet(), 5u);
    EXPECT_EQ(made->flagsGet(), 0u);
    EXPECT_EQ(made->payloadGet().typeGet(), OvVariant::VAR_EMPTY);

    const OvVariant created = OvMetaclass::instanceGet()->objectCreate(
        u"OvEvent", OvVariant(u""), OvVariant(6), OvVariant(u"load"));
    const OvEventIntfPtr withPayload(created.asObject());
    EXPECT_EQ(withPayload->categoryGet(), OvString(u"generic"));
    EXPECT_EQ(withPayload->payloadGet().asString(), OvString(u"load"));

    EXPECT_EQ(ovThrownMessage([&] { info.classCall(u"new", OvVariant(u"job")); }),
              OvString(u"Class method new, taking 1 parameters, is not found in class OvEvent"));
}

} // namespace
