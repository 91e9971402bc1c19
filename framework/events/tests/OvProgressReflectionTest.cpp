// The progress classes seen through reflection: the task's members with their signatures and
// labels, calls by name, and the common reflected-object face of tasks and monitors.

#include "framework/core/tests/CountedProbe.h"
#include "framework/events/OvEvent.h"
#include "framework/events/tests/EventsTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using eventstest::task;

OvReflectedClassIntfPtr reflected(const OvBaseIntfPtr& object) {
    return OvReflectedClassIntfPtr(object);
}

const OvStringArray taskProperties = ovTexts(
    {u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames", u"weakReference",
     u"id", u"orphaned", u"complete", u"pulsing", u"hasChildren", u"path", u"text", u"progressText",
     u"range", u"position", u"completion", u"progressTextFormatter"});

class OvProgressTaskClass : public ::testing::Test {
protected:
    // What the core registrar does at start-up, so that both classes are known by name.
    static void SetUpTestSuite() { OvProgressMonitor::classInfoGetStatic(); }

    const OvClassDescriptor& info = OvProgressMonitorTask::classInfoGetStatic();
    const OvProgressMonitorTaskIntfPtr made = task(u"t");
    const OvReflectedClassIntfPtr object = reflected(OvBaseIntfPtr(made));
};

TEST_F(OvProgressTaskClass, RegistersOnce) {
    EXPECT_EQ(&OvProgressMonitorTask::classInfoGetStatic(), &info);
    EXPECT_EQ(OvClassRegistry::find(u"OvProgressMonitorTask", false), &info);
    const OvStringArray classes = OvClassRegistry::classNamesGet();
    EXPECT_EQ(std::count(classes.begin(), classes.end(), OvString(u"OvProgressMonitorTask")), 1);
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));
}

TEST_F(OvProgressTaskClass, OwnMethods) {
    struct Case {
        const char16_t* name;
        std::uint32_t count;
        std::int32_t signature;
    } cases[] = {
        {u"monitorGet", 0, 15}, {u"parentGet", 0, 15}, {u"initialize", 3, 205}, {u"pulse", 1, 6},
        {u"end", 1, 6},         {u"detach", 0, 0},     {u"attachTo", 1, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvMethodDescriptor* method =
            info.methodDescriptorFind(OvMethodKey(c.count, c.name), false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), c.signature);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }
    struct ClassCase {
        std::uint32_t count;
        std::int32_t signature;
    } news[] = {{1, 32037}, {2, 32083}, {4, 32084}};
    for (const ClassCase& c : news) {
        const OvMethodDescriptor* method =
            info.classMethodDescriptorFind(OvMethodKey(c.count, u"new"), false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), c.signature);
    }
    EXPECT_FALSE(object->hasClassMethod(OvMethodKey(3, u"new")));
    EXPECT_FALSE(object->hasMethod(OvMethodKey(1, u"new")));
    EXPECT_FALSE(object->hasMethod(OvMethodKey(2, u"initialize")));
    EXPECT_EQ(ovThrownMessage(
                  [&] { info.classCall(u"new", OvVariant(u"a"), OvVariant(u"b"), OvVariant(1)); }),
              OvString(u"Class method new, taking 3 parameters, is not found in class "
                       u"OvProgressMonitorTask"));
}

