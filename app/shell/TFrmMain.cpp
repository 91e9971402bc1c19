#include "app/shell/TFrmMain.h"

#include "app/data/services/appFolders.h"
#include "app/shell/TDmMain.h"
#include "app/shell/programIdentity.h"
#include "framework/core/OvLocale.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"

#include <QCloseEvent>
#include <QCoreApplication>

TFrmMain* FrmMain = nullptr;

namespace {

constexpr const char16_t* appEvtCategory = u"appEvt";

// The feed last handed to the updater, for the whole run.
OvString& lastFeedUrl() {
    static OvString url;
    return url;
}

} // namespace

TFrmMain::Handler::Handler(TFrmMain& window) : OvEventSubscriber(appEvtCategory, 1000), window(window) {}

void TFrmMain::Handler::notify(const OvEventIntfPtr& event) {
    if (OvString::compare(event->categoryGet(), appEvtCategory, false, OvLocale::defaultGet()) == 0 && event->idGet() == 0) {
        window.close();
        event->consume();
    }
}

TFrmMain::TFrmMain(QObject* owner)
    : handler_(*this), i18nClient_(this, nullptr),
      autoUpdater_(programIdentity::updateCompany, programIdentity::title, programIdentity::version) {
    ui::own(owner, this);
    setObjectName(QStringLiteral("FrmMain"));
    captionSet(ui::qt(programIdentity::title));
    resize(1024, 700);
    settingsPath_ = userDataXmlPathGet(u"appSettings");
    settingsLoad();
}

TFrmMain::~TFrmMain() {
    if (FrmMain == this) {
        FrmMain = nullptr;
    }
}

bool TFrmMain::commandLineFileOpen() {
    return false;
}

void TFrmMain::appUpdateFeedSet() {
    const OvString url = OvString::format(OvLocale::defaultGet(), u"%s/%s/updcast-%s.xml", DmMain->feedBaseUrlGet(),
                                          u"x32", OvStringI18n::languageCodeGet(OvI18nManager::localeGet()));
    if (url == lastFeedUrl()) {
        return;
    }
    lastFeedUrl() = url;
    autoUpdater_.appcastUrlSet(url);
}

void TFrmMain::appUpdaterStart() {
    if (updaterStarted_) {
        return;
    }
    appUpdateFeedSet();
    if (autoUpdater_.automaticCheckGet()) {
        autoUpdater_.updateCheck(false);
    }
    updaterStarted_ = true;
}

void TFrmMain::closeEventPost() {
    OvEventDispatcher::eventPost(appEvtCategory, 0, OvVariant::nullGet());
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (settingsStream_) {
        settingsSave();
        // The stream writes its file as it goes.
        settingsStream_ = OvStreamIntfPtr();
    }
    ui::Form::closeEvent(event);
}
