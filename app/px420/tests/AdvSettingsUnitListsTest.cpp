// The two unit lists: their items in list order, one each for an instrument of region group 0643;
// the index each list held carried across a refill; each piece of an item translated on its own,
// the degree signs never.

#include "app/px420/TFrmPX420AdvStngs.h"
#include "app/px420/px420UnitLists.h"
#include "app/px420/tests/AdvSettingsTestSupport.h"
#include "framework/gui/OvStringI18n.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const QStringList bothRadonUnits{QStringLiteral("Becquerel [Bq]"),
                                 QStringLiteral("picoCurie [pCi]")};
const QStringList bothTemperatureUnits{QString::fromUtf8("Celsius [\u00B0C]"),
                                       QString::fromUtf8("Fahrenheit [\u00B0F]")};

TEST(AdvSettingsUnitLists, ADialogOffersBothUnitsOfEachList) {
    advtest::AdvSettingsDialog view(false);
    EXPECT_EQ(view.list("lstUnitsRad_")->itemsGet(), bothRadonUnits);
    EXPECT_EQ(view.list("lstUnitsTemp_")->itemsGet(), bothTemperatureUnits);
}

TEST(AdvSettingsUnitLists, ARegion0643DialogOffersBecquerelAndCelsiusAlone) {
    advtest::AdvSettingsDialog view(true);
    EXPECT_EQ(view.list("lstUnitsRad_")->itemsGet(), QStringList{bothRadonUnits.front()});
    EXPECT_EQ(view.list("lstUnitsTemp_")->itemsGet(), QStringList{bothTemperatureUnits.front()});
    EXPECT_EQ(view.list("lstUnitsRad_")->itemIndexGet(), 0);
    EXPECT_EQ(view.list("lstUnitsTemp_")->itemIndexGet(), 0);
}

struct CarryCase {
    std::string name;
    bool isRegion0643;
    int radonBefore;
    int temperatureBefore;
    int radonAfter;
    int temperatureAfter;
};

void PrintTo(const CarryCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitListsCarry : public ::testing::TestWithParam<CarryCase> {};

TEST_P(UnitListsCarry, EachListKeepsItsOwnIndex) {
    const CarryCase& c = GetParam();
    ui::ComboBox radon;
    ui::ComboBox temperature;
    radon.itemIndexSet(c.radonBefore);
    temperature.itemIndexSet(c.temperatureBefore);
    px420UnitListsFill(radon, temperature, c.isRegion0643);
    EXPECT_EQ(radon.itemIndexGet(), c.radonAfter);
    EXPECT_EQ(temperature.itemIndexGet(), c.temperatureAfter);
}

INSTANTIATE_TEST_SUITE_P(Indexes, UnitListsCarry,
                         ::testing::Values(CarryCase{"NoneBecomesTheFirst", false, -1, -1, 0, 0},
                                           CarryCase{"SecondItemsStay", false, 1, 1, 1, 1},
                                           CarryCase{"ListsKeepTheirOwn", false, 1, 0, 1, 0},
                                           CarryCase{"OtherListsOwn", false, 0, 1, 0, 1},
                                           CarryCase{"Region0643TakesTheFirst", true, 1, 1, 0, 0}),
                         uitest::caseName<CarryCase>);

// A language without a catalogue, where a test's own entries stand alone.
class UnitListsTranslated : public ::testing::Test {
protected:
    UnitListsTranslated() {
        OvStringI18n::instanceGet().localeSet(u"en_GB");
        OvStringI18n::instanceGet().localeSet(u"es_ES");
    }
    ~UnitListsTranslated() override { OvStringI18n::instanceGet().localeSet(u"en_GB"); }

    static void entryAdd(const char16_t* source, const char16_t* translation) {
        OvStringI18n::instanceGet().entryAdd(source, translation, {}, u"unitListsTest");
    }
};

TEST_F(UnitListsTranslated, EachPieceIsLookedUpOnItsOwnAndTheDegreeSignsStay) {
    entryAdd(u"pico", u"Piko");
    entryAdd(u"Celsius", u"Grad Celsius");
    ui::ComboBox radon;
    ui::ComboBox temperature;
    px420UnitListsFill(radon, temperature, false);
    EXPECT_EQ(radon.itemGet(1), QStringLiteral("PikoCurie [pCi]"));
    EXPECT_EQ(temperature.itemGet(0), QString::fromUtf8("Grad Celsius [\u00B0C]"));
    EXPECT_EQ(temperature.itemGet(1), bothTemperatureUnits.back());
}

} // namespace
