// The on/off switch notifies each change of its state, by click or by code, and nothing else: a
// release whose press it did not have is no click.

#include "platform/ui/Rtti.h"
#include "platform/ui/Slider.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct SliderCase {
    const char* name;
    const char* steps;  // 'T'/'F': code writes true/false; 'k': a click; 'r': a release alone
    bool state;
    int notified;
};

class SliderTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, NotifiesEachChangeOfState) {
    const SliderCase& c = GetParam();
    ui::Slider slider;
    slider.resize(slider.sizeHint());
    int notified = 0;
    slider.onStateChanged = [&] { ++notified; };
    for (const char* step = c.steps; *step != '\0'; ++step) {
        if (*step == 'k') {
            QTest::mouseClick(&slider, Qt::LeftButton);
        } else if (*step == 'r') {
            // As when the press went to another widget, or was dropped while the program was busy.
            QTest::mouseRelease(&slider, Qt::LeftButton);
        } else {
            slider.stateSet(*step == 'T');
        }
    }
    EXPECT_EQ(slider.stateGet(), c.state);
    EXPECT_EQ(notified, c.notified);
}

const SliderCase sliderCases[] = {
    {"OffAtStart", "", false, 0},
    {"CodeTurnsOn", "T", true, 1},
    {"SameStateIsSilent", "TT", true, 1},
    {"OffWhenOffIsSilent", "F", false, 0},
    {"ClickTurnsOn", "k", true, 1},
    {"ClickTurnsOff", "Tk", false, 2},
    {"CodeAfterAClickToTheSameStateIsSilent", "kT", true, 1},
    {"EveryChangeCounts", "TFTkk", true, 5},
    {"AReleaseWithoutItsPressIsNoClick", "r", false, 0},
    {"AReleaseAfterAClickIsNoSecondClick", "kr", true, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, SliderTest, ::testing::ValuesIn(sliderCases), uitest::caseName<SliderCase>);

TEST(SliderTest, ADisabledSwitchIgnoresClicks) {
    ui::Slider slider;
    slider.resize(slider.sizeHint());
    slider.setEnabled(false);
    QTest::mouseClick(&slider, Qt::LeftButton);
    EXPECT_FALSE(slider.stateGet());
}

TEST(SliderTest, StateWrittenByNameNotifies) {
    ui::Slider slider;
    int notified = 0;
    slider.onStateChanged = [&] { ++notified; };
    ASSERT_TRUE(ui::rtti::propertySet(&slider, QStringLiteral("State"), true));
    EXPECT_TRUE(ui::rtti::propertyGet(&slider, QStringLiteral("State")).toBool());
    EXPECT_EQ(notified, 1);
}

} // namespace
