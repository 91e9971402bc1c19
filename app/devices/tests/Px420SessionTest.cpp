#include "app/devices/px420Session.h"
#include "app/devices/tests/RecordTestSupport.h"
#include "app/data/valuetexts/deviceTimeTexts.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/datetime/OvCalendar.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

constexpr ovU8 airBit = 0x02;
constexpr ovU8 activityBit = 0x04;
constexpr ovU8 climateBit = 0x08;

ovDT at(std::int32_t day, std::int32_t hours, std::int32_t minutes) {
    ovDT value = 0;
    EXPECT_TRUE(ovDTCompose(value, 2016, 12, day, hours, minutes, 0, 0));
    return value;
}

struct storedFields {
    ovU16 seriesId = 0;
    ovU16 pointIndex = 0;
    ovU16 exposition = 3600;
    ovU8 flags = airBit | activityBit | climateBit;
    float activity = 100.0f;
    float temperature = 20.0f;
    float humidity = 50.0f;
    ovDT timestamp = 0;

    OvBinBuffer record() const {
        OvBinBuffer bytes(px420Point::packedSize);
        leFieldPut(bytes, 0, seriesId);
        leFieldPut(bytes, 2, pointIndex);
        leFieldPut(bytes, 4, exposition);
        bytes[6] = flags;
        // Bytes 7 and 28-31 carry what the decoder does not read but a saved dump keeps.
        bytes[7] = static_cast<ovU8>(0xA0 + pointIndex);
        leFloatPut(bytes, 8, activity);
        leFloatPut(bytes, 12, temperature);
        leFloatPut(bytes, 16, humidity);
        leFieldPut(bytes, 20, timestamp);
        leFieldPut<ovU32>(bytes, 28, 0xC0FFEE00u + seriesId);
        return bytes;
    }
};

storedFields point(ovU16 seriesId, ovU16 pointIndex) {
    storedFields fields;
    fields.seriesId = seriesId;
    fields.pointIndex = pointIndex;
    fields.timestamp = at(20, 8, 0) + pointIndex * 3600000;
    return fields;
}

OvBinBuffer dumpOf(std::initializer_list<storedFields> records) {
    OvBinBuffer dump;
    for (const storedFields& fields : records) {
        dump.append(fields.record());
    }
    return dump;
}

TEST(Px420PointTest, ParsesEveryFieldAndKeepsTheRawRecord) {
    storedFields fields = point(7, 3);
    fields.flags = 0x0D;
    fields.exposition = 1800;
    fields.activity = 123.5f;
    fields.temperature = -4.5f;
    fields.humidity = 80.25f;
    const OvBinBuffer record = fields.record();
    px420Point parsed;
    ASSERT_TRUE(parsed.parse(record));
    EXPECT_EQ(parsed.raw, record);
    EXPECT_EQ(parsed.seriesId, 7u);
    EXPECT_EQ(parsed.pointIndex, 3u);
    EXPECT_EQ(parsed.exposition, 1800u);
    EXPECT_EQ(parsed.byte7, 0xA3u);
    EXPECT_TRUE(parsed.isWater);
    EXPECT_TRUE(parsed.flag0);
    EXPECT_TRUE(parsed.activityValid);
    EXPECT_TRUE(parsed.climateValid);
    EXPECT_DOUBLE_EQ(parsed.activity, 123.5);
    EXPECT_DOUBLE_EQ(parsed.temperature, -4.5);
    EXPECT_DOUBLE_EQ(parsed.humidity, 80.25);
    EXPECT_EQ(parsed.timestamp, fields.timestamp);
}

TEST(Px420PointTest, ARecordOfAnotherLengthClearsOnlyTheFlags) {
    storedFields fields = point(1, 1);
    fields.flags = 0x0F;
    px420Point parsed;
    ASSERT_TRUE(parsed.parse(fields.record()));
    for (std::uint32_t length : {0u, 31u, 33u}) {
        OvBinBuffer record = fields.record();
        record.resize(length);
        px420Point changed = parsed;
        EXPECT_FALSE(changed.parse(record)) << length;
        EXPECT_FALSE(changed.activityValid);
        EXPECT_FALSE(changed.climateValid);
        EXPECT_FALSE(changed.flag0);
        EXPECT_EQ(changed.seriesId, 1u);
        EXPECT_EQ(changed.raw, parsed.raw);
    }
}

