// The colour picker: opaque colours only, and a notification for each change of colour, by
// code or by the user's pick.

#include "platform/ui/ColorPanel.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct RoundTripCase {
    const char* name;
    quint32 set;
    quint32 read;
};

class ColorPanelRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ColorPanelRoundTripTest, ReadsBackOpaque) {
    const RoundTripCase& c = GetParam();
    ui::ColorPanel panel;
    panel.colorSet(c.set);
    EXPECT_EQ(panel.colorGet(), c.read);
}

const RoundTripCase roundTripCases[] = {
    {"Opaque", 0xFF3060C0, 0xFF3060C0},
    {"Transparent", 0x003060C0, 0xFF3060C0},
    {"HalfAlpha", 0x80123456, 0xFF123456},
    {"Black", 0x00000000, 0xFF000000},
    {"White", 0xFFFFFFFF, 0xFFFFFFFF},
    {"OneUnitOffGrey", 0xFF7F7F80, 0xFF7F7F80},
};

INSTANTIATE_TEST_SUITE_P(Table, ColorPanelRoundTripTest, ::testing::ValuesIn(roundTripCases),
                         uitest::caseName<RoundTripCase>);

TEST(ColorPanelTest, CodeWritesNotifyOnlyAChangeOfColour) {
    ui::ColorPanel panel;
    int notified = 0;
    panel.onChange = [&] { ++notified; };
    panel.colorSet(0xFF3060C0);
    EXPECT_EQ(notified, 1);
    panel.colorSet(0xFF3060C0);
    EXPECT_EQ(notified, 1) << "the same colour";
    panel.colorSet(0x003060C0);
    EXPECT_EQ(notified, 1) << "only the alpha differs, and it is forced";
    panel.colorSet(0xFF3060C1);
    EXPECT_EQ(notified, 2);
}

// Where the user clicks on a 200 x 150 panel: the field fills the left 180 pixels, the hue
// bar the right 16, hue 0 at its top.
struct PickCase {
    const char* name;
    quint32 start;
    QPoint click;
    quint32 picked;
    int notified;
};

class ColorPanelPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(ColorPanelPickTest, PicksAndNotifiesAChange) {
    const PickCase& c = GetParam();
    ui::ColorPanel panel;
    panel.resize(200, 150);
    panel.colorSet(c.start);
    int notified = 0;
    panel.onChange = [&] { ++notified; };
    QTest::mouseClick(&panel, Qt::LeftButton, {}, c.click);
    EXPECT_EQ(panel.colorGet(), c.picked);
    EXPECT_EQ(notified, c.notified);
}

const PickCase pickCases[] = {
    {"FieldTopRightIsThePureHue", 0xFFFF8080, {179, 0}, 0xFFFF0000, 1},
    {"FieldLeftEdgeIsGrey", 0xFFFF0000, {0, 75}, 0xFF7F7F7F, 1},
    {"FieldBottomIsBlack", 0xFFFF0000, {90, 149}, 0xFF000000, 1},
    {"FieldKeepsTheHueOfTheColour", 0xFF0000FF, {179, 0}, 0xFF0000FF, 0},
    {"HueBarTopIsRed", 0xFF0000FF, {190, 0}, 0xFFFF0000, 1},
    {"HueBarThirdIsGreen", 0xFF0000FF, {190, 50}, 0xFF00FF00, 1},
    {"HueOfAGreyChangesNoColour", 0xFF808080, {190, 50}, 0xFF808080, 0},
    {"GapPicksNothing", 0xFF0000FF, {182, 50}, 0xFF0000FF, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, ColorPanelPickTest, ::testing::ValuesIn(pickCases), uitest::caseName<PickCase>);

TEST(ColorPanelTest, AGreysHuePickedOnTheBarColoursTheNextFieldPick) {
    ui::ColorPanel panel;
    panel.resize(200, 150);
    panel.colorSet(0xFF808080);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, {190, 50});
    QTest::mouseClick(&panel, Qt::LeftButton, {}, {179, 0});
    EXPECT_EQ(panel.colorGet(), 0xFF00FF00);
}

TEST(ColorPanelTest, ADragStaysInThePartItStartedInAndIsClamped) {
    ui::ColorPanel panel;
    panel.resize(200, 150);
    panel.colorSet(0xFFFF0000);
    int notified = 0;
    panel.onChange = [&] { ++notified; };
    QTest::mousePress(&panel, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(&panel, {195, 400});
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, {195, 400});
    EXPECT_EQ(panel.colorGet(), 0xFF000000) << "bottom of the field, not the hue bar";
    EXPECT_GE(notified, 1);
}

} // namespace
