#include "app/px420/px420UnitLists.h"

#include "app/px420/px420UnitTexts.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiString.h"

#include <algorithm>

namespace {

// The degree signs are fixed texts of two characters, never translated.
constexpr const char16_t* degreesCelsius = u"\u00B0C";
constexpr const char16_t* degreesFahrenheit = u"\u00B0F";

// "Name [symbol]": one blank, before the bracket.
QString unitItem(const OvString& name, const OvString& symbol) {
    return ui::qt(OvString::format(OvLocale::defaultGet(), u"%s [%s]", name, symbol));
}

QString picocurieItem() {
    return ui::qt(OvString::format(OvLocale::defaultGet(), u"%s%s [%s%s]", picoNameText(),
                                   curieNameText(), picoPrefixText(), ciUnitText()));
}

} // namespace

void px420UnitListsFill(ui::ComboBox& radonUnits, ui::ComboBox& temperatureUnits,
                        bool isRegion0643) {
    // Both read before either list changes.
    const int radonChosen = isRegion0643 ? 0 : std::max(radonUnits.itemIndexGet(), 0);
    const int temperatureChosen = isRegion0643 ? 0 : std::max(temperatureUnits.itemIndexGet(), 0);

    radonUnits.itemsClear();
    radonUnits.itemAdd(unitItem(becquerelNameText(), bqUnitText()));
    if (!isRegion0643) {
        radonUnits.itemAdd(picocurieItem());
    }
    radonUnits.itemIndexSet(radonChosen);

    temperatureUnits.itemsClear();
    temperatureUnits.itemAdd(unitItem(celsiusNameText(), degreesCelsius));
    if (!isRegion0643) {
        temperatureUnits.itemAdd(unitItem(fahrenheitNameText(), degreesFahrenheit));
    }
    temperatureUnits.itemIndexSet(temperatureChosen);
}