class Px420SessionTest : public ::testing::Test {
protected:
    Px420SessionTest() { session.settings.defaultsSet(); }

    px420Session session;
};

TEST_F(Px420SessionTest, OneRecordGivesOneSeriesOfOnePoint) {
    storedFields only = point(0, 0);
    only.timestamp = at(20, 12, 34);
    only.exposition = 5400;
    ASSERT_TRUE(session.decode(dumpOf({only})));
    ASSERT_EQ(session.series.size(), 1u);
    EXPECT_EQ(session.recordCount, 1u);
    const px420Series& series = session.series[0];
    EXPECT_EQ(series.settings, &session.settings);
    EXPECT_EQ(series.texts.numberText, u"1");
    EXPECT_EQ(series.texts.pointCountText, u"1");
    EXPECT_EQ(series.texts.mediumText, u"AIR");
    EXPECT_EQ(series.texts.startText, u"20.12.2016 12:34");
    EXPECT_EQ(series.texts.endText, u"20.12.2016 14:04");
    EXPECT_EQ(series.texts.description, u" ");
    EXPECT_TRUE(series.texts.meanText.empty());
    EXPECT_EQ(series.columns.numberColumn, ovTexts({u"1"}));
    EXPECT_EQ(series.columns.dateTimeColumn, ovTexts({u"20.12.2016 12:34"}));
    EXPECT_EQ(series.columns.expositionColumn, ovTexts({u"1:30"}));
    EXPECT_EQ(series.columns.activityColumn, ovTexts({u"100"}));
    EXPECT_EQ(series.columns.temperatureColumn, ovTexts({u"20.0"}));
    EXPECT_EQ(series.columns.humidityColumn, ovTexts({u"50"}));
}

TEST_F(Px420SessionTest, DumpsThatAreNotWholeRecordsLeaveTheSessionEmpty) {
    ASSERT_TRUE(session.decode(dumpOf({point(1, 0), point(2, 0)})));
    for (std::uint32_t length : {0u, 31u, 33u, 65u}) {
        OvBinBuffer dump = dumpOf({point(1, 0), point(2, 0), point(3, 0)});
        dump.resize(length);
        EXPECT_FALSE(px420Session::isDumpValid(dump));
        EXPECT_FALSE(session.decode(dump)) << length;
        EXPECT_TRUE(session.series.empty());
        EXPECT_EQ(session.recordCount, 0u);
    }
}

TEST_F(Px420SessionTest, GroupsRecordsBySeriesHighestIdFirstAndPointsByIndex) {
    ASSERT_TRUE(session.decode(dumpOf({point(2, 5), point(0, 0), point(2, 1), point(7, 0)})));
    EXPECT_EQ(session.recordCount, 4u);
    ASSERT_EQ(session.series.size(), 3u);
    EXPECT_EQ(session.series[0].id, 7u);
    EXPECT_EQ(session.series[1].id, 2u);
    EXPECT_EQ(session.series[2].id, 0u);
    const px420Series& two = session.series[1];
    ASSERT_EQ(two.points.size(), 2u);
    EXPECT_EQ(two.points[0].pointIndex, 1u);
    EXPECT_EQ(two.points[1].pointIndex, 5u);
    EXPECT_EQ(two.columns.numberColumn, ovTexts({u"2", u"6"}));
    EXPECT_EQ(two.texts.pointCountText, u"2");
    EXPECT_EQ(two.texts.startText, u"20.12.2016 09:00");
    EXPECT_EQ(two.texts.endText, u"20.12.2016 14:00");
}

TEST_F(Px420SessionTest, TheHighestSeriesIdShowsItsNumberPlusOne) {
    ASSERT_TRUE(session.decode(dumpOf({point(65535, 0)})));
    EXPECT_EQ(session.series[0].texts.numberText, u"65536");
}

