#include "app/data/valuetexts/humidityText.h"
#include "app/data/valuetexts/temperatureValue.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(TemperatureValueTest, ANewValueIsZeroCelsiusShownInCelsius) {
    const temperatureValue value;
    EXPECT_DOUBLE_EQ(value.fahrenheit, 32.0);
    EXPECT_EQ(value.textWithUnit(), u"0.0 \u00B0C");
}

struct temperatureCase {
    double celsius;
    bool fahrenheit;
    const char16_t* text;
    const char16_t* textWithUnit;
};

class TemperatureTextTest : public ::testing::TestWithParam<temperatureCase> {};

TEST_P(TemperatureTextTest, ShowsOneDecimalInTheChosenScale) {
    const temperatureCase& c = GetParam();
    temperatureValue value;
    value.celsiusSet(c.celsius);
    value.fahrenheitSet(c.fahrenheit);
    EXPECT_EQ(value.text(), c.text);
    EXPECT_EQ(value.textWithUnit(), c.textWithUnit);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, TemperatureTextTest,
                         ::testing::Values(temperatureCase{21.5, false, u"21.5", u"21.5 \u00B0C"},
                                           temperatureCase{21.5, true, u"70.7", u"70.7 \u00B0F"},
                                           temperatureCase{-40.0, true, u"-40.0", u"-40.0 \u00B0F"},
                                           temperatureCase{-5.0, false, u"-5.0", u"-5.0 \u00B0C"}),
                         [](const auto& info) {
                             return ovTestNumberName(info.param.celsius) +
                                    (info.param.fahrenheit ? "CelsiusInFahrenheit" : "Celsius");
                         });

struct humidityCase {
    double percent;
    const char16_t* text;
};

class HumidityTextTest : public ::testing::TestWithParam<humidityCase> {};

TEST_P(HumidityTextTest, HoldsThePercentageTo0Through100) {
    const humidityCase& c = GetParam();
    EXPECT_EQ(humidityText(c.percent), c.text);
    EXPECT_EQ(humidityTextWithUnit(c.percent), OvString(c.text) + u" %");
}

INSTANTIATE_TEST_SUITE_P(Humidities, HumidityTextTest,
                         ::testing::Values(humidityCase{45.4, u"45"}, humidityCase{0.0, u"0"},
                                           humidityCase{-3.0, u"0"}, humidityCase{99.7, u"100"},
                                           humidityCase{120.0, u"100"}),
                         [](const auto& info) {
                             return "Percent" + ovTestNumberName(info.param.percent);
                         });

} // namespace
