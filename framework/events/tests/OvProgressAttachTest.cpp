// Attaching and detaching progress tasks: what the monitor registers and posts, moves of
// whole subtrees, refused attachments that leave the task detached, and the links' ownership.

#include "framework/events/OvEvent.h"
#include "framework/events/tests/EventsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using eventstest::attach;
using eventstest::collection;
using eventstest::EventsTest;
using eventstest::MonitorEvents;
using eventstest::task;
using eventstest::TextMaker;

OvBaseIntfPtr baseOf(const OvBaseIntfPtr& object) {
    return object;
}

OvReflectedClassIntfPtr reflected(const OvProgressMonitorTaskIntfPtr& task) {
    return OvReflectedClassIntfPtr(task);
}

class AttachTest : public EventsTest {
protected:
    void TearDown() override {
        monitor->reset();
        EventsTest::TearDown();
    }

    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    MonitorEvents events{monitor};
};

TEST_F(AttachTest, RegistrationEvents) {
    const OvProgressMonitorTaskIntfPtr pulsing = task(u"p");
    pulsing->textSet(u"waiting");
    const OvProgressMonitorTaskIntfPtr ranged = task(u"r", OvVariant(10), OvVariant(4));
    ranged->positionSet(OvVariant(5));
    attach(pulsing, monitor);
    attach(ranged, monitor);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"3 ['/p', 'waiting', u0, '', -]",
                                                       "3 ['/r', '', u1, '50.0 %', d0.5]"}));
    EXPECT_FALSE(pulsing->isOrphaned());
    EXPECT_EQ(baseOf(pulsing->monitorGet()).get(), OvBaseIntfPtr(monitor).get());
    EXPECT_TRUE(pulsing->parentGet().isNull());
}

TEST_F(AttachTest, OrphanedFollowsTheTreesMonitor) {
    const OvProgressMonitorTaskIntfPtr parent = task(u"p");
    const OvProgressMonitorTaskIntfPtr child = task(u"c");
    attach(child, parent);
    EXPECT_TRUE(child->isOrphaned());
    EXPECT_EQ(baseOf(child->parentGet()).get(), OvBaseIntfPtr(parent).get());
    attach(parent, monitor);
    EXPECT_FALSE(child->isOrphaned());
    EXPECT_EQ(baseOf(child->monitorGet()).get(), OvBaseIntfPtr(monitor).get());
    child->detach();
    EXPECT_TRUE(child->isOrphaned());
    EXPECT_TRUE(child->parentGet().isNull());
    EXPECT_FALSE(parent->hasChildren());
}

TEST_F(AttachTest, ReattachingToTheSameParent) {
    const OvProgressMonitorTaskIntfPtr parent = task(u"p");
    const OvProgressMonitorTaskIntfPtr child = task(u"c");
    attach(parent, monitor);
    attach(child, parent);
    events.take();
    attach(child, parent);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"4 '/p/c'", "3 ['/p/c', '', u0, '', -]"}));
}

TEST_F(AttachTest, MovingASubtreeRegistersItAgainInPreOrder) {
    const OvProgressMonitorTaskIntfPtr a = task(u"a");
    const OvProgressMonitorTaskIntfPtr x = task(u"x");
    const OvProgressMonitorTaskIntfPtr b = task(u"b");
    const OvProgressMonitorTaskIntfPtr c = task(u"c");
    const OvProgressMonitorTaskIntfPtr d = task(u"d");
    attach(c, b);
    attach(d, c);
    attach(b, a);
    attach(a, monitor);
    attach(x, monitor);
    events.take();
    reflected(b)->call(u"attachTo", OvVariant(x));
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"4 '/a/b'", "4 '/a/b/c'", "4 '/a/b/c/d'",
                                        "3 ['/x/b', '', u0, '', -]", "3 ['/x/b/c', '', u0, '', -]",
                                        "3 ['/x/b/c/d', '', u0, '', -]"}));
    EXPECT_EQ(monitor->taskPathsGet(), ovTexts({u"/a", u"/x", u"/x/b", u"/x/b/c", u"/x/b/c/d"}));
    monitor->reset();
    b->detach();
    c->detach();
    d->detach();
}

TEST_F(AttachTest, DetachingTheOnlyTask) {
    const OvProgressMonitorTaskIntfPtr root = task(u"r");
    attach(root, monitor);
    events.take();
    reflected(root)->call(u"detach");
    EXPECT_EQ(events.take(), (std::vector<std::string>{"4 '/r'", "5 -"}));
    root->detach();
    EXPECT_TRUE(events.take().empty());
    EXPECT_EQ(root->pathGet(), OvString(u"/r"));
}

TEST_F(AttachTest, TargetThatIsNeitherTaskNorMonitorDetaches) {
    const OvProgressMonitorTaskIntfPtr root = task(u"r");
    attach(root, monitor);
    events.take();
    reflected(root)->call(u"attachTo", OvVariant(OvEvent::create(u"e", 0, OvVariant())));
    EXPECT_TRUE(root->isOrphaned());
    EXPECT_EQ(events.take(), (std::vector<std::string>{"4 '/r'", "5 -"}));
}