TEST_F(Px420SessionTest, StatisticsTakeOnlyValidActivities) {
    storedFields a = point(1, 0);
    storedFields b = point(1, 1);
    storedFields c = point(1, 2);
    a.activity = 100.0f;
    b.activity = 300.0f;
    c.activity = 5000.0f;
    c.flags = airBit | climateBit;
    ASSERT_TRUE(session.decode(dumpOf({a, b, c})));
    const px420Series& series = session.series[0];
    EXPECT_DOUBLE_EQ(series.meanActivity, 200.0);
    EXPECT_DOUBLE_EQ(series.maxActivity, 300.0);
    EXPECT_EQ(series.columns.activityColumn, ovTexts({u"100", u"300", u"-"}));
    const px420SeriesTexts summary = series.summaryTextsGet();
    EXPECT_EQ(summary.meanText, u"200");
    EXPECT_EQ(summary.maxText, u"300");
    EXPECT_TRUE(series.texts.meanText.empty());
}

TEST_F(Px420SessionTest, ASeriesWithoutValidActivityHasZeroStatistics) {
    storedFields a = point(1, 0);
    storedFields b = point(1, 1);
    a.flags = b.flags = airBit | climateBit;
    ASSERT_TRUE(session.decode(dumpOf({a, b})));
    const px420Series& series = session.series[0];
    EXPECT_DOUBLE_EQ(series.meanActivity, 0.0);
    EXPECT_DOUBLE_EQ(series.maxActivity, 0.0);
    EXPECT_EQ(series.columns.activityColumn, ovTexts({u"-", u"-"}));
}

TEST_F(Px420SessionTest, OnlyNegativeActivitiesKeepTheMaximumAtZero) {
    storedFields a = point(1, 0);
    storedFields b = point(1, 1);
    a.activity = -10.0f;
    b.activity = -30.0f;
    ASSERT_TRUE(session.decode(dumpOf({a, b})));
    EXPECT_DOUBLE_EQ(session.series[0].maxActivity, 0.0);
    EXPECT_DOUBLE_EQ(session.series[0].meanActivity, -20.0);
}

TEST_F(Px420SessionTest, ClimateFlaggedNotValidShowsADash) {
    storedFields a = point(1, 0);
    a.flags = airBit | activityBit;
    ASSERT_TRUE(session.decode(dumpOf({a})));
    EXPECT_EQ(session.series[0].columns.temperatureColumn, ovTexts({u"-"}));
    EXPECT_EQ(session.series[0].columns.humidityColumn, ovTexts({u"-"}));
}

TEST_F(Px420SessionTest, TheFirstPointDecidesTheMediumOfTheWholeSeries) {
    storedFields water = point(1, 0);
    storedFields air = point(1, 1);
    water.flags = activityBit;
    water.activity = air.activity = 370.0f;
    // Decoded out of order: the first point is the one with the lowest index.
    ASSERT_TRUE(session.decode(dumpOf({air, water})));
    session.settings.bqUnit = false;
    session.valueTextsRefresh();
    const px420Series& series = session.series[0];
    EXPECT_EQ(series.texts.mediumText, u"WATER");
    EXPECT_EQ(series.activityUnitText(), u"pCi/kg");
    EXPECT_EQ(series.columns.activityColumn, ovTexts({u"10000", u"10000"}));
}

TEST_F(Px420SessionTest, SettingsDecideUnitsAfterAValueRefresh) {
    storedFields a = point(1, 0);
    a.activity = 370.0f;
    a.temperature = 25.0f;
    ASSERT_TRUE(session.decode(dumpOf({a})));
    const px420Series& series = session.series[0];
    EXPECT_EQ(series.activityUnitText(), u"Bq/m\u00B3");
    EXPECT_EQ(series.temperatureUnitText(), u"\u00B0C");
    session.settings.bqUnit = false;
    session.settings.celsius = false;
    EXPECT_EQ(series.activityUnitText(), u"pCi/L");
    EXPECT_EQ(series.temperatureUnitText(), u"\u00B0F");
    EXPECT_EQ(series.columns.activityColumn, ovTexts({u"370"}));
    session.valueTextsRefresh();
    EXPECT_EQ(series.columns.activityColumn, ovTexts({u"10.0"}));
    EXPECT_EQ(series.columns.temperatureColumn, ovTexts({u"77.0"}));
    EXPECT_EQ(series.summaryTextsGet().meanText, u"10.0");
}

