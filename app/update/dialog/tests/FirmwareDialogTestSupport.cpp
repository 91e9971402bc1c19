#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/update/dialog/TFrmFirmwareUpdtModal.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

namespace fwtest {

namespace {

void unscriptedFormFail(ui::Form& form) {
    ADD_FAILURE() << "Unscripted firmware form " << form.objectName().toStdString() << " \""
                  << form.captionGet().toStdString() << "\"";
    form.close();
}

// Every test program of the dialog starts with forms that fail unless a test scripts them.
class UnscriptedFormsFail : public ::testing::Environment {
public:
    void SetUp() override { firmwareFormScriptSet(unscriptedFormFail); }
    void TearDown() override { firmwareFormScriptSet({}); }
};

[[maybe_unused]] ::testing::Environment* const unscriptedFormsFail =
    ::testing::AddGlobalTestEnvironment(new UnscriptedFormsFail);

} // namespace

ScriptedForms::ScriptedForms(std::initializer_list<Step> steps) : steps_(steps) {
    firmwareFormScriptSet([this](ui::Form& form) {
        seen_.push_back({form.objectName(), form.captionGet(), form.isVisible()});
        if (steps_.empty()) {
            unscriptedFormFail(form);
            return;
        }
        const Step step = steps_.front();
        steps_.pop_front();
        step(form);
    });
}

ScriptedForms::~ScriptedForms() {
    firmwareFormScriptSet(unscriptedFormFail);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted firmware forms did not come up";
}

ScriptedForms::Step click(const char* button) {
    return [button](ui::Form& form) {
        auto* pressed = ui::find<ui::Button>(&form, QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        pressed->click();
    };
}

ScriptedForms::Step closeByTitleBar() {
    return [](ui::Form& form) { form.close(); };
}

DialogFixture::DialogFixture() {
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
}

DialogFixture::~DialogFixture() = default;

std::unique_ptr<TFrmFirmwareUpdt> DialogFixture::dialogMake(const char16_t* deviceName) {
    return std::make_unique<TFrmFirmwareUpdt>(nullptr, deviceName, module_.feedBaseUrlGet() + u"/px420/updtcast.xml",
                                              OvString(), OvString());
}

void checkEnd(const TFrmFirmwareUpdt& dialog) {
    EXPECT_TRUE(shelltest::deliveredUntil([&dialog] { return !dialog.checkRunningGet(); }))
        << "the check did not end";
    // An offer posted just before the check ended.
    shelltest::eventsDrain();
}

void checkFails(TFrmFirmwareUpdt& dialog, const char16_t* serial, const char16_t* version,
                const char16_t* languageCode, bool silent) {
    dialog.checkStart(serial, version, languageCode, silent);
    if (!silent) {
        EXPECT_TRUE(shelltest::unreachableFeedReportAnswer());
    }
    checkEnd(dialog);
}

Language::Language(TDmMain& module, const char16_t* locale) : module_(module) {
    module_.i18nManager->localeSet(locale);
}

Language::~Language() {
    module_.i18nManager->localeSet(u"en_GB");
}

void Language::entriesOnly(std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries) {
    module_.i18nManager->localeSet(u"en_GB");
    OvStringI18n::instanceGet().localeSet(u"es_ES");
    for (const auto& [key, translation] : entries) {
        OvStringI18n::instanceGet().entryAdd(key, translation, {}, u"firmwareDialogTest");
    }
    module_.i18nManager->localeSet(u"es_ES");
}

} // namespace fwtest
