// A form's window state and window flags: states read back as set whether shown or not, and
// a shown form changing a flag stays shown. A form maximised goes back to where it stood before
// the window manager's steps towards the maximised bounds.

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/HeldStepsClock.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using State = ui::WindowState;

TEST(FormWindow, StateReadsBackAsSet) {
    ui::Form form;
    EXPECT_EQ(form.windowStateGet(), State::Normal);
    for (const State state : {State::Maximized, State::Minimized, State::Normal}) {
        form.windowStateSet(state);
        EXPECT_EQ(form.windowStateGet(), state);
    }
}

TEST(FormWindow, AShownFormStaysShownWhenAFlagChanges) {
    ui::Form form;
    form.show();
    form.stayOnTopSet(true);
    form.borderlessSet(true);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));

    form.stayOnTopSet(false);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

struct MaximiseSteps {
    std::string name;
    // Where the user left the form, the place it stood at before the maximise last.
    std::function<std::vector<QRect>(const QRect& area)> left;
    // The places the window manager gives on the way, before it says the form is maximised.
    std::function<std::vector<QRect>(const QRect& area)> steps;
};

void PrintTo(const MaximiseSteps& c, std::ostream* os) {
    *os << c.name;
}

QRect onTheArea(const QRect& area) {
    return {area.topLeft() + QPoint(120, 90), QSize(300, 200)};
}

// Made larger than the area, as a pager can.
QRect pastTheArea(const QRect& area) {
    return {area.topLeft(), area.size() + QSize(90, 60)};
}

// Shown on the area, each place heard as the window system tells it. Returns the area's inside,
// for the frame on the area.
QRect shownOnTheArea(ui::Form& form) {
    const QRect area = ui::Screen::availableGet(QGuiApplication::primaryScreen());
    form.setGeometry(onTheArea(area));
    form.show();
    QCoreApplication::processEvents();
    return area.marginsRemoved(form.windowHandle()->frameMargins());
}

// Inside places, for the frame on the area.
const MaximiseSteps maximiseCases[] = {
    {"InOneGo", [](const QRect& area) { return std::vector<QRect>{onTheArea(area)}; },
     [](const QRect& area) { return std::vector<QRect>{area}; }},
    // fluxbox: an edge at a time.
    {"AnEdgeAtATime", [](const QRect& area) { return std::vector<QRect>{onTheArea(area)}; },
     [](const QRect& area) {
         return std::vector<QRect>{QRect(area.left(), 100, area.width(), 200), area};
     }},
    // Mended: a place larger than the area was taken for a step, and the one before it saved.
    {"InOneGoFromPastTheArea",
     [](const QRect& area) { return std::vector<QRect>{onTheArea(area), pastTheArea(area)}; },
     [](const QRect& area) { return std::vector<QRect>{area}; }},
    // Mended: from a place larger than the area, a step onto it was taken for the user's place.
    // icewm: its size first, then its place.
    {"SizedThenPlacedFromPastTheArea",
     [](const QRect& area) { return std::vector<QRect>{onTheArea(area), pastTheArea(area)}; },
     [](const QRect& area) {
         return std::vector<QRect>{QRect(pastTheArea(area).topLeft() + QPoint(0, 20), area.size()), area};
     }},
    // fluxbox: its height first, the width still past the area.
    {"AnEdgeAtATimeFromPastTheArea",
     [](const QRect& area) { return std::vector<QRect>{onTheArea(area), pastTheArea(area)}; },
     [](const QRect& area) {
         return std::vector<QRect>{QRect(area.left(), area.top(), pastTheArea(area).width(), area.height()), area};
     }},
    // Mended: a pager's resize from past the area to as wide as it, still taller than the screen,
    // just before the maximise, was taken for a step (openbox, where the content fills the width).
    {"ResizedByAPagerFromPastTheAreaToItsWidth",
     [](const QRect& area) {
         const QSize past = pastTheArea(area).size();
         return std::vector<QRect>{onTheArea(area), pastTheArea(area),
                                   QRect(area.topLeft(), QSize(area.width(), past.height() - 30))};
     },
     [](const QRect& area) { return std::vector<QRect>{area}; }},
    // Mended: a pager's resize from past the area's bottom to narrower and as tall as it, just
    // before the maximise, was taken for a step (fluxbox, asked for a size below the minimum).
    {"NarrowedByAPagerToTheAreaHeight",
     [](const QRect& area) {
         const QRect tall(onTheArea(area).topLeft(), QSize(300, area.height() + 60));
         return std::vector<QRect>{tall, QRect(tall.left(), area.top(), 290, area.height())};
     },
     [](const QRect& area) { return std::vector<QRect>{area}; }},
};

class FormMaximiseSteps : public ::testing::TestWithParam<MaximiseSteps> {};

TEST_P(FormMaximiseSteps, TheBoundsItGoesBackToAreWhereItStood) {
    ui::Form form;
    const QRect inside = shownOnTheArea(form);
    const std::vector<QRect> left = GetParam().left(inside);
    for (const std::vector<QRect>& places : {left, GetParam().steps(inside)}) {
        for (const QRect& place : places) {
            form.setGeometry(place);
            QCoreApplication::processEvents();
        }
    }
    form.windowStateSet(ui::WindowState::Maximized);
    EXPECT_EQ(form.restoredBoundsGet(), left.back());
}

INSTANTIATE_TEST_SUITE_P(Steps, FormMaximiseSteps, ::testing::ValuesIn(maximiseCases),
                         uitest::caseName<MaximiseSteps>);

// Mended: made as tall as the area by the window manager (fluxbox, asked by a pager to move it),
// the form stood so for a while; its next maximise took that place for a step of its own, and the
// form went back to the place before.
TEST(FormWindow, APlaceItStoodAtAWhileIsNoStepOfTheMaximiseAfter) {
    uitest::HeldStepsClock clock(0);
    ui::Form form;
    const QRect inside = shownOnTheArea(form);
    const QRect area = ui::Screen::availableGet(QGuiApplication::primaryScreen());
    const QRect asTallAsTheArea(onTheArea(area).x(), inside.y(), onTheArea(area).width(), inside.height());
    form.setGeometry(asTallAsTheArea);
    QCoreApplication::processEvents();
    clock.set(60'000);
    form.setGeometry(inside);
    QCoreApplication::processEvents();
    form.windowStateSet(ui::WindowState::Maximized);
    EXPECT_EQ(form.restoredBoundsGet(), asTallAsTheArea);
}

// Mended: a pager's resize from past the screen to as wide as the area and less tall, yet taller
// than the area, just before the maximise, was taken for a step (icewm, above its taskbar).
TEST(FormWindow, APagersResizePastTheAreaAloneIsNoStepOfTheMaximise) {
    const std::optional<QMargins> panelsBefore = ui::Screen::panelsOverride(QMargins(0, 0, 0, 40));
    {
        ui::Form form;
        const QRect inside = shownOnTheArea(form);
        const QRect pastTheAreaAlone(inside.topLeft(), inside.size() + QSize(0, 20));
        for (const QRect& place : {pastTheArea(inside), pastTheAreaAlone}) {
            form.setGeometry(place);
            QCoreApplication::processEvents();
        }
        form.windowStateSet(ui::WindowState::Maximized);
        EXPECT_EQ(form.restoredBoundsGet(), pastTheAreaAlone);
    }
    ui::Screen::panelsOverride(panelsBefore);
}

} // namespace
