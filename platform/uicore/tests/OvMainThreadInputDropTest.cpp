// The input drop of the main thread's waits: while a scope lives, a wait that holds the input
// drops the presses, keys and wheel turns the window system hands to the receivers its drop
// names, lets releases, closes and everything else through, and shows the drop meanwhile (that
// the dispatcher's events still wait is in OvMainThreadLoopWaitTest.cpp). The scope made last is
// in force until it ends.

#include "platform/uicore/OvMainThread.h"

#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSpontaneKeyEvent>

#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using namespace uicoretest;

// Drops the input of the receivers it names; counts the waits that show it.
class NamedDrop : public OvMainThread::InputDrop {
public:
    explicit NamedDrop(std::vector<const QObject*> dropped) : dropped_(std::move(dropped)) {}

    bool isDropped(const QObject& receiver) const override {
        return std::find(dropped_.begin(), dropped_.end(), &receiver) != dropped_.end();
    }
    void droppingShow() override { ++showing_; }
    void droppingEnd() override { --showing_; }

    int showingGet() const { return showing_; }

private:
    std::vector<const QObject*> dropped_;
    int showing_ = 0;
};

// Counts the events that reach it, of every kind.
class Receiver : public QObject {
public:
    bool event(QEvent* event) override {
        ++reached;
        return QObject::event(event);
    }

    int reached = 0;
};

// The event handed to the receiver as the window system hands it: spontaneous, through the
// application's filters.
void windowSystemSend(Receiver& receiver, QEvent::Type type) {
    QEvent event(type);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&receiver, &event);
}

// Runs the step inside a wait of the main thread that holds or takes the input.
void duringAWait(const std::function<void()>& step, OvMainThread::Input input = OvMainThread::Input::held) {
    const OvMainThreadContext context;
    bool done = false;
    OvMainThread::post(context, [&] {
        step();
        done = true;
    });
    OvMainThread::waitLooping([&] { return done; }, input);
}

// Whether an event of the kind, handed over during a wait, reached the receiver.
bool reachedDuringAWait(Receiver& receiver, QEvent::Type type, OvMainThread::Input input = OvMainThread::Input::held) {
    const int before = receiver.reached;
    duringAWait([&] { windowSystemSend(receiver, type); }, input);
    return receiver.reached > before;
}

struct KindCase {
    const char* name;
    QEvent::Type type;
    bool dropped;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class MainThreadInputDropKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(MainThreadInputDropKindTest, TheWindowSystemsInputToANamedReceiverIsDroppedButForReleasesAndCloses) {
    Receiver named;
    NamedDrop drop({&named});
    const OvMainThread::InputDropScope scope(drop);
    EXPECT_EQ(reachedDuringAWait(named, GetParam().type), !GetParam().dropped);
}

const KindCase kindCases[] = {
    {"Press", QEvent::MouseButtonPress, true},
    {"DoubleClick", QEvent::MouseButtonDblClick, true},
    {"KeyPress", QEvent::KeyPress, true},
    {"KeyRelease", QEvent::KeyRelease, true},
    {"ShortcutOverride", QEvent::ShortcutOverride, true},
    {"Wheel", QEvent::Wheel, true},
    {"TouchBegin", QEvent::TouchBegin, true},
    {"TouchUpdate", QEvent::TouchUpdate, true},
    {"TouchEnd", QEvent::TouchEnd, true},
    {"TabletPress", QEvent::TabletPress, true},
    {"TabletRelease", QEvent::TabletRelease, true},
    {"ContextMenu", QEvent::ContextMenu, true},
    // A drag begun before the wait ends.
    {"Release", QEvent::MouseButtonRelease, false},
    {"Move", QEvent::MouseMove, false},
    // The wait's owner puts it off.
    {"Close", QEvent::Close, false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, MainThreadInputDropKindTest, ::testing::ValuesIn(kindCases), caseName<KindCase>);

TEST(MainThreadInputDropTest, OnlyTheReceiversItsDropNamesLoseTheirInput) {
    Receiver named;
    Receiver other;
    NamedDrop drop({&named});
    const OvMainThread::InputDropScope scope(drop);
    EXPECT_FALSE(reachedDuringAWait(named, QEvent::MouseButtonPress));
    EXPECT_TRUE(reachedDuringAWait(other, QEvent::MouseButtonPress)) << "a box's, another window's";
}

TEST(MainThreadInputDropTest, TheProgramsOwnEventsPass) {
    Receiver named;
    NamedDrop drop({&named});
    const OvMainThread::InputDropScope scope(drop);
    duringAWait([&] {
        QEvent press(QEvent::MouseButtonPress);
        QCoreApplication::sendEvent(&named, &press);
    });
    EXPECT_EQ(named.reached, 1);
}

TEST(MainThreadInputDropTest, NothingIsDroppedOutsideAWaitNorInOneThatTakesTheInput) {
    Receiver named;
    NamedDrop drop({&named});
    const OvMainThread::InputDropScope scope(drop);
    windowSystemSend(named, QEvent::MouseButtonPress);
    EXPECT_EQ(named.reached, 1);
    EXPECT_TRUE(reachedDuringAWait(named, QEvent::MouseButtonPress, OvMainThread::Input::taken));
    EXPECT_EQ(drop.showingGet(), 0);
}

TEST(MainThreadInputDropTest, EachWaitThatDropsShowsItUntilItReturns) {
    NamedDrop drop({});
    const OvMainThread::InputDropScope scope(drop);
    int showingInside = 0;
    int showingNested = 0;
    duringAWait([&] {
        showingInside = drop.showingGet();
        duringAWait([&] { showingNested = drop.showingGet(); });
    });
    EXPECT_EQ(showingInside, 1);
    EXPECT_EQ(showingNested, 2);
    EXPECT_EQ(drop.showingGet(), 0);
}

TEST(MainThreadInputDropTest, TheScopeMadeLastIsInForceAndItsEndGivesThePreviousBack) {
    Receiver first;
    Receiver second;
    NamedDrop outerDrop({&first});
    NamedDrop innerDrop({&second});
    {
        const OvMainThread::InputDropScope outer(outerDrop);
        {
            const OvMainThread::InputDropScope inner(innerDrop);
            EXPECT_TRUE(reachedDuringAWait(first, QEvent::MouseButtonPress));
            EXPECT_FALSE(reachedDuringAWait(second, QEvent::MouseButtonPress));
        }
        EXPECT_FALSE(reachedDuringAWait(first, QEvent::MouseButtonPress));
        EXPECT_TRUE(reachedDuringAWait(second, QEvent::MouseButtonPress));
    }
    EXPECT_TRUE(reachedDuringAWait(first, QEvent::MouseButtonPress));
    EXPECT_EQ(outerDrop.showingGet(), 0);
    EXPECT_EQ(innerDrop.showingGet(), 0);
}

} // namespace
