// Progress task trees: paths, text changes, the climb of state changes to the ancestors with
// the events each posts, and the progress text formatter.

#include "framework/events/tests/EventsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using eventstest::attach;
using eventstest::collection;
using eventstest::EventsTest;
using eventstest::MonitorEvents;
using eventstest::task;
using eventstest::TextMaker;

// A root task "r" under the monitor "m"; tests hang their tasks below it.
class TreeUnderMonitor : public EventsTest {
protected:
    void SetUp() override {
        attach(root, monitor);
        events.take();
    }
    void TearDown() override {
        monitor->reset();
        EventsTest::TearDown();
    }

    // A sub-task of the parent, its events recorded from then on.
    OvProgressMonitorTaskIntfPtr child(const OvProgressMonitorTaskIntfPtr& parent,
                                       const char16_t* id, const OvVariant& range = OvVariant(),
                                       const OvVariant& position = OvVariant()) {
        const OvProgressMonitorTaskIntfPtr made = task(id, range, position);
        attach(made, parent);
        events.take();
        return made;
    }

    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"m");
    const OvProgressMonitorTaskIntfPtr root = task(u"r");
    MonitorEvents events{monitor};
};

TEST(OvProgressTaskPath, SpellsTheAncestors) {
    const OvProgressMonitorTaskIntfPtr load = task(u"load");
    const OvProgressMonitorTaskIntfPtr file = task(u"file1");
    attach(file, load);
    EXPECT_EQ(load->pathGet(), OvString(u"/load"));
    EXPECT_EQ(file->pathGet(), OvString(u"/load/file1"));

    const OvProgressMonitorIntfPtr monitor = eventstest::monitor(u"job");
    attach(load, monitor);
    EXPECT_EQ(file->pathGet(), OvString(u"/load/file1"));
    EXPECT_EQ(monitor->taskPathsGet(), ovTexts({u"/load", u"/load/file1"}));
    monitor->reset();
    file->detach();
}

TEST(OvProgressTaskPath, FollowsAMove) {
    const OvProgressMonitorTaskIntfPtr a = task(u"a");
    const OvProgressMonitorTaskIntfPtr x = task(u"x");
    const OvProgressMonitorTaskIntfPtr b = task(u"b");
    const OvProgressMonitorTaskIntfPtr c = task(u"c");
    attach(b, a);
    attach(c, b);
    EXPECT_EQ(c->pathGet(), OvString(u"/a/b/c"));
    attach(b, x);
    EXPECT_EQ(c->pathGet(), OvString(u"/x/b/c"));
    b->detach();
    EXPECT_EQ(c->pathGet(), OvString(u"/b/c"));
    c->detach();
}

TEST_F(TreeUnderMonitor, TextChanges) {
    root->textSet(u"Copy");
    root->textSet(u"Copy");
    root->textSet(u"copy");
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"0 ['/r', '', 'Copy']", "0 ['/r', 'Copy', 'copy']"}));
    EXPECT_EQ(root->textGet(), OvString(u"copy"));
}

TEST_F(EventsTest, OrphanChangesWithoutPosting) {
    const OvProgressMonitorTaskIntfPtr parent = task(u"p");
    const OvProgressMonitorTaskIntfPtr orphan = task(u"o");
    attach(orphan, parent);
    eventstest::Recorder all(u"all");
    orphan->textSet(u"text");
    orphan->initialize(u"again", OvVariant(10), OvVariant(5));
    orphan->end(u"done");
    eventstest::drain();
    EXPECT_TRUE(all.received.empty());
    EXPECT_TRUE(orphan->isOrphaned());
    EXPECT_TRUE(parent->isComplete());
    EXPECT_EQ(orphan->textGet(), OvString(u"done"));
    orphan->detach();
}

TEST_F(TreeUnderMonitor, EndingAPulsingTask) {
    const OvProgressMonitorTaskIntfPtr leaf = child(root, u"leaf");
    leaf->end(u"");
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"2 ['/r/leaf', '', d1]", "1 ['/r/leaf', u2, '100.0 %', d1]",
                                        "2 ['/r', '', d1]", "1 ['/r', u2, '100.0 %', d1]"}));
}

