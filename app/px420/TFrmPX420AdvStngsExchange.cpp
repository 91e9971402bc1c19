// The advanced settings' exchange with the settings record: loading a record into the
// controls, reading one back (or refusing what the instrument cannot take), and keeping the
// threshold in the unit chosen.

#include "app/px420/TFrmPX420AdvStngs.h"

#include "app/data/valuetexts/activityNumberText.h"
#include "app/px420/px420ThresholdText.h"
#include "app/px420/px420UnitLists.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"

#include <QCheckBox>
#include <QScopedValueRollback>

#include <optional>

namespace {

// The instrument keeps each time-out in one byte.
constexpr ovU32 secondsHighest = 255;

QString secondsText(ovU32 value) {
    return ui::qt(OvString::fromULong(value, 10, OvLocale::defaultGet()));
}

// The seconds of a field that takes digits alone; none above what the instrument keeps.
std::optional<ovU32> secondsRead(const ui::Edit& field) {
    const ovU32 seconds = OvString::toULong(ui::ov(field.textGet()), 10, OvLocale::defaultGet());
    return seconds <= secondsHighest ? std::optional<ovU32>(seconds) : std::nullopt;
}

bool itemChosen(const ui::ComboBox& list) {
    return list.itemIndexGet() >= 0 && list.itemIndexGet() < list.countGet();
}

void emptyFill(ui::Edit& field, const QString& text) {
    if (field.textGet().isEmpty()) {
        field.textSet(text);
    }
}

} // namespace

void TFrmPX420AdvStngs::settingsLoad(const px420DeviceSettings& settings) {
    // The threshold is written in the record's unit below: the old text is not converted, so
    // nothing it holds can stop the load half way.
    const QScopedValueRollback<bool> noConversion(unitChangeConverts_, false);
    cbStngsLcdTmoIsZero_->setChecked(settings.backlightAlwaysOn);
    txtStngsLcdTmoVal_->textSet(secondsText(settings.backlightTimeout));
    lstUnitsRad_->itemIndexSet(settings.bqUnit ? px420BecquerelItem : px420PicocurieItem);
    txtThldAirVal_->textSet(ui::qt(activityNumberFormat(settings.threshold1Get())));
    lstUnitsTemp_->itemIndexSet(settings.celsius ? px420CelsiusItem : px420FahrenheitItem);
    txtScreensTmo_->textSet(secondsText(settings.screenTimeout));
    for (std::size_t index = 0; index < screenCount; ++index) {
        cbShowScreens_[index]->setChecked(settings.screens[index].asBool());
    }
    emptyEditsFill();
}

px420DeviceSettings TFrmPX420AdvStngs::settingsSave() {
    settingsReading reading = settingsRead();
    if (!reading.refusal.empty()) {
        OvException::Throw(u"%s", reading.refusal);
    }
    return std::move(reading.settings);
}

TFrmPX420AdvStngs::settingsReading TFrmPX420AdvStngs::settingsRead() {
    settingsReading reading;
    px420DeviceSettings& settings = reading.settings;
    // The fields the dialog does not show keep values the instrument can take.
    settings.defaultsSet();
    emptyEditsFill();
    if (!itemChosen(*lstUnitsRad_) || !itemChosen(*lstUnitsTemp_)) {
        reading.refusal = OvStringI18n::instanceGet().translationGet(
            u"Choose a radon unit and a temperature unit.");
        return reading;
    }
    settings.bqUnit = lstUnitsRad_->itemIndexGet() == px420BecquerelItem;
    settings.celsius = lstUnitsTemp_->itemIndexGet() == px420CelsiusItem;
    const std::optional<double> threshold = px420ThresholdRead(ui::ov(txtThldAirVal_->textGet()));
    if (!threshold || !px420ThresholdInRange(*threshold, settings.isCurieUnit())) {
        reading.refusal = px420ThresholdRefusal(settings.isCurieUnit());
        return reading;
    }
    // Taken in the unit just chosen.
    settings.threshold1Set(static_cast<float>(*threshold));
    settings.backlightAlwaysOn = cbStngsLcdTmoIsZero_->isChecked();
    const std::optional<ovU32> backlightTimeout = secondsRead(*txtStngsLcdTmoVal_);
    const std::optional<ovU32> screenTimeout = secondsRead(*txtScreensTmo_);
    if (!backlightTimeout || !screenTimeout) {
        reading.refusal = OvStringI18n::instanceGet().translationGet(
            u"Enter each timeout in seconds, from 0 to 255.");
        return reading;
    }
    settings.backlightTimeout = *backlightTimeout;
    settings.screenTimeout = *screenTimeout;
    for (std::size_t index = 0; index < screenCount; ++index) {
        settings.screens[index] = OvVariant(cbShowScreens_[index]->isChecked());
    }
    return reading;
}

void TFrmPX420AdvStngs::emptyEditsFill() {
    emptyFill(*txtStngsLcdTmoVal_, QStringLiteral("1"));
    emptyFill(*txtScreensTmo_, QStringLiteral("1"));
    emptyFill(*txtThldAirVal_, QStringLiteral("100"));
}

void TFrmPX420AdvStngs::lstUnitsRad_Change() {
    const int index = lstUnitsRad_->itemIndexGet();
    if (index < 0) {
        return;
    }
    thresholdUnitShow(index != px420BecquerelItem);
}

void TFrmPX420AdvStngs::thresholdUnitShow(bool curie) {
    if (unitChangeConverts_) {
        emptyEditsFill();
        // The text still stands in the unit chosen before.
        const std::optional<double> typed = px420ThresholdRead(ui::ov(txtThldAirVal_->textGet()));
        if (!typed) {
            {
                const QScopedValueRollback<bool> noConversion(unitChangeConverts_, false);
                lstUnitsRad_->itemIndexSet(curie ? px420BecquerelItem : px420PicocurieItem);
            }
            refusalShow(px420ThresholdRefusal(!curie));
            return;
        }
        txtThldAirVal_->textSet(ui::qt(px420ThresholdConvert(*typed, curie)));
    }
    txtThldUnitsAir_->textSet(ui::qt(activityUnitText(curie, activityValue::airSample)));
}

void TFrmPX420AdvStngs::cbStngsLcdTmoIsZero_Change() {
    layStngsLcdTmoVal_->setEnabled(!cbStngsLcdTmoIsZero_->isChecked());
}

void TFrmPX420AdvStngs::btnRestoreDefaults_Click() {
    px420DeviceSettings defaults;
    defaults.defaultsSet();
    settingsLoad(defaults);
}

void TFrmPX420AdvStngs::btnApply_Click() {
    const settingsReading reading = settingsRead();
    if (!reading.refusal.empty()) {
        refusalShow(reading.refusal);
        return;
    }
    modalResultSet(ui::mrOk);
}

void TFrmPX420AdvStngs::refusalShow(const OvString& message) {
    ui::messageBox(ui::qt(message), ovUiTranslated(u"Advanced Settings"), ui::BoxButtons::ok,
                   ui::BoxIcon::warning, ui::idOk);
}