TEST_F(OvProgressTaskClass, Properties) {
    EXPECT_EQ(object->propertyNamesGet(), taskProperties);
    EXPECT_TRUE(object->persistentPropertyNamesGet().empty());
    EXPECT_EQ(object->propertyGet(u"persistentPropertyNames").asStringCollection(),
              OvStringArray());
    struct Case {
        const char16_t* name;
        bool readable;
        bool writable;
        const char16_t* label;
    } cases[] = {
        {u"id", true, false, nullptr},
        {u"orphaned", true, false, nullptr},
        {u"complete", true, false, nullptr},
        {u"pulsing", true, false, nullptr},
        {u"hasChildren", true, false, nullptr},
        {u"path", true, false, nullptr},
        {u"text", true, true, u"Descriptive tast text"},
        {u"progressText", true, false, nullptr},
        {u"range", true, true, u"Tast range"},
        {u"position", true, true, u"Task position"},
        {u"completion", true, false, nullptr},
        {u"progressTextFormatter", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        EXPECT_EQ(object->propertyCanRead(c.name), c.readable);
        EXPECT_EQ(object->propertyCanWrite(c.name), c.writable);
        EXPECT_EQ(object->propertyHasAttribute(c.name, u"label"), c.label != nullptr);
        EXPECT_FALSE(object->propertyHasAttribute(c.name, u"help"));
        if (c.label != nullptr) {
            EXPECT_EQ(object->propertyAttributeGet(c.name, u"label").asString(), OvString(c.label));
            EXPECT_EQ(object->propertyLabelGet(c.name), OvString(c.label));
        } else {
            EXPECT_EQ(object->propertyLabelGet(c.name), OvString(c.name));
        }
        EXPECT_EQ(object->propertyDescriptionGet(c.name), OvString(c.name));
    }
}

TEST_F(OvProgressTaskClass, DrivenByName) {
    const OvVariant parent = OvMetaclass::instanceGet()->objectCreate(
        u"OvProgressMonitorTask", OvVariant(u"job"), OvVariant(u"Job"));
    const OvVariant monitor =
        OvMetaclass::instanceGet()->objectCreate(u"OvProgressMonitor", OvVariant(u"m"));
    reflected(parent.asObject())->call(u"attachTo", monitor);
    object->call(u"attachTo", parent);
    object->call(u"initialize", OvVariant(u"step"), OvVariant(8), OvVariant(2));
    EXPECT_EQ(object->propertyGet(u"path").asString(), OvString(u"/job/t"));
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"completion")), "d0.25");
    EXPECT_EQ(object->propertyGet(u"progressText").asString(), OvString(u"25.0 %"));
    EXPECT_FALSE(object->propertyGet(u"orphaned").asBool());
    EXPECT_TRUE(reflected(parent.asObject())->propertyGet(u"hasChildren").asBool());
    EXPECT_EQ(object->call(u"parentGet").asPointer(), parent.asPointer());
    EXPECT_EQ(object->call(u"monitorGet").asPointer(), monitor.asPointer());

    object->propertySet(u"position", OvVariant(8));
    object->propertySet(u"text", OvVariant(u"copied"));
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"completion")), "d1");
    EXPECT_EQ(made->textGet(), OvString(u"copied"));
    object->call(u"end", OvVariant(u"done"));
    EXPECT_TRUE(object->propertyGet(u"complete").asBool());
    EXPECT_TRUE(reflected(parent.asObject())->propertyGet(u"complete").asBool());
    object->call(u"pulse", OvVariant(u"again"));
    EXPECT_TRUE(object->propertyGet(u"pulsing").asBool());
    object->propertySet(u"range", OvVariant(4));
    object->propertySet(u"position", OvVariant(1));
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"range")), "i4");
    EXPECT_EQ(eventstest::describe(object->propertyGet(u"position")), "i1");
    object->propertySet(u"path", OvVariant(u"/elsewhere"));
    EXPECT_EQ(object->propertyGet(u"path").asString(), OvString(u"/job/t"));
    object->call(u"detach");
    reflected(monitor.asObject())->call(u"reset");
    EXPECT_TRUE(object->propertyGet(u"orphaned").asBool());
}

