#include "Px420TableTestSupport.h"
#include "app/data/px420table/descriptionRow.h"
#include "app/data/px420table/px420SessionTable.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using px420tabletest::dumpOf;
using px420tabletest::recordOf;
namespace flag = simulator::px420ReadingFlag;

// A session of the records under the instrument's factory settings.
px420Session sessionOf(const std::vector<simulator::Px420StoredRecord>& records,
                       dateTimeFormats formats = {}) {
    px420Session session;
    session.settings.defaultsSet();
    session.formats = formats;
    EXPECT_TRUE(session.decode(dumpOf(records)));
    return session;
}

OvStringArray rowOf(const textTable& table, std::int32_t row) {
    const auto first = table.cells.begin() + row * table.columns;
    return OvStringArray(first, first + table.columns);
}

TEST(Px420SessionTableTest, AnEmptySessionGivesSettingsAndAnEmptyDump) {
    px420Session session;
    session.settings.defaultsSet();
    const textTable rows = px420TableBuild(session, px420NativeFileKind);
    EXPECT_EQ(rows.columns, 1);
    ASSERT_EQ(rows.rows, 2);
    EXPECT_EQ(rows.cells[0].length(), 32u);
    EXPECT_TRUE(rows.cells[1].empty());

    const textTable exported = px420TableBuild(session, 1);
    EXPECT_EQ(exported.columns, 9);
    EXPECT_EQ(exported.rows, 0);
    EXPECT_TRUE(exported.cells.empty());
}

TEST(Px420SessionTableTest, OneSeriesOfOnePoint) {
    const px420Session session = sessionOf({recordOf(3, 0)});
    const textTable rows = px420TableBuild(session, px420NativeFileKind);
    ASSERT_EQ(rows.rows, 3);
    EXPECT_EQ(rows.cells[1].length(), 64u);
    EXPECT_EQ(rows.cells[2], u" ");
    EXPECT_EQ(rows.cells[1], OvString::toUpper(rows.cells[1], std::locale::classic()));

    const textTable exported = px420TableBuild(session, 4);
    ASSERT_EQ(exported.rows, 3);
    EXPECT_EQ(exported.cells.size(), 27u);
    EXPECT_EQ(rowOf(exported, 0),
              (OvStringArray{u"Series", u"\u2116", u"Start date", u"Start time", u"Exposition",
                             u"Rn activity", u"Temperature", u"Humidity", u"Descripton"}));
    EXPECT_EQ(rowOf(exported, 1), (OvStringArray{u" ", u" ", u" ", u" ", u" ", u"Bq/m\u00B3",
                                                 u"\u00B0C", u"%", u" "}));
    EXPECT_EQ(rowOf(exported, 2), (OvStringArray{u"4", u"1", u"01.01.2024", u"00:00", u"1:00",
                                                 u"100", u"21.5", u"40", u" "}));
    EXPECT_EQ(px420TableBuild(session, 1).cells, exported.cells);
}

TEST(Px420SessionTableTest, SeriesWithTheHigherIdComeFirst) {
    const px420Session session = px420tabletest::threeSeriesSession({u"five", u"two", u"zero"});
    const textTable rows = px420TableBuild(session, px420NativeFileKind);
    EXPECT_EQ(OvStringArray(rows.cells.begin() + 2, rows.cells.end()),
              (OvStringArray{u"five", u"two", u"zero"}));

    const textTable exported = px420TableBuild(session, 1);
    ASSERT_EQ(exported.rows, 3 + 2 + 2 + 2 + 1 + 2);
    EXPECT_EQ(rowOf(exported, 2)[0], u"6");
    EXPECT_EQ(rowOf(exported, 1)[8], u"five");
    EXPECT_EQ(rowOf(exported, 6)[8], u"two");
    EXPECT_EQ(rowOf(exported, 10)[8], u"zero");
}

TEST(Px420SessionTableTest, PointsWithoutValidValuesShowDashes) {
    const px420Session session = sessionOf(
        {recordOf(0, 0, flag::airSample), recordOf(0, 1, flag::airSample | flag::activityValid)});
    const textTable exported = px420TableBuild(session, 1);
    EXPECT_EQ(rowOf(exported, 2)[5], u"-");
    EXPECT_EQ(rowOf(exported, 2)[6], u"-");
    EXPECT_EQ(rowOf(exported, 2)[7], u"-");
    EXPECT_EQ(rowOf(exported, 3)[5], u"101");
    EXPECT_EQ(rowOf(exported, 3)[6], u"-");
}

