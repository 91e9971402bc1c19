// The time-zone bias (daylight saving never included) and the daylight-saving state, under
// several zones set through TZ, and the local clock.

#include "DateTimeTestSupport.h"
#include "framework/datetime/OvLocalTime.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::time_t january2024 = 1705320000; // 2024-01-15 12:00 UTC
constexpr std::time_t july2024 = 1721044800;    // 2024-07-15 12:00 UTC
constexpr std::time_t january2012 = 1326628800; // 2012-01-15 12:00 UTC

// Sets TZ for one test and puts the previous setting back.
class OvDateTimeZone : public testing::Test {
protected:
    void SetUp() override {
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
    }
    void TearDown() override {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // False when the zone database lacks the zone.
    static bool zoneUse(const std::string& zone) {
        if (zone != "UTC" && !std::filesystem::exists("/usr/share/zoneinfo/" + zone)) {
            return false;
        }
        setenv("TZ", zone.c_str(), 1);
        return true;
    }

private:
    std::optional<std::string> previous_;
};

TEST_F(OvDateTimeZone, StandardBiasAndDaylightSaving) {
    struct Case {
        const char* zone;
        std::time_t moment;
        std::int32_t biasMinutes;
        bool daylightSaving;
    } cases[] = {
        {"UTC", january2024, 0, false},
        {"Europe/Moscow", january2024, -180, false},
        {"Europe/Moscow", july2024, -180, false},
        // Moscow kept UTC+4 all year from 2011 to 2014.
        {"Europe/Moscow", january2012, -240, false},
        // The zone database counts Irish winter as the offset from standard time.
        {"Europe/Dublin", january2024, 0, false},
        {"Europe/Dublin", july2024, 0, true},
        {"Europe/Berlin", january2024, -60, false},
        {"Europe/Berlin", july2024, -60, true},
        {"America/New_York", january2024, 300, false},
        {"America/New_York", july2024, 300, true},
        {"Australia/Sydney", january2024, -600, true},
        {"Australia/Sydney", july2024, -600, false},
        {"Asia/Kolkata", july2024, -330, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << ' ' << c.moment);
        if (!zoneUse(c.zone)) {
            GTEST_SKIP() << "zone database lacks " << c.zone;
        }
        const OvLocalTime::Zone zone = OvLocalTime::zoneAt(c.moment);
        EXPECT_EQ(zone.biasMinutes, c.biasMinutes);
        EXPECT_EQ(zone.daylightSaving, c.daylightSaving);
    }
}

TEST_F(OvDateTimeZone, BiasAsASpanAndTheDaylightSavingStateNow) {
    struct Case {
        const char* zone;
        std::int64_t bias;
        const char16_t* text;
    } cases[] = {
        {"UTC", 0, u"00:00"},
        {"Europe/Moscow", -3 * 3600000LL, u"-03:00"},
        {"Asia/Kolkata", -(5 * 3600000LL + 30 * 60000), u"-05:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        if (!zoneUse(c.zone)) {
            GTEST_SKIP() << "zone database lacks " << c.zone;
        }
        const OvVariant bias = OvDateTime::bias();
        EXPECT_EQ(spanValueOf(bias), c.bias);
        EXPECT_EQ(heldAs<OvTimeSpan>(bias)->formatStr(u"%H:%M"), c.text);
        EXPECT_FALSE(OvDateTime::isDstActive());
    }
}

TEST_F(OvDateTimeZone, LocalClockFollowsTheZone) {
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(zoneUse("UTC"));
    const ovDT utc = OvDateTime().valueGet();
    ASSERT_TRUE(zoneUse("Asia/Kolkata") || zoneUse("Europe/Moscow"));
    const std::int64_t offset = -OvLocalTime::zoneNow().biasMinutes * 60000LL;
    const ovDT local = OvDateTime::valueFromVariant(OvVariant(OvDateTime::now()));
    const std::time_t after = std::time(nullptr);

    EXPECT_GE(utc, (before - 946684800) * 1000);
    EXPECT_LT(utc, (after + 1 - 946684800) * 1000);
    EXPECT_GE(local - offset, utc);
    EXPECT_LT(local - offset - utc, (after - before + 1) * 1000);
}

TEST_F(OvDateTimeZone, AMomentWithoutLocalTimeIsAnOsError) {
    ASSERT_TRUE(zoneUse("UTC"));
    const OvException failure =
        ovThrownBy([] { OvLocalTime::zoneAt(std::numeric_limits<std::time_t>::max()); });
    EXPECT_EQ(failure.facilityGet(), OvException::facilityOs);
    EXPECT_EQ(failure.codeGet(), static_cast<std::uint32_t>(EOVERFLOW));
    EXPECT_EQ(failure.messageGet().substr(0, 37), u"Could not get timezone information: '");
}

} // namespace
