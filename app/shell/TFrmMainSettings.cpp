// The main window's settings file: its placement and the program-wide choices, read once
// while the window is built and written once when it closes. Sections and keys it does not
// know go back into the file as they were read.

#include "app/shell/TFrmMain.h"

#include "app/shell/TDmMain.h"
#include "app/shell/programIdentity.h"
#include "app/shell/settingsFileOpen.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamContextScope.h"

#include <optional>

namespace {

constexpr const char16_t* mainFormSection = u"MainForm";
constexpr const char16_t* genericSection = u"Generic";
constexpr const char16_t* variableSection = u"Variable";

// The key's value when the current section holds it.
std::optional<OvVariant> keyRead(const OvStreamIntfPtr& stream, const char16_t* key) {
    if (!stream->valueExists(key)) {
        return std::nullopt;
    }
    return stream->valueRead(key, OvVariant::nullGet());
}

} // namespace

void TFrmMain::settingsLoad() {
    settingsStream_ = settingsFileOpen(settingsPath_);
    OvCoreGuiUtilities::formGeometryRestore(*this, settingsStream_, mainFormSection);
    genericSettingsRead();
    variableSettingsRead();
}

void TFrmMain::genericSettingsRead() {
    OvStreamContextOpenExistingScope generic(settingsStream_, genericSection);
    if (!generic.opened) {
        return;
    }
    if (const auto locale = keyRead(settingsStream_, u"Loc")) {
        DmMain->i18nManager->localeSet(locale->asString());
    }
    if (const auto autoUpdate = keyRead(settingsStream_, u"AutoUpdt")) {
        autoUpdateRead_ = autoUpdate->asBool();
        autoUpdater_.automaticCheckSet(autoUpdateRead_);
    }
    if (const auto hints = keyRead(settingsStream_, u"Hints")) {
        hintsEnabled_ = hints->asBool();
    }
    if (const auto full = keyRead(settingsStream_, u"ColorEditorFull")) {
        colorEditorFull_ = full->asBool();
    }
    if (const auto format = keyRead(settingsStream_, u"DateFormat")) {
        dateFormat_ = format->asULong();
    }
    if (const auto format = keyRead(settingsStream_, u"TimeFormat")) {
        timeFormat_ = format->asULong();
    }
    if (const auto device = keyRead(settingsStream_, u"DefaultDevice")) {
        defaultDevice_ = device->asULong();
    }
}

void TFrmMain::variableSettingsRead() {
    OvStreamContextOpenExistingScope variable(settingsStream_, variableSection);
    if (!variable.opened) {
        return;
    }
    const auto version = keyRead(settingsStream_, u"Version");
    if (!version || !(version->asString() == programIdentity::version)) {
        return;
    }
    if (const auto samples = keyRead(settingsStream_, u"UseSamplesPath")) {
        useSamplesPath_ = samples->asBool();
    }
}

void TFrmMain::settingsSave() {
    OvCoreGuiUtilities::formGeometrySave(*this, settingsStream_, mainFormSection);
    {
        OvStreamContextOpenCreateScope generic(settingsStream_, genericSection);
        if (generic.opened) {
            settingsStream_->valueWrite(u"Loc", OvI18nManager::localeGet());
            // Without the update library the choice read is kept, never turned into "off".
            const bool autoUpdate = autoUpdater_.isActive() ? autoUpdater_.automaticCheckGet() : autoUpdateRead_;
            settingsStream_->valueWrite(u"AutoUpdt", OvVariant(autoUpdate));
            settingsStream_->valueWrite(u"Hints", OvVariant(hintsEnabled_));
            settingsStream_->valueWrite(u"ColorEditorFull", OvVariant(colorEditorFull_));
            settingsStream_->valueWrite(u"DateFormat", OvVariant(static_cast<std::int32_t>(dateFormat_)));
            settingsStream_->valueWrite(u"TimeFormat", OvVariant(static_cast<std::int32_t>(timeFormat_)));
            settingsStream_->valueWrite(u"DefaultDevice", OvVariant(defaultDevice_));
        }
    }
    OvStreamContextOpenCreateScope variable(settingsStream_, variableSection);
    if (variable.opened) {
        settingsStream_->valueWrite(u"Version", OvString(programIdentity::version));
        settingsStream_->valueWrite(u"UseSamplesPath", OvVariant(useSamplesPath_));
    }
}