TEST(Px420SessionTableTest, TimesFollowTheSessionsFormats) {
    px420Session session = sessionOf({recordOf(0, 13)}, {dateMonthDayYear, time12Hour});
    const OvStringArray point = rowOf(px420TableBuild(session, 1), 2);
    EXPECT_EQ(point[2], u"01.01.2024");
    EXPECT_EQ(point[3], u"1:00 p.m.");

    session.formats = {dateYearMonthDay, time24Hour};
    session.textsRefresh();
    const OvStringArray refreshed = rowOf(px420TableBuild(session, 1), 2);
    EXPECT_EQ(refreshed[2], u"2024.01.01");
    EXPECT_EQ(refreshed[3], u"13:00");
}

TEST(Px420SessionTableTest, DateTimeTextsSplitDropsTextsThatDoNotCut) {
    OvStringArray dates{u"stale"};
    OvStringArray times;
    dateTimeTextsSplit({u"01.01.2024 9:05 a.m.", u"nodate", u" 9:05", u"02.01.2024 10:00"}, dates,
                       times);
    EXPECT_EQ(dates, (OvStringArray{u"01.01.2024", u"02.01.2024"}));
    EXPECT_EQ(times, (OvStringArray{u"9:05 a.m.", u"10:00"}));
}

// Every text in brackets, so a translated cell shows.
OvString bracketed(const OvString& source) {
    return u"[" + source + u"]";
}

TEST(Px420SessionTableTest, HeadersFollowTheInterfaceLanguageAndNothingElseDoes) {
    const px420Session session = sessionOf({recordOf(0, 0)});
    const textTable englishRows = px420TableBuild(session, px420NativeFileKind);
    const textTable english = px420TableBuild(session, 1);
    OvCoreHooks::translatorSet(&bracketed);
    const textTable translatedRows = px420TableBuild(session, px420NativeFileKind);
    const textTable translated = px420TableBuild(session, 1);
    OvCoreHooks::translatorSet(nullptr);

    EXPECT_EQ(translatedRows.cells, englishRows.cells);
    EXPECT_EQ(rowOf(translated, 0),
              (OvStringArray{u"[Series]", u"\u2116", u"[Start date]", u"[Start time]",
                             u"[Exposition]", u"[Rn activity]", u"[Temperature]", u"[Humidity]",
                             u"[Descripton]"}));
    EXPECT_EQ(rowOf(translated, 1), rowOf(english, 1));
    EXPECT_EQ(rowOf(translated, 2), rowOf(english, 2));
}

struct descriptionCase {
    const char* name;
    const char16_t* description;
    const char16_t* row;
};

class DescriptionRowTest : public ::testing::TestWithParam<descriptionCase> {};

TEST_P(DescriptionRowTest, EscapesOnlyWhatWouldBreakTheFile) {
    const OvString row = descriptionRowWrite(GetParam().description);
    EXPECT_EQ(row, GetParam().row);
    EXPECT_EQ(row.findFirstOf(u";\r\n"), ovNpos);
    EXPECT_EQ(descriptionRowRead(row), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, DescriptionRowTest,
    ::testing::Values(descriptionCase{"Blank", u" ", u" "}, descriptionCase{"Empty", u"", u""},
                      descriptionCase{"PercentAndBackslash", u"100% C:\\a", u"100% C:\\a"},
                      descriptionCase{"Semicolon", u"a;b", u"\u0001a%3Bb"},
                      descriptionCase{"EscapeLookalike", u"%3B;", u"\u0001%253B%3B"},
                      descriptionCase{"LineFeed", u"%25\n", u"\u0001%2525%0A"},
                      descriptionCase{"CrLf", u"x\r\ny", u"\u0001x%0D%0Ay"},
                      descriptionCase{"LeadingMark", u"\u0001a", u"\u0001\u0001a"}),
    ovCaseName<descriptionCase>);

} // namespace