TEST(OvProgressReflectedFace, KindsAndNames) {
    const OvProgressMonitorTaskIntfPtr t = task(u"t");
    const OvProgressMonitorIntfPtr m = eventstest::monitor(u"m");
    const OvProgressMonitorIntfPtr other = eventstest::monitor(u"n");
    const OvReflectedClassIntfPtr asTask = reflected(OvBaseIntfPtr(t));
    const OvReflectedClassIntfPtr asMonitor = reflected(OvBaseIntfPtr(m));
    struct Case {
        const OvReflectedClassIntfPtr* object;
        const char16_t* name;
        bool kind;
    } cases[] = {
        {&asTask, u"OvProgressMonitorTask", true},     {&asTask, u"ovprogressmonitortask", false},
        {&asTask, u"OvProgressMonitor", false},        {&asMonitor, u"OvProgressMonitor", true},
        {&asMonitor, u"OvProgressMonitorTask", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        EXPECT_EQ((*c.object)->isKindOf(OvString(c.name)), c.kind);
        EXPECT_EQ((*c.object)->typeIs(c.name), c.kind);
    }
    EXPECT_FALSE(asMonitor->isKindOf(asTask));
    EXPECT_TRUE(asMonitor->isKindOf(reflected(OvBaseIntfPtr(other))));
    EXPECT_EQ(asTask->typeNameGet(), OvString(u"OvProgressMonitorTask"));
    EXPECT_EQ(asTask->propertyGet(u"type").asString(), OvString(u"OvProgressMonitorTask"));
    EXPECT_EQ(asMonitor->classNameGet(), OvString(u"OvProgressMonitor"));
    for (const OvReflectedClassIntfPtr* object : {&asTask, &asMonitor}) {
        EXPECT_FALSE((*object)->isIndexed());
        EXPECT_FALSE((*object)->isScripted());
    }
    EXPECT_EQ(ovThrownMessage([&] { asMonitor->propertyGet(u"nope"); }),
              OvString(u"There is no 'nope' property in class 'OvProgressMonitor'"));
    EXPECT_EQ(ovThrownMessage([&] { asTask->propertyGet(u"Text"); }),
              OvString(u"There is no 'Text' property in class 'OvProgressMonitorTask'"));
}

TEST(OvProgressReflectedFace, CopyOnlyFromTheSameClass) {
    const OvProgressMonitorTaskIntfPtr t = task(u"t", OvVariant(10), OvVariant(5));
    const OvProgressMonitorTaskIntfPtr other = task(u"o");
    other->textSet(u"other");
    const OvProgressMonitorIntfPtr m = eventstest::monitor(u"m");
    int destroyed = 0;
    const OvBaseIntfPtr probe(ovNew<CountedProbe>(&destroyed), true, false);

    reflected(OvBaseIntfPtr(t))->copyFrom(OvBaseIntfPtr(other));
    reflected(OvBaseIntfPtr(t))->copyFrom(OvBaseIntfPtr(t));
    EXPECT_EQ(t->idGet(), OvString(u"t"));
    EXPECT_EQ(t->textGet(), OvString());
    EXPECT_EQ(eventstest::describe(t->positionGet()), "i5");

    struct Case {
        const char* name;
        OvBaseIntfPtr target;
        OvBaseIntfPtr source;
    } cases[] = {
        {"task from monitor", OvBaseIntfPtr(t), OvBaseIntfPtr(m)},
        {"task from event", OvBaseIntfPtr(t), OvBaseIntfPtr(OvEvent::create(u"e", 0, OvVariant()))},
        {"task from nothing", OvBaseIntfPtr(t), OvBaseIntfPtr()},
        {"task from unreflected", OvBaseIntfPtr(t), probe},
        {"monitor from task", OvBaseIntfPtr(m), OvBaseIntfPtr(t)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage([&] { reflected(c.target)->copyFrom(c.source); }),
                  OvString(u"Could not copy from object of different type"));
    }
}

TEST(OvProgressReflectedFace, ClassAttributesAreShared) {
    const OvProgressMonitorTaskIntfPtr first = task(u"a");
    const OvProgressMonitorTaskIntfPtr second = task(u"b");
    const OvReflectedClassIntfPtr monitor = reflected(OvBaseIntfPtr(eventstest::monitor(u"m")));
    EXPECT_EQ(ovThrownMessage([&] { monitor->attributeGet(u"shared"); }),
              OvString(u"Attribute 'shared' could not be found in 'OvProgressMonitor'"));
    EXPECT_FALSE(reflected(OvBaseIntfPtr(second))->hasAttribute(u"shared"));
    reflected(OvBaseIntfPtr(first))->attributeAdd(u"shared", OvVariant(1));
    EXPECT_TRUE(reflected(OvBaseIntfPtr(second))->hasAttribute(u"shared"));
    EXPECT_FALSE(monitor->hasAttribute(u"shared"));
}

TEST(OvProgressReflectedFace, WeakReferencesAndConversions) {
    const OvProgressMonitorTaskIntfPtr t = task(u"t");
    const OvProgressMonitorIntfPtr m = eventstest::monitor(u"m");
    OvProgressMonitorTask* const object = dynamic_cast<OvProgressMonitorTask*>(t.get());
    const OvReflectedClassIntfPtr face = reflected(OvBaseIntfPtr(t));
    const std::int32_t count = object->refCountGet();

    {
        const OvBaseIntfPtr weak = face->asWeakReference();
        const OvVariant property = face->propertyGet(u"weakReference");
        EXPECT_FALSE(weak.ownGet());
        EXPECT_EQ(property.asPointer(), static_cast<void*>(static_cast<OvBaseIntf*>(object)));
        EXPECT_EQ(object->refCountGet(), count);
        const OvProgressMonitorTaskIntfPtr fromWeak(weak);
        EXPECT_FALSE(fromWeak.ownGet());
        EXPECT_EQ(object->refCountGet(), count);
        const OvProgressMonitorTaskIntfPtr fromStrong{OvBaseIntfPtr(t)};
        EXPECT_EQ(object->refCountGet(), count + 1);
    }
    EXPECT_EQ(object->refCountGet(), count);

    EXPECT_EQ(OvBaseIntfPtr(t)->requestIntf(OvProgressMonitorIntf::intfId, true), nullptr);
    EXPECT_EQ(OvBaseIntfPtr(m)->requestIntf(OvProgressMonitorTaskIntf::intfId, true), nullptr);
    EXPECT_TRUE(OvProgressMonitorIntfPtr(OvBaseIntfPtr(t)).isNull());
    EXPECT_EQ(object->refCountGet(), count);
    EXPECT_EQ(m.get()->refCountGet(), 1);
}

} // namespace
