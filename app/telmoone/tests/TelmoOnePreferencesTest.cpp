// The screen's preferences through a real settings file: the defaults without a file, every
// key read back as written, a damaged file or value never stopping the screen but read as the
// default, and the refresh period kept within 2 s and 1 h.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/shell/settingsFileOpen.h"
#include "app/telmoone/telmoOnePreferences.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using storedValues = std::vector<std::pair<const char16_t*, OvVariant>>;

class TelmoOnePreferencesTest : public ::testing::Test {
protected:
    OvString path() const { return scratch_.text("telmoOneSettings.xml"); }

    void storedSet(const storedValues& values) const {
        const OvStreamIntfPtr stream = settingsFileOpen(path());
        ASSERT_TRUE(stream->contextOpenCreate(u"TELMOONE"));
        for (const auto& [key, value] : values) {
            stream->valueWrite(key, value);
        }
    }

    telmoOnePreferences loaded() const {
        telmoOnePreferences prefs;
        telmoOnePreferencesLoad(path(), prefs);
        return prefs;
    }

    OvVariant written(const char16_t* key) const {
        const OvStreamIntfPtr stream = settingsFileOpen(path());
        EXPECT_TRUE(stream->contextOpenExisting(u"TELMOONE"));
        return stream->valueRead(key, OvVariant());
    }

    static void expectEqual(const telmoOnePreferences& actual, const telmoOnePreferences& expected) {
        const auto fields = [](const telmoOnePreferences& p) {
            return std::tie(p.shown, p.refreshPeriod, p.autoScroll, p.fullScale, p.marks, p.viewMode,
                            p.dangerPanelShown, p.colors);
        };
        EXPECT_EQ(fields(actual), fields(expected));
    }

    filestest::ScratchFolder scratch_;
};

TEST_F(TelmoOnePreferencesTest, TheFirstRunKeepsTheDefaultsAndItsSaveWritesAllTwelveKeys) {
    telmoOnePreferences prefs;
    {
        const OvStreamIntfPtr stream = telmoOnePreferencesLoad(path(), prefs);
        expectEqual(prefs, telmoOnePreferences{});
        telmoOnePreferencesSave(stream, prefs);
    }
    const std::vector<std::pair<const char16_t*, OvVariant::Type>> keys{
        {u"cbActivity", OvVariant::VAR_BOOL}, {u"cbDose", OvVariant::VAR_BOOL},      {u"cbCpm", OvVariant::VAR_BOOL},
        {u"period", OvVariant::VAR_INT},      {u"autoScroll", OvVariant::VAR_BOOL},  {u"autoScale", OvVariant::VAR_BOOL},
        {u"marks", OvVariant::VAR_BOOL},      {u"mode", OvVariant::VAR_INT},         {u"about radiation", OvVariant::VAR_BOOL},
        {u"color DRE", OvVariant::VAR_UINT},  {u"color Dose", OvVariant::VAR_UINT}, {u"color CPM", OvVariant::VAR_UINT}};
    for (const auto& [key, type] : keys) {
        EXPECT_EQ(written(key).typeGet(), type) << OvString::toUtf8(key);
    }
    EXPECT_EQ(written(u"color DRE").asULong(), 4281571635u);
    EXPECT_EQ(written(u"period").asLong(), 10000);
}

TEST_F(TelmoOnePreferencesTest, EveryValueComesBackAsItWasSaved) {
    telmoOnePreferences saved;
    saved.shown = {false, true, false};
    saved.refreshPeriod = 60000;
    saved.autoScroll = false;
    saved.fullScale = false;
    saved.marks = true;
    saved.viewMode = 1;
    saved.dangerPanelShown = false;
    saved.colors = {0xFF102030, 0xFF405060, 0xFF708090};
    {
        telmoOnePreferences ignored;
        telmoOnePreferencesSave(telmoOnePreferencesLoad(path(), ignored), saved);
    }
    expectEqual(loaded(), saved);
}

TEST_F(TelmoOnePreferencesTest, ADamagedFileReadsAsDefaultsAndIsWrittenSoundAtTheSave) {
    std::ofstream(scratch_.at("telmoOneSettings.xml")) << "<not xml";
    telmoOnePreferences prefs;
    {
        const OvStreamIntfPtr stream = telmoOnePreferencesLoad(path(), prefs);
        expectEqual(prefs, telmoOnePreferences{});
        prefs.viewMode = 1;
        telmoOnePreferencesSave(stream, prefs);
    }
    EXPECT_EQ(loaded().viewMode, 1);
}

TEST_F(TelmoOnePreferencesTest, ValuesMissingOrUnreadableKeepTheirDefaults) {
    storedSet({{u"period", OvVariant(u"abc")},
               {u"mode", OvVariant(u"table")},
               {u"color DRE", OvVariant(u"green")},
               {u"cbDose", OvVariant(false)}});
    telmoOnePreferences expected;
    expected.shown[telmoOneDose] = false;
    expectEqual(loaded(), expected);
}

TEST_F(TelmoOnePreferencesTest, AColourIsTakenOpaque) {
    storedSet({{u"color Dose", OvVariant(0x00405060u)}});
    EXPECT_EQ(loaded().colors[telmoOneDose], 0xFF405060u);
}

struct PeriodCase {
    std::int32_t stored;
    std::uint32_t applied;
    std::int32_t saved;
};

class TelmoOnePeriodTest : public TelmoOnePreferencesTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(TelmoOnePeriodTest, IsKeptWithinTwoSecondsAndAnHour) {
    const PeriodCase& c = GetParam();
    storedSet({{u"period", OvVariant(c.stored)}});
    telmoOnePreferences prefs;
    {
        const OvStreamIntfPtr stream = telmoOnePreferencesLoad(path(), prefs);
        EXPECT_EQ(prefs.refreshPeriod, c.applied);
        telmoOnePreferencesSave(stream, prefs);
    }
    EXPECT_EQ(written(u"period").asLong(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Table, TelmoOnePeriodTest,
                         ::testing::Values(PeriodCase{500, 2000, 2000},
                                           PeriodCase{2500, 2500, 2000}, PeriodCase{-5, 2000, 2000},
                                           PeriodCase{60000, 60000, 60000},
                                           PeriodCase{3600000, 3600000, 3600000},
                                           PeriodCase{99999999, 3600000, 3600000}),
                         [](const auto& info) {
                             return "Stored" + ovTestNumberName(info.param.stored);
                         });

} // namespace
