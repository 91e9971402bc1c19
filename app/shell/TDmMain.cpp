#include "app/shell/TDmMain.h"

#include "app/data/services/appFolders.h"
#include "app/data/services/systemLanguage.h"
#include "app/shell/TFrmCostumerService.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/shell/namedMutex.h"
#include "app/shell/programIdentity.h"
#include "app/shell/shellAddresses.h"
#include "framework/codecs/OvAppLog.h"
#include "framework/core/OvLocale.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Form.h"
#include "platform/uicore/OvMainThread.h"

#include <QPointer>

#include <chrono>

TDmMain* DmMain = nullptr;

namespace {

constexpr const char16_t* appInitCategory = u"appInit";
constexpr const char16_t* mutexName = u"VELNIK-TOR_TelmoLab";
constexpr const char16_t* nativeLocale = u"en_GB";

} // namespace

TDmMain::Handler::Handler(TDmMain& owner) : OvEventSubscriber(appInitCategory, 1000), owner(owner) {}

TDmMain::TDmMain(QObject* owner, mainWindowFactory mainWindowCreate)
    : ui::DataModule(owner), handler(*this), mainWindowCreate_(std::move(mainWindowCreate)),
      feedBaseUrl_(shellAddresses::feedBase) {
    setObjectName(QStringLiteral("DmMain"));
    evtTicker_.start();
    DmMain = this;
    namedMutexCreate(mutexName);
    translationsSetup();
    OvEventDispatcher::eventPost(appInitCategory, 0, OvVariant::nullGet());
}

TDmMain::~TDmMain() {
    startLogoRelease();
    delete i18nManager;
    i18nManager = nullptr;
    evtTicker_.stop();
    if (DmMain == this) {
        DmMain = nullptr;
    }
}

void TDmMain::translationsSetup() {
    i18nManager = new OvI18nManager(this, programIdentity::shortName);
    i18nManager->translatablePropertiesSet(&ui::Form::staticMetaObject, u"Caption", false);
    i18nManager->componentTranslate(nullptr, true, false);
    OvI18nManager::translationSearchPathsSet({programDataFolderGet() + u"locale"});
    OvI18nManager::defaultLocaleSet(nativeLocale);
    i18nManager->localeSet(systemLanguageGet());
}

OvString TDmMain::feedBaseUrlGet() const {
    return feedBaseUrl_;
}

void TDmMain::feedBaseUrlSet(const OvString& url) {
    // The feed documents are fetched over the web only: no files, no other schemes.
    for (const char16_t* scheme : {u"http://", u"https://"}) {
        const OvString prefix(scheme);
        if (url.length() > prefix.length() &&
            OvString::compare(url.substr(0, prefix.length()), prefix, true, OvLocale::defaultGet()) == 0) {
            feedBaseUrl_ = url;
            return;
        }
    }
    appLogPost(1, u"The feed base is not an http or https address: ignored", OvVariant(url));
}

OvString TDmMain::banListUrlGet() const {
    return feedBaseUrlGet() + u"/banlist.xml";
}

OvString TDmMain::forcedUpdateUrlGet() const {
    return feedBaseUrlGet() + u"/forcedUpdate.xml";
}

OvString TDmMain::webSiteUrlGet() const {
    const OvString locale = OvI18nManager::localeGet();
    const bool russian = locale.length() >= 2 && locale.substr(0, 2) == OvString(u"ru");
    return russian ? shellAddresses::webSiteRu : shellAddresses::webSite;
}

OvString TDmMain::samplesPathGet() const {
    return programDataFolderGet() + u"samples";
}

void TDmMain::aboutShow() {
    startLogoRelease();
    startLogo = new TFrmStartLogo(this);
    startLogo->aboutBoxShow();
}

void TDmMain::customerServiceShow() {
    // Guarded: this module, its owner, frees it first when the program ends during the loop.
    const QPointer<TFrmCostumerService> dialog = new TFrmCostumerService(this);
    dialog->showModal();
    delete dialog;
}

void TDmMain::startLogoRelease() {
    if (startLogo == nullptr) {
        return;
    }
    // A form that was never shown has nothing to keep up. The wait serves the workers' calls
    // but no events, and is bounded by what is left of the minimum.
    const std::int32_t shown = startLogo->shownMillisecondsGet();
    if (shown >= 0 && shown < logoMinimumMilliseconds) {
        const auto left = std::chrono::milliseconds(logoMinimumMilliseconds - shown);
        OvMainThread::waitServing([this] { return startLogo->shownMillisecondsGet() >= logoMinimumMilliseconds; },
                                  left + std::chrono::milliseconds(100));
    }
    delete startLogo;
    startLogo = nullptr;
}
