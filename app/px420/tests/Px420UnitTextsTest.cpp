// The unit names and symbols in English and Russian, looked up afresh on every call.

#include "app/px420/px420UnitTexts.h"
#include "app/px420/tests/AdvSettingsLanguageSupport.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct UnitTextCase {
    std::string name;
    OvString (*text)();
    const char* english;
    const char* russian;
};

void PrintTo(const UnitTextCase& c, std::ostream* os) {
    *os << c.name;
}

class Px420UnitTexts : public ::testing::TestWithParam<UnitTextCase> {};

TEST_P(Px420UnitTexts, EachCallAnswersInTheCurrentLanguage) {
    const UnitTextCase& c = GetParam();
    const QString english = ui::qt(c.text());
    QString russian;
    {
        const advtest::Language language(u"ru_RU");
        russian = ui::qt(c.text());
    }
    EXPECT_EQ(english, QString::fromUtf8(c.english));
    EXPECT_EQ(russian, QString::fromUtf8(c.russian));
    EXPECT_EQ(ui::qt(c.text()), english);
}

INSTANTIATE_TEST_SUITE_P(
    Units, Px420UnitTexts,
    ::testing::Values(UnitTextCase{"Seconds", secondsUnitText, "sec", "сек"},
                      UnitTextCase{"BecquerelName", becquerelNameText, "Becquerel", "Беккерель"},
                      UnitTextCase{"BecquerelSymbol", bqUnitText, "Bq", "Бк"},
                      UnitTextCase{"PicoName", picoNameText, "pico", "пико"},
                      UnitTextCase{"PicoSymbol", picoPrefixText, "p", "п"},
                      UnitTextCase{"CurieName", curieNameText, "Curie", "Кюри"},
                      UnitTextCase{"CurieSymbol", ciUnitText, "Ci", "Ки"},
                      UnitTextCase{"CelsiusName", celsiusNameText, "Celsius", "Цельсий"},
                      UnitTextCase{"FahrenheitName", fahrenheitNameText, "Fahrenheit",
                                   "Фаренгейт"}),
    uitest::caseName<UnitTextCase>);

} // namespace
