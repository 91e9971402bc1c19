// The action updates as a table of screen states and what the controls show for each.

#include "app/px420/px420ActionRules.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const px420ActionLook& look, std::ostream* out) {
    *out << "{" << OvString::toUtf8(look.dataModePicture) << (look.chartButtonsVisible ? " +" : " -")
         << "chartButtons " << OvString::toUtf8(look.autoScrollPicture) << " "
         << OvString::toUtf8(look.axisRangePicture) << (look.magnifyUndoEnabled ? " +" : " -") << "undo"
         << (look.saveEnabled ? " +" : " -") << "save hints:" << OvString::toUtf8(look.hintsPicture)
         << " autoUpdate:" << OvString::toUtf8(look.autoUpdatePicture) << "}";
}

namespace {

struct LookCase {
    const char* name;
    px420ActionState state;
    px420ActionLook expected;
};

class Px420ActionRulesTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(Px420ActionRulesTest, ControlsShowTheScreenState) {
    EXPECT_EQ(px420ActionLookGet(GetParam().state), GetParam().expected);
}

// The screen as built: the table shown, an empty session, the chart flags on, hints and
// automatic updates off.
const px420ActionLook builtLook{u"chart", false, u"zoomOut", u"chartScaleFull", false, false, u"", u""};

const LookCase lookCases[] = {
    {"TableShownEmptySession", {}, builtLook},
    {"AnyNonZeroModeIsTheTable", {.dataMode = 5}, builtLook},
    {"ChartShownOffersTheTableAndItsButtons",
     {.dataMode = 0},
     {u"grid", true, u"zoomOut", u"chartScaleFull", false, false, u"", u""}},
    {"SessionWithOneRecordCanBeSaved",
     {.recordCount = 1},
     {u"chart", false, u"zoomOut", u"chartScaleFull", false, true, u"", u""}},
    {"ZoomedChartCanBeUndone",
     {.dataMode = 0, .zoomed = true, .recordCount = 40},
     {u"grid", true, u"zoomOut", u"chartScaleFull", true, true, u"", u""}},
    {"ScrolledAwayChartCanBeUndone",
     {.dataMode = 0, .scrolledAway = true, .recordCount = 40},
     {u"grid", true, u"zoomOut", u"chartScaleFull", true, true, u"", u""}},
    {"AutoScrollAndFullScaleOff",
     {.dataMode = 0, .autoScroll = false, .fullScale = false},
     {u"grid", true, u"zoomIn", u"chartScaleNotFull", false, false, u"", u""}},
    {"HintsOnTicked",
     {.hintsOn = true},
     {u"chart", false, u"zoomOut", u"chartScaleFull", false, false, u"verified", u""}},
    {"AutoUpdateOnTicked",
     {.autoUpdateOn = true},
     {u"chart", false, u"zoomOut", u"chartScaleFull", false, false, u"", u"verified"}},
    // The flags of a chart that is not shown still pick its buttons' pictures.
    {"TableShownKeepsTheChartFlagsInItsButtons",
     {.dataMode = 1, .autoScroll = false, .fullScale = false, .zoomed = true},
     {u"chart", false, u"zoomIn", u"chartScaleNotFull", true, false, u"", u""}},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420ActionRulesTest, ::testing::ValuesIn(lookCases), uitest::caseName<LookCase>);

} // namespace
