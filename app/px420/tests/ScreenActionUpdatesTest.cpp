// What the action updates show of the screen's state, as a table of states and the controls'
// look: the data-view, auto-scroll and axis-range pictures, the chart buttons with the chart,
// zoom undo while zoomed or scrolled away, save while the session holds records, and the
// ticks of the two switch entries of the menu.

#include "app/data/px420table/px420SessionTable.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <functional>

namespace {

using px420test::ScreenFixture;

// Picture names of the shared button pictures; "" for none.
struct Look {
    const char* dataMode = "chart";
    bool chartButtons = false;
    const char* autoScroll = "zoomOut";
    const char* axisRange = "chartScaleFull";
    bool magnifyUndo = false;
    bool save = false;
    const char* hintsTick = "verified";
    const char* autoUpdateTick = "";
};

struct UpdateCase {
    const char* name;
    std::function<void(TFramePX420&)> arrange;
    Look look;
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.name;
}

void sessionOpen(TFramePX420& screen) {
    const px420Session session = px420roadtest::sessionOf(px420roadtest::seriesPoints(1, 3));
    screen.tableOpen(px420TableBuild(session, px420NativeFileKind), u"010203-0049-001234");
}

class ScreenActionUpdates : public ::testing::TestWithParam<UpdateCase> {
protected:
    ScreenActionUpdates() {
        fixture_.make(nullptr, screenMode::dataFile);
        // The updates run for a shown screen only.
        fixture_.screen().show();
    }
    ~ScreenActionUpdates() override { FrmMain->hintsEnabledSet(true); }

    // The same picture as the shared container's of the name.
    static void expectPicture(const QIcon& shown, const char* name, const char* where) {
        const QIcon expected = DmResources->img_->find(QString::fromLatin1(name));
        EXPECT_EQ(shown.isNull(), expected.isNull()) << where << " " << name;
        if (!expected.isNull()) {
            EXPECT_EQ(shown.cacheKey(), expected.cacheKey()) << where << " " << name;
        }
    }

    ScreenFixture fixture_;
};

TEST_P(ScreenActionUpdates, ShowTheStateOnTheLinkedControls) {
    const UpdateCase& c = GetParam();
    TFramePX420& screen = fixture_.screen();
    if (c.arrange) {
        c.arrange(screen);
    }
    ui::ActionList::updateAll();
    expectPicture(fixture_.control<ui::SpeedButton>("btnChartGrid_")->pictureGet(), c.look.dataMode, "data mode");
    EXPECT_EQ(!fixture_.control<ui::Layout>("layChartCtrlBtns_")->isHidden(), c.look.chartButtons);
    expectPicture(fixture_.control<ui::SpeedButton>("btnChartAutoScroll_")->pictureGet(), c.look.autoScroll, "auto-scroll");
    expectPicture(fixture_.control<ui::SpeedButton>("btnChartAxisRange_")->pictureGet(), c.look.axisRange, "axis range");
    EXPECT_EQ(fixture_.control<ui::SpeedButton>("btnMagnifyUndo_")->isEnabled(), c.look.magnifyUndo);
    EXPECT_EQ(fixture_.control<ui::SpeedButton>("btnSave_")->isEnabled(), c.look.save);
    expectPicture(screen.menuShowHints_->bitmapGet(), c.look.hintsTick, "hints");
    expectPicture(screen.menuAutoUpdt_->bitmapGet(), c.look.autoUpdateTick, "auto update");
}

INSTANTIATE_TEST_SUITE_P(
    States, ScreenActionUpdates,
    ::testing::Values(
        UpdateCase{"TableShownNoSession", nullptr, {}},
        UpdateCase{"ChartShown", [](TFramePX420& s) { s.actBtnDataMode_->execute(); },
                   {.dataMode = "grid", .chartButtons = true}},
        UpdateCase{"ChartShownTwiceIsTheTable",
                   [](TFramePX420& s) {
                       s.actBtnDataMode_->execute();
                       s.actBtnDataMode_->execute();
                   },
                   {}},
        UpdateCase{"AutoScrollOff", [](TFramePX420& s) { s.axisHelperGet().autoScroll = false; }, {.autoScroll = "zoomIn"}},
        UpdateCase{"FullScaleOff", [](TFramePX420& s) { s.axisHelperGet().fullScale = false; },
                   {.axisRange = "chartScaleNotFull"}},
        UpdateCase{"Zoomed", [](TFramePX420& s) { s.axisHelperGet().zoomed = true; }, {.magnifyUndo = true}},
        UpdateCase{"ScrolledAway", [](TFramePX420& s) { s.axisHelperGet().scrolledAway = true; }, {.magnifyUndo = true}},
        UpdateCase{"SessionWithRecords", sessionOpen, {.save = true}},
        UpdateCase{"SessionErased",
                   [](TFramePX420& s) {
                       sessionOpen(s);
                       ScreenFixture::post(px420Event::storageErased);
                   },
                   {}},
        UpdateCase{"HintsOff", [](TFramePX420&) { FrmMain->hintsEnabledSet(false); }, {.hintsTick = ""}}),
    uitest::caseName<UpdateCase>);

} // namespace
