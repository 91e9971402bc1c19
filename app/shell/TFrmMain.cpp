#include "app/shell/TFrmMain.h"

#include "app/data/services/appFolders.h"
#include "app/shell/TFrmChartColorEditor.h"
#include "app/shell/hintManager.h"
#include "app/shell/programIdentity.h"
#include "framework/gui/widgets/OvCatalogueTranslator.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/core/OvLocale.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/UiString.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QTimer>
#include <QCoreApplication>

#include <link.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

TFrmMain* FrmMain = nullptr;

namespace {

constexpr const char16_t* appEvtCategory = u"appEvt";

// The software renderer under which the screens' silent firmware checks are held back.
constexpr const char* blockingModule = "d3d10warp.dll";

int moduleNameMatch(dl_phdr_info* info, size_t, void*) {
    const char* path = info->dlpi_name;
    if (path == nullptr) {
        return 0;
    }
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash != nullptr ? slash + 1 : path, blockingModule) == 0 ? 1 : 0;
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
    : arguments_(QCoreApplication::arguments()), handler_(*this), i18nClient_(this, nullptr) {
    ui::own(owner, this);
    formBuild();
    // Where it opens until the settings say otherwise.
    OvCoreGuiUtilities::formCenter(*this);
    settingsPath_ = userDataXmlPathGet(u"appSettings");
    captionSet(ui::qt(programIdentity::title));
    minWidth_ = width();
    baseWidth_ = width();
    minHeight_ = height();
    minimumsApply(screenAreaGet());
    hintManagerCreate();
    autoUpdater_ = std::make_unique<OvAutoUpdater>(programIdentity::updateCompany, programIdentity::title,
                                                   programIdentity::version);
    autoUpdater_->automaticCheckSet(true);
    // Its notices stay above this window and wait for it: none comes beside the splash.
    autoUpdater_->ownerSet(this);
    // The update library looks its notices' texts up through Qt under "appupdate".
    QCoreApplication::installTranslator(new OvCatalogueTranslator("appupdate", this));
    settingsLoad();
    hintsApply();
    // The close box pressed while a road's modal forms block the window: Qt drops the request,
    // which is a close put off like any other asked under a hold.
    connect(this, &ui::Form::closeBlocked, this, [this] { closeAsked_ = closeAsked_ || closeHolds_ > 0; });
    connect(this, &ui::Form::frameChanged, this, [this] { frameFollow(); });
}

TFrmMain::~TFrmMain() {
    // A window that goes without a close carried out (the user kept the readings of its
    // screen) still stops the screens' workers before the device link goes with the members.
    screensFree();
    if (FrmMain == this) {
        FrmMain = nullptr;
    }
}

void TFrmMain::hintManagerCreate() {
    hintManager_ = new hintManager(this);
    hintManager_->strokeGet().kindSet(ui::BrushKind::None);
    hintManager_->shadowGet().setEnabled(true);
    hintManager_->enabledSet(true);
    hintManager_->strokeGet().colorSet(Qt::transparent);
    hintManager_->fillGet().colorSet(Qt::white);
    hintManager_->opacitySet(0.9f);
    hintManager_->bodyAlignSet(Qt::AlignHCenter);
    hintManager_->titleFontGet().sizeSet(hintManager_->bodyFontGet().sizeGet() + 0.25);
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (closeHolds_ > 0) {
        closeAsked_ = true;
        event->ignore();
        return;
    }
    if (deviceScreen* screen = screenGet(); screen != nullptr && !screen->dropConfirm()) {
        event->ignore();
        return;
    }
    screensFree();
    deviceLink_.reset();
    delete hintManager_;
    hintManager_ = nullptr;
    if (settingsStream_) {
        settingsSave();
        // The stream writes its file as it goes; dropping it closes the file once.
        settingsStream_ = OvStreamIntfPtr();
    }
    autoUpdater_.reset();
    ui::Form::closeEvent(event);
}

TFrmMain::closeHold::closeHold() : window_(FrmMain) {
    if (window_ != nullptr) {
        ++window_->closeHolds_;
    }
}

TFrmMain::closeHold::~closeHold() {
    if (window_ == nullptr || --window_->closeHolds_ > 0 || !window_->closeAsked_) {
        return;
    }
    window_->closeAsked_ = false;
    // Posted: the holder is still on the stack.
    QTimer::singleShot(0, window_.data(), [window = window_.data()] { window->close(); });
}

void TFrmMain::screensFree() {
    // The screens stop their workers, which use the device link, before the link goes.
    delete frameTelmoOne_;
    frameTelmoOne_ = nullptr;
    delete framePX420_;
    framePX420_ = nullptr;
}

deviceScreen* TFrmMain::screenGet() const {
    return frameTelmoOne_ != nullptr ? frameTelmoOne_ : framePX420_;
}

void TFrmMain::windowShow() {
    show();
    // A window told while the program started, shown before this one, stays in front rather
    // than under it, with or without a window manager.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != this && other->isVisible()) {
            other->raise();
        }
    }
}

void TFrmMain::closeEventPost() {
    OvEventDispatcher::eventPost(appEvtCategory, 0, OvVariant::nullGet());
}

void TFrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        activitySet(isActiveWindow());
    }
    ui::Form::changeEvent(event);
}

void TFrmMain::activitySet(bool active) {
    inactive_ = !active;
    hintsApply();
}

void TFrmMain::hintsEnabledSet(bool enabled) {
    hintsEnabled_ = enabled;
    hintsApply();
}

void TFrmMain::hintsSuppress(bool suppress) {
    hintsSuppressions_ += suppress ? 1 : -1;
    hintsApply();
}

bool TFrmMain::hintsShownGet() const {
    return hintsEnabled_ && !inactive_ && hintsSuppressions_ <= 0;
}

void TFrmMain::hintsApply() {
    if (hintManager_ != nullptr) {
        hintManager_->enabledSet(hintsShownGet());
    }
}

bool TFrmMain::chartColorEdit(const OvString& title, ovU32& colour) {
    TFrmChartColorEditor editor;
    editor.titleSet(title);
    editor.colorSet(colour);
    editor.fullSet(colorEditorFull_);
    hintsSuppress(true);
    const int result = editor.showModal();
    hintsSuppress(false);
    if (result == ui::mrOk) {
        colour = editor.colorGet();
    }
    colorEditorFull_ = editor.fullGet();
    return result == ui::mrOk;
}

bool TFrmMain::isFirmwareAutoCheckBlocked() const {
    if (!autoUpdater_ || !autoUpdaterStarted_) {
        return false;
    }
    return dl_iterate_phdr(moduleNameMatch, nullptr) != 0;
}

OvString manualsPathGet() {
    return programDataFolderGet() + u"manuals/";
}
