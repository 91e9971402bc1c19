// The screen's view preferences through a real settings file: the keys stored shown by the
// view and written back as the view has them, keys missing or unreadable keeping the view, a
// new auto-scroll or scale refitting the chart, and a damaged file that never blocks the
// screen but is kept aside and written sound at the save.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/px420/px420ChartFill.h"
#include "app/px420/px420Preferences.h"
#include "app/px420/px420SeriesColors.h"
#include "app/px420/tests/Px420PreferencesFile.h"
#include "app/shell/chartAxisHelper.h"
#include "app/shell/chartMarks.h"
#include "app/shell/settingsFileOpen.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/ui/tests/ChartFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

using storedValues = std::vector<std::pair<const char16_t*, OvVariant>>;

// The view's seven states, as shown and as read back from the file.
using px420prefstest::ViewStates;

constexpr ViewStates constructionStates{true, true, false, 1, px420SeriesDefaultColors};

// The screen as its constructor leaves it before the load: the table shown, both chart flags
// on, the marks off, the default colours.
class Px420PreferencesTest : public ChartFixture {
protected:
    Px420PreferencesTest() {
        for (int index = 0; index < 3; ++index) {
            px420SeriesColorSet(series(index), px420SeriesDefaultColors[static_cast<std::size_t>(index)]);
        }
        grid_.setVisible(true);
        chart_.setVisible(false);
    }

    OvString path() const { return scratch_.text("px420Settings.xml"); }
    px420PreferencesView view() { return {axes_, marks_, grid_, chart_, dataMode_}; }

    void storedSet(const storedValues& values) const {
        const OvStreamIntfPtr stream = settingsFileOpen(path());
        ASSERT_TRUE(stream->contextOpenCreate(u"PX420"));
        for (const auto& [key, value] : values) {
            stream->valueWrite(key, value);
        }
    }

    // The screen's life: built over the file, then closed.
    void loadAndSave() {
        const OvStreamIntfPtr stream = px420PreferencesLoad(path(), view());
        shown_ = shownStates();
        px420PreferencesSave(stream, view());
    }

    ViewStates shownStates() {
        return {axes_.autoScroll, axes_.fullScale, marks_.isEnabled(), dataMode_,
                {px420SeriesColorGet(series(0)), px420SeriesColorGet(series(1)), px420SeriesColorGet(series(2))}};
    }

    ViewStates writtenStates() const { return px420prefstest::writtenRead(path()); }

    static void expectStates(const ViewStates& actual, const ViewStates& expected, const char* what) {
        px420prefstest::statesExpect(actual, expected, what);
    }

    filestest::ScratchFolder scratch_;
    ui::LiveGrid grid_;
    chartAxisHelper axes_{chart_};
    chartMarks marks_{chart_, 3};
    std::int32_t dataMode_ = 1;
    ViewStates shown_{};
};

struct StoredCase {
    const char* name;
    // Nothing at all: no file is written before the load.
    bool fileWritten;
    storedValues stored;
    ViewStates expected;
};

class Px420PreferencesStoredTest : public Px420PreferencesTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(Px420PreferencesStoredTest, TheViewShowsWhatIsStoredAndTheSaveWritesWhatItShows) {
    const StoredCase& c = GetParam();
    if (c.fileWritten) {
        storedSet(c.stored);
    }
    loadAndSave();
    expectStates(shown_, c.expected, "shown");
    expectStates(writtenStates(), c.expected, "written");
    EXPECT_EQ(grid_.isHidden(), c.expected.mode == 0);
    EXPECT_EQ(chart_.isHidden(), c.expected.mode != 0);
}

const StoredCase storedCases[] = {
    {"FirstRunWithoutAFile", false, {}, constructionStates},
    {"SectionWithoutValues", true, {}, constructionStates},
    {"EverythingStored",
     true,
     {{u"autoScroll", OvVariant(false)},
      {u"autoScale", OvVariant(false)},
      {u"marks", OvVariant(true)},
      {u"mode", OvVariant(0)},
      {u"color Rn", OvVariant(0xFF102030u)},
      {u"color Temp", OvVariant(0xFF405060u)},
      {u"color RH", OvVariant(0xFF708090u)}},
     {false, false, true, 0, {0xFF102030, 0xFF405060, 0xFF708090}}},
    {"ModeFiveShowsTheTableAndIsKept",
     true,
     {{u"mode", OvVariant(5)}},
     {true, true, false, 5, px420SeriesDefaultColors}},
    {"TransparentColourIsShownAndKeptOpaque",
     true,
     {{u"color Temp", OvVariant(0x00FF0000u)}},
     {true, true, false, 1, {px420SeriesDefaultColors[0], 0xFFFF0000, px420SeriesDefaultColors[2]}}},
    {"MarksStoredOffStayOff", true, {{u"marks", OvVariant(false)}}, constructionStates},
    // Hand-edited values: those that do not read keep the view, the others still apply.
    {"UnreadableValuesKeepTheView",
     true,
     {{u"mode", OvVariant(u"table")},
      {u"color Rn", OvVariant(u"green")},
      {u"autoScale", OvVariant(false)},
      {u"color RH", OvVariant(0xFF000001u)}},
     {true, false, false, 1, {px420SeriesDefaultColors[0], px420SeriesDefaultColors[1], 0xFF000001}}},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420PreferencesStoredTest, ::testing::ValuesIn(storedCases),
                         uitest::caseName<StoredCase>);

TEST_F(Px420PreferencesTest, StoredChartStatesRefitTheChart) {
    for (int point = 0; point < 30; ++point) {
        series(px420ChartActivitySeries).add(500 + point);
    }
    chart_.bottomAxisGet()->setRange(3, 4);
    storedSet({{u"autoScroll", OvVariant(false)}, {u"autoScale", OvVariant(false)}});
    px420PreferencesLoad(path(), view());
    EXPECT_EQ(chart_.bottomAxisGet()->range().lower, 0) << "all points in view without auto-scroll";
    EXPECT_EQ(chart_.bottomAxisGet()->range().upper, 29);
    EXPECT_GT(series(px420ChartActivitySeries).valueAxis()->range().lower, 400) << "fitted closely, not from 0";
}

struct DamagedCase {
    const char* name;
    std::string content;
};

class Px420PreferencesDamagedTest : public Px420PreferencesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(Px420PreferencesDamagedTest, IsTreatedAsMissingKeptAsideAndRewrittenSound) {
    const std::string& damaged = GetParam().content;
    filestest::bytesWrite(scratch_.at("px420Settings.xml"), damaged);
    marks_.enable();
    loadAndSave();
    expectStates(shown_, {true, true, true, 1, px420SeriesDefaultColors}, "shown");
    expectStates(writtenStates(), {true, true, true, 1, px420SeriesDefaultColors}, "written");
    ASSERT_TRUE(std::filesystem::exists(scratch_.at("px420Settings.xml.damaged")));
    EXPECT_EQ(filestest::bytesRead(scratch_.at("px420Settings.xml.damaged")), damaged);
}

const DamagedCase damagedCases[] = {
    {"Empty", ""},
    {"Truncated", "<?xml version=\"1.0\"?><CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"PX420\""},
    {"NotXml", std::string("\x00\xFF\x13garbage", 10)},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420PreferencesDamagedTest, ::testing::ValuesIn(damagedCases),
                         uitest::caseName<DamagedCase>);

} // namespace