TEST_F(TreeUnderMonitor, PulsingClimbsToEveryAncestor) {
    const OvProgressMonitorTaskIntfPtr middle = child(root, u"mid");
    const OvProgressMonitorTaskIntfPtr leaf = child(middle, u"leaf", OvVariant(10), OvVariant(5));
    leaf->end(u"");
    events.take();
    leaf->pulse(u"");
    EXPECT_EQ(events.take(), (std::vector<std::string>{
                                 "2 ['/r/mid/leaf', '0.0 %', d0]", "1 ['/r/mid/leaf', u0, '', -]",
                                 "2 ['/r/mid', '0.0 %', d0]", "1 ['/r/mid', u0, '', -]",
                                 "2 ['/r', '0.0 %', d0]", "1 ['/r', u0, '', -]"}));
    // A state that does not change stops the climb.
    leaf->pulse(u"");
    EXPECT_TRUE(events.take().empty());
}

TEST_F(TreeUnderMonitor, RangedParentEndsWithItsLastChild) {
    const OvProgressMonitorTaskIntfPtr first = child(root, u"a", OvVariant(10), OvVariant(5));
    const OvProgressMonitorTaskIntfPtr second = child(root, u"b", OvVariant(10), OvVariant(5));
    first->end(u"");
    first->initialize(u"", OvVariant(10), OvVariant(5));
    ASSERT_FALSE(root->isPulsing());
    ASSERT_FALSE(root->isComplete());
    events.take();

    first->end(u"");
    EXPECT_FALSE(root->isComplete());
    second->end(u"");
    EXPECT_TRUE(root->isComplete());
    EXPECT_EQ(events.take(), (std::vector<std::string>{
                                 "2 ['/r/a', '100.0 %', d1]", "1 ['/r/a', u2, '100.0 %', d1]",
                                 "2 ['/r/b', '100.0 %', d1]", "1 ['/r/b', u2, '100.0 %', d1]",
                                 "2 ['/r', '100.0 %', d1]", "1 ['/r', u2, '100.0 %', d1]"}));
}

TEST_F(TreeUnderMonitor, PulsingParentEndsWhenNoChildPulses) {
    const OvProgressMonitorTaskIntfPtr ranged = child(root, u"a", OvVariant(10), OvVariant(5));
    const OvProgressMonitorTaskIntfPtr pulsing = child(root, u"b");
    ASSERT_TRUE(root->isPulsing());
    pulsing->end(u"");
    EXPECT_TRUE(root->isComplete());
    EXPECT_FALSE(ranged->isComplete());
}

TEST_F(TreeUnderMonitor, EndedParentBecomesRangedAgain) {
    const OvProgressMonitorTaskIntfPtr only = child(root, u"a");
    only->end(u"");
    ASSERT_TRUE(root->isComplete());
    events.take();
    only->initialize(u"again", OvVariant(4), OvVariant(1));
    EXPECT_FALSE(root->isComplete());
    EXPECT_FALSE(root->isPulsing());
    EXPECT_EQ(eventstest::describe(root->completionGet()), "d0.25");
    EXPECT_EQ(events.take(), (std::vector<std::string>{
                                 "2 ['/r/a', '25.0 %', d0.25]", "1 ['/r/a', u1, '25.0 %', d0.25]",
                                 "2 ['/r', '25.0 %', d0.25]", "1 ['/r', u1, '25.0 %', d0.25]",
                                 "0 ['/r/a', '', 'again']"}));
}

TEST_F(TreeUnderMonitor, ParentWithoutRangeFollowsItsOnlyChild) {
    const OvProgressMonitorTaskIntfPtr only = child(root, u"a");
    only->initialize(u"", OvVariant(10), OvVariant(3));
    EXPECT_FALSE(root->isPulsing());
    EXPECT_EQ(eventstest::describe(root->completionGet()), "d0.3");
    EXPECT_EQ(root->progressTextGet(), OvString(u"30.0 %"));
}

