#include "app/data/px420table/px420TableParse.h"
#include "Px420TableTestSupport.h"
#include "app/data/px420table/px420SessionTable.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using px420tabletest::threeSeriesSession;
using rows = std::vector<OvString>;

std::vector<OvString> descriptionsOf(const px420Session& session) {
    std::vector<OvString> descriptions;
    for (const px420Series& series : session.series) {
        descriptions.push_back(series.texts.description);
    }
    return descriptions;
}

std::vector<ovU32> seriesIdsOf(const px420Session& session) {
    std::vector<ovU32> ids;
    for (const px420Series& series : session.series) {
        ids.push_back(series.id);
    }
    return ids;
}

void expectSameSession(const px420Session& actual, const px420Session& expected) {
    EXPECT_EQ(actual.settings.pack(), expected.settings.pack());
    EXPECT_EQ(actual.dumpBuild(), expected.dumpBuild());
    EXPECT_EQ(seriesIdsOf(actual), seriesIdsOf(expected));
    EXPECT_EQ(descriptionsOf(actual), descriptionsOf(expected));
    EXPECT_EQ(actual.recordCount, expected.recordCount);
}

TEST(Px420TableParseTest, DataFileRowsReadBackIntoTheSameSession) {
    const px420Session saved =
        threeSeriesSession({u"cellar; north wall", u"two\nlines\r\n", u"50% then %3B and \u0001"});
    px420Session opened = threeSeriesSession({u"other"});
    opened.settings.defaultsSet();
    opened.decode(px420tabletest::dumpOf({px420tabletest::recordOf(9, 0)}));

    ASSERT_TRUE(px420TableParse(px420TableBuild(saved, px420NativeFileKind).cells, opened));
    expectSameSession(opened, saved);
    EXPECT_EQ(seriesIdsOf(opened), (std::vector<ovU32>{5, 2, 0}));
    EXPECT_EQ(opened.series[0].points.size(), 3u);
    EXPECT_EQ(opened.series[0].columns.activityColumn, saved.series[0].columns.activityColumn);
    EXPECT_EQ(opened.series[0].columns.temperatureColumn,
              saved.series[0].columns.temperatureColumn);
}

TEST(Px420TableParseTest, ADumpBeyondTheInstrumentsStoreIsRefused) {
    constexpr std::size_t fullStore = 0xFFFF;
    std::vector<simulator::Px420StoredRecord> records;
    for (std::size_t index = 0; index <= fullStore; ++index) {
        records.push_back(px420tabletest::recordOf(static_cast<std::uint16_t>(index >> 10),
                                                   static_cast<std::uint16_t>(index & 0x3FF)));
    }
    px420Session tooLong;
    tooLong.decode(px420tabletest::dumpOf(records));
    px420Session opened = threeSeriesSession({u"kept"});
    EXPECT_FALSE(px420TableParse(px420DataFileRowsBuild(tooLong), opened));
    EXPECT_EQ(descriptionsOf(opened), descriptionsOf(threeSeriesSession({u"kept"})));

    records.pop_back();
    px420Session full;
    full.decode(px420tabletest::dumpOf(records));
    ASSERT_TRUE(px420TableParse(px420DataFileRowsBuild(full), opened));
    EXPECT_EQ(opened.recordCount, fullStore);
}

TEST(Px420TableParseTest, RowsOfEarlierVersionsReadAsTheyStand) {
    const px420Session saved = threeSeriesSession({});
    rows written = px420DataFileRowsBuild(saved);
    written[2] = u"C:\\data %3B 100%";
    written[3] = u"";
    px420Session opened;
    ASSERT_TRUE(px420TableParse(written, opened));
    EXPECT_EQ(descriptionsOf(opened), (std::vector<OvString>{u"C:\\data %3B 100%", u"", u" "}));
}

TEST(Px420TableParseTest, DigitsOfEitherCaseDecodeAlike) {
    const px420Session saved = threeSeriesSession({u"a", u"b", u"c"});
    rows written = px420DataFileRowsBuild(saved);
    for (const std::size_t row : {0u, 1u}) {
        std::u16string lower = written[row].units();
        for (char16_t& unit : lower) {
            unit = unit >= u'A' && unit <= u'F' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
        }
        written[row] = OvString(lower);
    }
    px420Session opened;
    ASSERT_TRUE(px420TableParse(written, opened));
    expectSameSession(opened, saved);
}

TEST(Px420TableParseTest, TheOpenedSessionKeepsItsDateAndTimeFormats) {
    const px420Session saved = threeSeriesSession({});
    px420Session opened;
    opened.formats = {dateYearMonthDay, time12Hour};
    ASSERT_TRUE(px420TableParse(px420DataFileRowsBuild(saved), opened));
    EXPECT_EQ(opened.formats.time, time12Hour);
    EXPECT_EQ(opened.series[2].columns.dateTimeColumn[0], u"2024.01.01 12:00 a.m.");
}

// One damage done to the rows of a good three-series session.
struct damageCase {
    const char* name;
    std::function<void(rows&)> damage;
};

class Px420TableDamageTest : public ::testing::TestWithParam<damageCase> {};

TEST_P(Px420TableDamageTest, IsRefusedAndTheSessionIsUnchanged) {
    rows damaged = px420DataFileRowsBuild(threeSeriesSession({u"x", u"y", u"z"}));
    GetParam().damage(damaged);
    px420Session session = threeSeriesSession({u"kept"});
    session.settings.defaultsSet();
    const px420Session before = session;

    EXPECT_FALSE(px420TableParse(damaged, session));
    expectSameSession(session, before);
}

OvString changed(const OvString& text, std::uint32_t at, const char16_t* with) {
    return text.substr(0, at) + with + text.substr(at + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Px420TableDamageTest,
    ::testing::Values(
        damageCase{"NoRows", [](rows& r) { r.clear(); }},
        damageCase{"OnlyTheSettingsRow", [](rows& r) { r.resize(1); }},
        damageCase{"SettingsOddLength", [](rows& r) { r[0] += u"0"; }},
        damageCase{"SettingsBadPair", [](rows& r) { r[0] = changed(r[0], 4, u"G"); }},
        damageCase{"SettingsBlankInAPair", [](rows& r) { r[0] = changed(r[0], 31, u" "); }},
        damageCase{"SettingsShort", [](rows& r) { r[0] = r[0].substr(0, 30); }},
        damageCase{"SettingsLong", [](rows& r) { r[0] += u"00"; }},
        damageCase{"SettingsOneDigit", [](rows& r) { r[0] = u"0"; }},
        damageCase{"DumpOddLength", [](rows& r) { r[1] += u"0"; }},
        damageCase{"DumpOneDigitShort", [](rows& r) { r[1] = r[1].substr(0, r[1].length() - 1); }},
        damageCase{"DumpBadPair", [](rows& r) { r[1] = changed(r[1], 70, u"x"); }},
        damageCase{"DumpNotWholeRecords", [](rows& r) { r[1] = r[1].substr(0, 62); }},
        damageCase{"DumpEmpty", [](rows& r) { r[1] = u""; }},
        damageCase{"OneDescriptionMissing", [](rows& r) { r.pop_back(); }},
        damageCase{"OneDescriptionTooMany", [](rows& r) { r.push_back(u"extra"); }},
        damageCase{"NoDescriptions", [](rows& r) { r.resize(2); }}),
    [](const ::testing::TestParamInfo<damageCase>& info) { return std::string(info.param.name); });

} // namespace
