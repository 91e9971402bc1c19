// The staged start-up: one step per "appInit" event, so that the main loop runs between
// steps (the splash paints, the finder's events arrive), and the catalogue check.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/shell/programIdentity.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvText.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventIntf.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"
#include "platform/uicore/OvGuardedCall.h"

#include <QCoreApplication>

namespace {

constexpr const char16_t* appInitCategory = u"appInit";
constexpr const char16_t* verifiedLocale = u"ru_RU";
constexpr const char16_t* verificationText = ovText(u"Locale verification");

enum startupStep : std::uint32_t { splash, mainWindow, commandLineFile, deviceSearch, appUpdate, deviceChoice, last };

void stepPost(std::uint32_t step) {
    OvEventDispatcher::eventPost(appInitCategory, step, OvVariant::nullGet());
}

} // namespace

void TDmMain::Handler::notify(const OvEventIntfPtr& event) {
    if (OvString::compare(event->categoryGet(), appInitCategory, false, OvLocale::defaultGet()) != 0) {
        return;
    }
    event->consume();
    owner.startupStepRun(event->idGet());
}

void TDmMain::startupStepRun(std::uint32_t step) {
    bool goOn = false;
    // A step that throws is told in an error box by the guarded call; without its event no
    // later step would run, so the start goes on unless there is no main window to go on with.
    if (!ovGuardedCall([&] { goOn = startupStepDo(step); })) {
        goOn = step < mainWindow || mainWindow_ != nullptr;
        if (!goOn) {
            startupAbandon();
        }
    }
    if (goOn) {
        stepPost(step + 1);
    }
}

bool TDmMain::startupStepDo(std::uint32_t step) {
    switch (step) {
    case splash:
        startLogoRelease();
        startLogo = new TFrmStartLogo(this);
        startLogo->splashShow();
        return true;
    case mainWindow:
        return mainWindowStep();
    case commandLineFile:
        fileOpenedAtStart = mainWindow_->commandLineFileOpen();
        return true;
    case deviceSearch:
        if (!fileOpenedAtStart) {
            mainWindow_->deviceSelectCreate();
        }
        return true;
    case appUpdate:
        mainWindow_->appUpdaterStart();
        return true;
    case deviceChoice:
        if (fileOpenedAtStart) {
            finish();
            return false;
        }
        deviceSelectStep();
        return true;
    case last:
        finish();
        return false;
    default:
        return false;
    }
}

void TDmMain::startupAbandon() {
    startLogoRelease();
    QCoreApplication::quit();
}

bool TDmMain::mainWindowStep() {
    if (mainWindowCreate_) {
        mainWindow_ = mainWindowCreate_(*this);
    } else {
        auto* window = new TFrmMain(this);
        FrmMain = window;
        mainWindow_ = window;
        if (ui::Application* application = ui::Application::instanceGet()) {
            application->mainFormSet(window);
        }
    }
    if (localeVerify()) {
        return true;
    }
    localeErrorShow();
    return false;
}

void TDmMain::deviceSelectStep() {
    if (mainWindow_->deviceSearchWait() != 1) {
        // The splash goes before any dialog can come up.
        startLogoRelease();
    }
    deviceOpenedAtStart = mainWindow_->deviceSelectRun();
}

void TDmMain::finish() {
    startLogoRelease();
    if (deviceOpenedAtStart || fileOpenedAtStart) {
        mainWindow_->windowShow();
    } else {
        mainWindow_->closeEventPost();
    }
}

bool TDmMain::localeVerify() {
    bool available = false;
    for (const OvString& locale : OvI18nManager::availableLocalesGet()) {
        if (locale == verifiedLocale) {
            available = true;
            break;
        }
    }
    if (!available) {
        return false;
    }
    const OvString saved = OvI18nManager::localeGet();
    const bool switched = !(saved == verifiedLocale);
    if (switched) {
        i18nManager->localeSet(verifiedLocale);
    }
    const OvString translation = OvStringI18n::instanceGet().translationGet(verificationText);
    const bool verified = !translation.empty() && !(translation == verificationText);
    if (switched) {
        i18nManager->localeSet(saved);
    }
    return verified;
}

void TDmMain::localeErrorShow() {
    // None of these texts goes through the catalogues: they have just failed.
    const OvString message = OvString::format(
        OvLocale::defaultGet(), u"%s\r\n%s %s v.%s %s", u"Application cannot be started.", u"Please try to reinstall",
        programIdentity::title, programIdentity::version, u"or contact customer service.");
    ui::messageBox(ui::qt(message), QStringLiteral("Locale error"), ui::BoxButtons::ok, ui::BoxIcon::error, ui::idOk);
    mainWindow_->closeEventPost();
}