TEST(OvProgressTaskFormatter, RefusedFormattersLeaveThePreviousOne) {
    TextMaker::classInfoGetStatic();
    const OvProgressMonitorTaskIntfPtr t = task(u"t");
    t->textSet(u"text");
    t->progressTextFormatterSet(collection({TextMaker::make(u"#"), OvVariant(u"label")}));
    struct Case {
        const char* name;
        OvVariant formatter;
        const char16_t* message;
    } cases[] = {
        {"plain text", OvVariant(u"EventsTestTextMaker"), u"Could not set Progress text formatter"},
        {"object alone", TextMaker::make(u"#"), u"Could not set Progress text formatter"},
        {"three items",
         collection({OvVariant(u"EventsTestTextMaker"), OvVariant(u"bracketed"), OvVariant(1)}),
         u"Could not set Progress text formatter"},
        {"empty class name", collection({OvVariant(u""), OvVariant(u"bracketed")}),
         u"Progress text formatter must be sttic service or reflected object instance"},
        {"number target", collection({OvVariant(5), OvVariant(u"bracketed")}),
         u"Progress text formatter must be sttic service or reflected object instance"},
        {"null object", collection({OvVariant::nullObjectGet(), OvVariant(u"label")}),
         u"No value exists"},
        {"empty method", collection({OvVariant(u"EventsTestTextMaker"), OvVariant()}),
         u"No value exists"},
        {"unknown class", collection({OvVariant(u"NoSuchClass"), OvVariant(u"bracketed")}),
         u"Class 'NoSuchClass' is not registered"},
        {"missing class method",
         collection({OvVariant(u"EventsTestTextMaker"), OvVariant(u"label")}),
         u"There is no progress text formatter service 'EventsTestTextMaker' with method "
         u"'label', taking 1 parameter"},
        {"missing method", collection({TextMaker::make(u"#"), OvVariant(u"bracketed")}),
         u"There is no method 'bracketed', taking 1 parameter, declared in formatter object"},
        {"unreflected object",
         collection({OvVariant(eventstest::monitor(u"m")), OvVariant(u"label")}),
         u"There is no method 'label', taking 1 parameter, declared in formatter object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage([&] { t->progressTextFormatterSet(c.formatter); }),
                  OvString(c.message));
        EXPECT_EQ(t->progressTextGet(), OvString(u"#text"));
    }
}

TEST(OvProgressTaskFormatter, MakesTheProgressText) {
    TextMaker::classInfoGetStatic();
    const OvProgressMonitorTaskIntfPtr parent = task(u"p");
    const OvProgressMonitorTaskIntfPtr t = task(u"t");
    attach(t, parent);
    t->textSet(u"copying");
    struct Case {
        const char* name;
        OvVariant formatter;
        const char16_t* text;
    } cases[] = {
        {"object", collection({TextMaker::make(u"> "), OvVariant(u"label")}), u"> copying"},
        {"service", collection({OvVariant(u"EventsTestTextMaker"), OvVariant(u"bracketed")}),
         u"</p/t>"},
        {"cleared", OvVariant(), u""},
        {"cleared by a null object", OvVariant::nullObjectGet(), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t->progressTextFormatterSet(c.formatter);
        EXPECT_EQ(t->progressTextGet(), OvString(c.text));
    }
    t->detach();
}

TEST_F(TreeUnderMonitor, FormatterTextTravelsWithTheEvents) {
    TextMaker::classInfoGetStatic();
    const OvProgressMonitorTaskIntfPtr leaf = child(root, u"leaf");
    leaf->progressTextFormatterSet(collection({TextMaker::make(u"~"), OvVariant(u"label")}));
    leaf->initialize(u"step", OvVariant(2), OvVariant(1));
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"2 ['/r/leaf', '~', d0.5]", "1 ['/r/leaf', u1, '~', d0.5]",
                                        "2 ['/r', '', d0.5]", "1 ['/r', u1, '50.0 %', d0.5]",
                                        "0 ['/r/leaf', '', 'step']"}));
    // A formatter that fails reaches the caller of the change; what was stored stays.
    leaf->progressTextFormatterSet(collection({TextMaker::make(u"~"), OvVariant(u"broken")}));
    EXPECT_EQ(ovThrownMessage([&] { leaf->positionSet(OvVariant(2)); }),
              OvString(u"formatter failed"));
    EXPECT_EQ(eventstest::describe(leaf->positionGet()), "i2");
}

} // namespace
