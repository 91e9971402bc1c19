// The progress monitor: its id and category, the paths it lists, finding tasks, reset, its
// own events, its lifetime, and its reflected class.

#include "framework/events/tests/EventsTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using eventstest::attach;
using eventstest::EventsTest;
using eventstest::MonitorEvents;
using eventstest::task;

OvReflectedClassIntfPtr reflected(const OvProgressMonitorIntfPtr& monitor) {
    return OvReflectedClassIntfPtr(monitor);
}

TEST(OvProgressMonitorMake, RefusesBadIds) {
    EXPECT_EQ(ovThrownMessage([] { eventstest::monitor(u""); }),
              OvString(u"Task id string should not be empty"));
    EXPECT_EQ(ovThrownMessage([] { eventstest::monitor(u"a/b"); }),
              OvString(u"Progress task id contains invalid symbols"));
}

TEST_F(EventsTest, MonitorPostsUnderItsOwnCategory) {
    const OvVariant made =
        OvProgressMonitor::classInfoGetStatic().classCall(u"new", OvVariant(u"job"));
    const OvProgressMonitorIntfPtr monitor(made.asObject());
    EXPECT_EQ(monitor->idGet(), OvString(u"job"));
    EXPECT_EQ(monitor->eventCategoryGet(), OvString(u"progressMonitor-job"));
    EXPECT_EQ(reflected(monitor)->propertyGet(u"type").asString(), OvString(u"OvProgressMonitor"));
    EXPECT_EQ(reflected(monitor)->propertyGet(u"id").asString(), OvString(u"job"));

    eventstest::Recorder recorder(u"progressMonitor-job");
    monitor->eventPost(7, OvVariant(u"payload"));
    eventstest::drain();
    ASSERT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(recorder.received[0]->categoryGet(), OvString(u"progressMonitor-job"));
    EXPECT_EQ(eventstest::describe(recorder.received), (std::vector<std::string>{"7 'payload'"}));
}

TEST_F(EventsTest, NewMonitorIsEmpty) {
    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    MonitorEvents events(monitor);
    EXPECT_TRUE(monitor->taskPathsGet().empty());
    monitor->reset();
    EXPECT_TRUE(events.take().empty());
}

TEST(OvProgressMonitorTasks, PathsSortedUnitByUnit) {
    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvProgressMonitorTaskIntfPtr b = task(u"b");
    const OvProgressMonitorTaskIntfPtr a = task(u"a");
    const OvProgressMonitorTaskIntfPtr x = task(u"x");
    const OvProgressMonitorTaskIntfPtr upper = task(u"A");
    attach(b, monitor);
    attach(x, a);
    attach(a, monitor);
    attach(upper, monitor);
    EXPECT_EQ(monitor->taskPathsGet(), ovTexts({u"/A", u"/a", u"/a/x", u"/b"}));
    EXPECT_EQ(reflected(monitor)->propertyGet(u"taskPaths").asStringCollection(),
              ovTexts({u"/A", u"/a", u"/a/x", u"/b"}));
    monitor->reset();
    x->detach();
}

TEST(OvProgressMonitorTasks, FindsTasksByPath) {
    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvProgressMonitorTaskIntfPtr root = task(u"r");
    attach(root, monitor);
    const std::int32_t count = root.get()->refCountGet();
    const OvBaseIntfPtr found = monitor->taskGet(u"/r");
    EXPECT_EQ(found.get(), OvBaseIntfPtr(root).get());
    EXPECT_EQ(root.get()->refCountGet(), count + 1);
    EXPECT_EQ(ovThrownMessage([&] { monitor->taskGet(u"/nope"); }),
              OvString(u"Item '/nope' does not exist"));
    root->detach();
    EXPECT_EQ(ovThrownMessage([&] { monitor->taskGet(u"/r"); }),
              OvString(u"Item '/r' does not exist"));
}

TEST_F(EventsTest, ResetDetachesWholeTrees) {
    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvProgressMonitorTaskIntfPtr root = task(u"r");
    const OvProgressMonitorTaskIntfPtr child = task(u"c");
    const OvProgressMonitorTaskIntfPtr other = task(u"o");
    attach(child, root);
    attach(root, monitor);
    attach(other, monitor);
    MonitorEvents events(monitor);
    events.take();

    reflected(monitor)->call(u"reset");
    EXPECT_EQ(events.take(), (std::vector<std::string>{"4 '/r'", "4 '/r/c'", "4 '/o'", "5 -"}));
    EXPECT_TRUE(monitor->taskPathsGet().empty());
    for (const OvProgressMonitorTaskIntfPtr* t : {&root, &child, &other}) {
        EXPECT_TRUE((*t)->isOrphaned());
    }
    EXPECT_EQ(OvBaseIntfPtr(child->parentGet()).get(), OvBaseIntfPtr(root).get());
    child->detach();
}

TEST(OvProgressMonitorLifetime, LivesWhileItHasTasks) {
    OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    EXPECT_EQ(monitor.get()->refCountGet(), 1);
    const OvProgressMonitorTaskIntfPtr root = task(u"r");
    attach(root, monitor);
    EXPECT_EQ(monitor.get()->refCountGet(), 2);
    const OvBaseIntfPtr weak = monitor.weakGet();
    monitor.reset();
    // The task keeps it: the weak pointer still reaches a live monitor.
    EXPECT_EQ(OvProgressMonitorIntfPtr(weak)->taskPathsGet(), ovTexts({u"/r"}));
    EXPECT_EQ(OvBaseIntfPtr(root->monitorGet()).get(), weak.get());
    root->detach();
    EXPECT_TRUE(root->monitorGet().isNull());
}

TEST(OvProgressMonitorClass, Members) {
    const OvClassDescriptor& info = OvProgressMonitor::classInfoGetStatic();
    EXPECT_EQ(&OvProgressMonitor::classInfoGetStatic(), &info);
    EXPECT_EQ(OvClassRegistry::find(u"OvProgressMonitor", false), &info);
    const OvStringArray classes = OvClassRegistry::classNamesGet();
    EXPECT_EQ(std::count(classes.begin(), classes.end(), OvString(u"OvProgressMonitor")), 1);

    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvReflectedClassIntfPtr object = reflected(monitor);
    const OvStringArray properties =
        ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                 u"weakReference", u"id", u"taskPaths"});
    EXPECT_EQ(object->propertyNamesGet(), properties);
    EXPECT_TRUE(object->persistentPropertyNamesGet().empty());
    for (const OvString& name : properties) {
        EXPECT_FALSE(object->propertyCanWrite(name)) << ovTestText(name);
    }
    EXPECT_TRUE(object->hasClassMethod(OvMethodKey(1, u"new")));
    EXPECT_FALSE(object->hasClassMethod(OvMethodKey(2, u"new")));
    EXPECT_TRUE(object->hasMethod(OvMethodKey(0, u"reset")));
    EXPECT_FALSE(object->hasMethod(OvMethodKey(1, u"reset")));

    object->propertySet(u"id", OvVariant(u"other"));
    object->propertySet(u"taskPaths", OvVariant(ovTexts({u"/x"})));
    EXPECT_EQ(monitor->idGet(), OvString(u"m"));
    EXPECT_TRUE(monitor->taskPathsGet().empty());
}

} // namespace