TEST_F(Px420SessionTest, TheDumpComesBackGroupedWithEveryByte) {
    const storedFields s2p5 = point(2, 5);
    const storedFields s0p0 = point(0, 0);
    const storedFields s2p1 = point(2, 1);
    ASSERT_TRUE(session.decode(dumpOf({s2p5, s0p0, s2p1})));
    EXPECT_EQ(session.dumpBuild(), dumpOf({s2p1, s2p5, s0p0}));
    EXPECT_EQ(session.series[0].dumpBuild(), dumpOf({s2p1, s2p5}));

    px420Session again;
    ASSERT_TRUE(again.decode(session.dumpBuild()));
    EXPECT_EQ(again.dumpBuild(), session.dumpBuild());
}

TEST_F(Px420SessionTest, DescriptionsChangeOnlyForAnIndexInTheList) {
    ASSERT_TRUE(session.decode(dumpOf({point(1, 0), point(2, 0)})));
    EXPECT_FALSE(session.seriesDescriptionSet(-1, u"x"));
    EXPECT_FALSE(session.seriesDescriptionSet(2, u"x"));
    EXPECT_EQ(session.series[0].texts.description, u" ");
    EXPECT_EQ(session.series[1].texts.description, u" ");
    EXPECT_TRUE(session.seriesDescriptionSet(1, u"Cellar"));
    EXPECT_EQ(session.series[0].texts.description, u" ");
    EXPECT_EQ(session.series[1].texts.description, u"Cellar");
    session.textsRefresh();
    session.valueTextsRefresh();
    EXPECT_EQ(session.series[1].texts.description, u"Cellar");
    ASSERT_TRUE(session.decode(dumpOf({point(1, 0)})));
    EXPECT_EQ(session.series[0].texts.description, u" ");
}

TEST_F(Px420SessionTest, ClearEmptiesTheSession) {
    ASSERT_TRUE(session.decode(dumpOf({point(1, 0), point(2, 0)})));
    session.clear();
    EXPECT_TRUE(session.series.empty());
    EXPECT_EQ(session.recordCount, 0u);
    EXPECT_TRUE(session.dumpBuild().empty());
}

// A copy must never refer to the settings of the session it was copied from, which may be
// gone by the time the copy is shown.
TEST_F(Px420SessionTest, ACopyRefersToItsOwnSettings) {
    auto original = std::make_unique<px420Session>();
    original->settings.defaultsSet();
    ASSERT_TRUE(original->decode(dumpOf({point(1, 0)})));
    px420Session copy(*original);
    px420Session assigned;
    assigned = *original;
    original.reset();
    for (px420Session* session : {&copy, &assigned}) {
        EXPECT_EQ(session->series[0].settings, &session->settings);
        session->settings.bqUnit = false;
        EXPECT_EQ(session->series[0].activityUnitText(), u"pCi/L");
        session->valueTextsRefresh();
    }
}

TEST_F(Px420SessionTest, AnIntervalEndingBeyondTheLastTimestampStopsThere) {
    storedFields corrupt = point(1, 0);
    corrupt.timestamp = std::numeric_limits<ovDT>::max() - 10;
    corrupt.exposition = 65535;
    ASSERT_TRUE(session.decode(dumpOf({corrupt})));
    const px420Series& series = session.series[0];
    EXPECT_FALSE(series.texts.startText.empty());
    EXPECT_EQ(series.texts.endText, deviceTimestampFormat(std::numeric_limits<ovDT>::max()));
}

TEST_F(Px420SessionTest, DateTimeTextsAreRebuiltOnRefresh) {
    ASSERT_TRUE(session.decode(dumpOf({point(1, 0), point(1, 1)})));
    px420Series& series = session.series[0];
    series.texts.startText = u"stale";
    series.texts.endText = u"stale";
    series.columns.dateTimeColumn = ovTexts({u"stale"});
    session.textsRefresh();
    EXPECT_EQ(series.texts.startText, u"20.12.2016 08:00");
    EXPECT_EQ(series.texts.endText, u"20.12.2016 10:00");
    EXPECT_EQ(series.columns.dateTimeColumn, ovTexts({u"20.12.2016 08:00", u"20.12.2016 09:00"}));
}

} // namespace