// A refused attachment leaves the task "t" and its sub-task "s" detached and unregistered.
class RefusedAttachTest : public AttachTest {
protected:
    void SetUp() override {
        attach(parent, monitor);
        attach(s, t);
    }
    void TearDown() override {
        s->detach();
        AttachTest::TearDown();
    }

    void expectDetached() {
        EXPECT_TRUE(t->isOrphaned());
        EXPECT_TRUE(t->parentGet().isNull());
        EXPECT_TRUE(s->isOrphaned());
        EXPECT_EQ(baseOf(s->parentGet()).get(), OvBaseIntfPtr(t).get());
    }

    const OvProgressMonitorTaskIntfPtr parent = task(u"p");
    const OvProgressMonitorTaskIntfPtr t = task(u"t");
    const OvProgressMonitorTaskIntfPtr s = task(u"s");
};

TEST_F(RefusedAttachTest, SubTaskIdTaken) {
    const OvProgressMonitorTaskIntfPtr other = task(u"q");
    const OvProgressMonitorTaskIntfPtr taken = task(u"t");
    attach(other, monitor);
    attach(taken, parent);
    attach(t, other);
    events.take();
    EXPECT_EQ(ovThrownMessage([&] { attach(t, parent); }),
              OvString(u"Item 't' already exists in 'OvProgressMonitorTask'"));
    expectDetached();
    EXPECT_FALSE(other->hasChildren());
    EXPECT_EQ(events.take(), (std::vector<std::string>{"4 '/q/t'", "4 '/q/t/s'"}));
    EXPECT_EQ(monitor->taskPathsGet(), ovTexts({u"/p", u"/p/t", u"/q"}));
    taken->detach();
}

TEST_F(RefusedAttachTest, PathTakenInTheMonitor) {
    const OvProgressMonitorTaskIntfPtr taken = task(u"t");
    attach(taken, monitor);
    events.take();
    EXPECT_EQ(ovThrownMessage([&] { attach(t, monitor); }), OvString(u"Item '/t' already exists"));
    expectDetached();
    EXPECT_TRUE(events.take().empty());
    EXPECT_EQ(monitor->taskPathsGet(), ovTexts({u"/p", u"/t"}));
}

TEST_F(RefusedAttachTest, FormatterFailingBelowTheTask) {
    TextMaker::classInfoGetStatic();
    s->progressTextFormatterSet(collection({TextMaker::make(u""), OvVariant(u"broken")}));
    events.take();
    EXPECT_EQ(ovThrownMessage([&] { attach(t, parent); }), OvString(u"formatter failed"));
    expectDetached();
    EXPECT_FALSE(parent->hasChildren());
    EXPECT_EQ(t->pathGet(), OvString(u"/t"));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"3 ['/p/t', '', u0, '', -]", "4 '/p/t'"}));
    EXPECT_EQ(monitor->taskPathsGet(), ovTexts({u"/p"}));
}

TEST_F(RefusedAttachTest, UnderItselfOrItsSubTask) {
    const OvProgressMonitorTaskIntfPtr below = task(u"b");
    attach(below, s);
    attach(t, parent);
    for (const OvProgressMonitorTaskIntfPtr* target : {&t, &s, &below}) {
        SCOPED_TRACE(ovTestText((*target)->idGet()));
        attach(t, parent);
        events.take();
        EXPECT_EQ(ovThrownMessage([&] { attach(t, *target); }),
                  OvString(u"Task 't' could not be attached to itself or to its sub-task"));
        expectDetached();
        EXPECT_EQ(below->pathGet(), OvString(u"/t/s/b"));
        EXPECT_EQ(events.take(),
                  (std::vector<std::string>{"4 '/p/t'", "4 '/p/t/s'", "4 '/p/t/s/b'"}));
    }
    below->detach();
}

TEST_F(AttachTest, LinksOwnTheirTargets) {
    OvProgressMonitorTaskIntfPtr parent = task(u"p");
    const OvProgressMonitorTaskIntfPtr child = task(u"c");
    attach(parent, monitor);
    const OvBaseIntfPtr weakParent = OvBaseIntfPtr(parent).weakGet();
    child->attachTo(weakParent);
    parent.reset();
    // The child's link keeps the parent; attaching again to the same parent, given only by
    // a weak reference, must not lose it on the way.
    child->attachTo(weakParent);
    EXPECT_EQ(child->pathGet(), OvString(u"/p/c"));
    EXPECT_EQ(baseOf(child->parentGet()).get(), weakParent.get());
    EXPECT_EQ(monitor->taskPathsGet(), ovTexts({u"/p", u"/p/c"}));
    // The parent goes with the child's link, its last reference, and leaves the monitor.
    child->detach();
    EXPECT_TRUE(monitor->taskPathsGet().empty());
}

} // namespace
