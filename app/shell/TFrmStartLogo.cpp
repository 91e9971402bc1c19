#include "app/shell/TFrmStartLogo.h"

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/monotonicClock.h"
#include "app/shell/programIdentity.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SvgIconEngine.h"
#include "platform/ui/UiString.h"

#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <limits>

namespace {

} // namespace

TFrmStartLogo::TFrmStartLogo(QObject* owner) : i18nClient_(this, nullptr) {
    ui::own(owner, this);
    formBuild();
    bmVelnikLogo_->pictureSet(ui::svgIcon(QStringLiteral(":/pictures/splash/logo.svg")));
    txtAppNameVer_->setText(ui::qt(OvString(programIdentity::title) + u"  v " + programIdentity::version));
    btnClose_->setText(ovUiTranslated(u"Close"));
    btnClose_->onClick = [this] { btnClose_Click(); };
    i18nClient_.managerSet(DmMain->i18nManager, true);

    // The link shows the host and leads to it; it is handed to the desktop, never opened here.
    const QString host = ui::qt(DmMain->webSiteUrlGet());
    txtVelnikTorLink_->setTextFormat(Qt::RichText);
    txtVelnikTorLink_->setText(QStringLiteral("<a href=\"http://%1\">%1</a>").arg(host.toHtmlEscaped()));
    QObject::connect(txtVelnikTorLink_, &QLabel::linkActivated, this, [](const QString& link) { ui::Shell::open(link); });

    txtAbout_->setText(ovUiTranslated(u"Software designed by Velnik-Tor") + QStringLiteral("\n2016"));
    logoTimer_.onTimerSet([this] { close(); });
    connect(this, &ui::Form::closed, this, [this] { FormClose(); });
}

TFrmStartLogo::~TFrmStartLogo() {
    // Freed without a close (the next about box replaces it): the hints come back all the same.
    hintsGiveBack();
    i18nClient_.managerSet(nullptr, true);
}

void TFrmStartLogo::FormClose() {
    if (aboutMode_) {
        hintsGiveBack();
    }
    aboutMode_ = false;
    logoTimer_.enabledSet(false);
}

void TFrmStartLogo::hintsGiveBack() {
    if (hintsHeld_ && FrmMain != nullptr) {
        FrmMain->hintsSuppress(false);
    }
    hintsHeld_ = false;
}

void TFrmStartLogo::splashShow() {
    layAbout_->hide();
    layTxt_->hide();
    transparencySet(true);
    // The logo area takes what the hidden parts left, through both levels of layout.
    layout()->activate();
    rClaBgnd_->layout()->activate();
    const QRectF logoArea = ui::boundsGet(layBitmap_);
    ui::sizeSet(this, static_cast<float>(static_cast<int>(logoArea.width())), static_cast<float>(static_cast<int>(logoArea.height())));
    windowPositionSet(ui::WindowPosition::ScreenCenter);
    OvCoreGuiUtilities::formCenter(*this);
    show();
    shownAt_ = monotonicMillisecondsGet();
}

void TFrmStartLogo::aboutBoxShow() {
    rClaBgnd_->fillSet(Qt::white);
    rClaBgnd_->strokeSet(Qt::black, 1);
    // The user's hint choice stays as it is; the popups only keep off while the box is up.
    if (FrmMain != nullptr && !hintsHeld_) {
        FrmMain->hintsSuppress(true);
        hintsHeld_ = true;
    }
    easterEgg_.attach(*this);
    aboutMode_ = true;
    layAbout_->show();
    layTxt_->show();
    windowPositionSet(ui::WindowPosition::MainFormCenter);
    OvCoreGuiUtilities::formCenter(*this);
    show();
    shownAt_ = monotonicMillisecondsGet();
}

std::int32_t TFrmStartLogo::shownMillisecondsGet() const {
    if (shownAt_ == notShown) {
        return -1;
    }
    const std::int64_t elapsed = std::max<std::int64_t>(0, monotonicMillisecondsGet() - shownAt_);
    return static_cast<std::int32_t>(std::min<std::int64_t>(elapsed, std::numeric_limits<std::int32_t>::max()));
}

void TFrmStartLogo::btnClose_Click() {
    close();
}
