// The main window's settings file: its placement and the program-wide choices, read once
// while the window is built and written once when it closes. Sections and keys it does not
// know go back into the file as they were read.

#include "app/shell/TFrmMain.h"

#include "app/shell/TDmMain.h"
#include "app/shell/programIdentity.h"
#include "app/shell/settingsFileOpen.h"
#include "app/shell/settingsValueRead.h"
#include "framework/codecs/OvAppLog.h"
#include "framework/core/Exception.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamContextScope.h"

#include <optional>

namespace {

constexpr const char16_t* mainFormSection = u"MainForm";
constexpr const char16_t* genericSection = u"Generic";
constexpr const char16_t* variableSection = u"Variable";

// A number above the highest that any menu offers is not taken either.
std::optional<std::uint32_t> choiceRead(const OvStreamIntfPtr& stream, const char16_t* key, std::uint32_t highest) {
    const std::optional<std::uint32_t> choice = settingsULongRead(stream, key);
    return choice && *choice <= highest ? choice : std::nullopt;
}

} // namespace

void TFrmMain::settingsLoad() {
    settingsStream_ = settingsFileOpen(settingsPath_);
    const QRect designed = geometry();
    try {
        OvCoreGuiUtilities::formGeometryRestore(*this, settingsStream_, mainFormSection);
    } catch (const Exception& failure) {
        // A placement that does not read keeps the designed one; the close writes a sound one.
        appLogPost(1, failure.Message(), OvVariant(mainFormSection));
    }
    placedByTheProgram_ = placedByTheProgram_ && geometry() == designed;
    genericSettingsRead();
    variableSettingsRead();
}

void TFrmMain::genericSettingsRead() {
    OvStreamContextOpenExistingScope generic(settingsStream_, genericSection);
    if (!generic.opened) {
        return;
    }
    const auto locale = settingsStringRead(settingsStream_, u"Loc");
    if (locale) {
        DmMain->i18nManager->localeSet(*locale);
    }
    if (const auto autoUpdate = settingsBoolRead(settingsStream_, u"AutoUpdt")) {
        autoUpdateRead_ = *autoUpdate;
        autoUpdater_->automaticCheckSet(autoUpdateRead_);
    }
    // Before any screen is built: their firmware dialogs take their feed addresses once.
    if (const auto feedBase = settingsStringRead(settingsStream_, u"FeedBase")) {
        DmMain->feedBaseUrlSet(*feedBase);
    }
    hintsEnabled_ = settingsBoolRead(settingsStream_, u"Hints").value_or(hintsEnabled_);
    colorEditorFull_ = settingsBoolRead(settingsStream_, u"ColorEditorFull").value_or(colorEditorFull_);
    dateFormat_ = choiceRead(settingsStream_, u"DateFormat", 2).value_or(dateFormat_);
    timeFormat_ = choiceRead(settingsStream_, u"TimeFormat", 1).value_or(timeFormat_);
    defaultDevice_ = choiceRead(settingsStream_, u"DefaultDevice", 1).value_or(defaultDevice_);
}

void TFrmMain::variableSettingsRead() {
    OvStreamContextOpenExistingScope variable(settingsStream_, variableSection);
    if (!variable.opened) {
        return;
    }
    const auto version = settingsStringRead(settingsStream_, u"Version");
    if (!version || !(*version == programIdentity::version)) {
        return;
    }
    useSamplesPath_ = settingsBoolRead(settingsStream_, u"UseSamplesPath").value_or(useSamplesPath_);
}

void TFrmMain::settingsSave() {
    OvCoreGuiUtilities::formGeometrySave(*this, settingsStream_, mainFormSection);
    {
        OvStreamContextOpenCreateScope generic(settingsStream_, genericSection);
        if (generic.opened) {
            settingsStream_->valueWrite(u"Loc", OvI18nManager::localeGet());
            // Without the update library the choice read is kept, never turned into "off".
            const bool autoUpdate = autoUpdater_->isActive() ? autoUpdater_->automaticCheckGet() : autoUpdateRead_;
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
