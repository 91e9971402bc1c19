// A data file's rows taken into a session: a good table replaces the session's series,
// settings and descriptions; a refused one, however it is damaged, leaves the session exactly
// as it was.

#include "app/data/px420table/px420SessionTable.h"
#include "app/px420/px420SessionFiles.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "Px420RoadTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using px420roadtest::seriesPoints;
using px420roadtest::sessionOf;
using rows = std::vector<OvString>;

// Two series of 3 and 2 points under settings in pCi/L and degrees Fahrenheit, described.
px420Session savedSession() {
    std::vector<px420roadtest::storedPoint> points = seriesPoints(4, 3);
    const std::vector<px420roadtest::storedPoint> other = seriesPoints(1, 2);
    points.insert(points.end(), other.begin(), other.end());
    px420Session session = sessionOf(points);
    session.settings.bqUnit = false;
    session.settings.celsius = false;
    session.valueTextsRefresh();
    session.seriesDescriptionSet(0, u"cellar; north wall");
    session.seriesDescriptionSet(1, u"kitchen");
    return session;
}

// An earlier session of one series in the user's 12-hour time.
px420Session earlierSession() {
    px420Session session = sessionOf(seriesPoints(9, 4), {dateYearMonthDay, time12Hour});
    session.seriesDescriptionSet(0, u"earlier");
    return session;
}

void expectSameSession(const px420Session& actual, const px420Session& expected) {
    EXPECT_EQ(actual.settings.pack(), expected.settings.pack());
    EXPECT_EQ(actual.dumpBuild(), expected.dumpBuild());
    ASSERT_EQ(actual.series.size(), expected.series.size());
    for (std::size_t index = 0; index < actual.series.size(); ++index) {
        EXPECT_EQ(actual.series[index].texts.description, expected.series[index].texts.description);
        EXPECT_EQ(actual.series[index].columns.activityColumn, expected.series[index].columns.activityColumn);
        EXPECT_EQ(actual.series[index].columns.dateTimeColumn, expected.series[index].columns.dateTimeColumn);
    }
}

TEST(Px420SessionRowsLoadTest, AGoodTableReplacesTheSessionInItsFormats) {
    const px420Session saved = savedSession();
    px420Session session = earlierSession();

    ASSERT_TRUE(px420SessionRowsLoad(px420DataFileRowsBuild(saved), session));

    EXPECT_EQ(session.settings.pack(), saved.settings.pack());
    EXPECT_EQ(session.dumpBuild(), saved.dumpBuild());
    ASSERT_EQ(session.series.size(), 2u);
    EXPECT_EQ(session.series[0].texts.description, u"cellar; north wall");
    EXPECT_EQ(session.series[1].texts.description, u"kitchen");
    EXPECT_EQ(session.series[0].activityUnitText(), saved.series[0].activityUnitText());
    EXPECT_EQ(session.series[0].columns.activityColumn, saved.series[0].columns.activityColumn);
    EXPECT_EQ(session.formats.time, time12Hour);
    EXPECT_EQ(session.series[1].columns.dateTimeColumn.front(), u"2026.12.15 2:00 p.m.");
}

struct DamageCase {
    const char* name;
    std::function<void(rows&)> damage;
};

class Px420SessionRowsRefusedTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Px420SessionRowsRefusedTest, LeaveTheSessionExactlyAsItWas) {
    rows damaged = px420DataFileRowsBuild(savedSession());
    GetParam().damage(damaged);
    px420Session session = earlierSession();
    const px420Session before = session;

    EXPECT_FALSE(px420SessionRowsLoad(damaged, session));

    expectSameSession(session, before);
    EXPECT_EQ(session.formats.time, time12Hour);
}

const DamageCase damageCases[] = {
    {"NoRows", [](rows& r) { r.clear(); }},
    {"SettingsOfOneDigit", [](rows& r) { r[0] = u"A"; }},
    {"DumpOfOneDigit", [](rows& r) { r[1] = u"7"; }},
    {"DumpNotHexadecimal", [](rows& r) { r[1] = OvString(u"zz") + r[1].substr(2); }},
    {"DumpOfPartRecords", [](rows& r) { r[1] = r[1].substr(0, r[1].length() - 2); }},
    {"ADescriptionMissing", [](rows& r) { r.pop_back(); }},
    {"ADescriptionTooMany", [](rows& r) { r.push_back(u"extra"); }},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420SessionRowsRefusedTest, ::testing::ValuesIn(damageCases),
                         uitest::caseName<DamageCase>);

} // namespace
