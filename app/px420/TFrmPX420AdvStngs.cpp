#include "app/px420/TFrmPX420AdvStngs.h"

#include "app/px420/px420DisplayScreens.h"
#include "app/px420/px420UnitLists.h"
#include "app/px420/px420UnitTexts.h"
#include "app/shell/TDmResources.h"
#include "app/shell/captionFit.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Button.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiString.h"

#include <QCheckBox>
#include <QLabel>

#include <initializer_list>

namespace {

QIcon menuPicture(const char* name) {
    return DmResources != nullptr ? DmResources->imgMenu_->find(QString::fromLatin1(name))
                                  : QIcon();
}

} // namespace

TFrmPX420AdvStngs::TFrmPX420AdvStngs(QObject* owner, bool isRegion0643)
    : isRegion0643_(isRegion0643) {
    if (owner != nullptr) {
        ui::own(owner, this);
    }
    formBuild();
    textsUpdate();
    unitListsFill();
    screenEventsBind();
    screenPreviewClear();
    OvCoreGuiUtilities::formCenter(*this);
}

TFrmPX420AdvStngs::~TFrmPX420AdvStngs() = default;

void TFrmPX420AdvStngs::textsUpdate() {
    captionSet(ovUiTranslated(u"Advanced Settings"));
    lblAdvStngsUnits_->setText(ovUiTranslated(u"Units"));
    lblAdvStngsScreens_->setText(ovUiTranslated(u"Screens"));
    lblAdvStngsThlds_->setText(ovUiTranslated(u"Threshold"));
    lblStngsLcdTmo_->setText(ovUiTranslated(u"Backlight"));
    // The radon symbol reads the same in every language.
    lblAdvStngsUnitsRad_->setText(QStringLiteral("Rn"));
    lblStngsUnitsTemp_->setText(ui::qt(OvString::format(
        OvLocale::defaultGet(), u"%s.", OvStringI18n::instanceGet().translationGet(u"Temp"))));
    lblAdvStngsThldAir_->setText(QStringLiteral("Rn"));
    cbStngsLcdTmoIsZero_->setText(ovUiTranslated(u"Do not turn it off"));
    lblRefreshPeriodSec_->setText(ui::qt(secondsUnitText()));
    lblStngsLcdTmoLen_->setText(ovUiTranslated(u"Timeout"));
    for (std::size_t index = 0; index < screenCount; ++index) {
        cbShowScreens_[index]->setText(ovUiTranslated(px420DisplayScreens[index].caption));
    }
    lblScreenChngTmo_->setText(ovUiTranslated(u"Timeout"));
    // "Timeout" is longer in some languages than its designed room.
    for (QLabel* caption : {lblStngsLcdTmoLen_, lblScreenChngTmo_}) {
        captionFit(*caption, ui::fontSizeGet(this));
    }
    lblAdvStngsScreensTmo_->setText(ui::qt(secondsUnitText()));
    lblScreensPreview_->setText(ovUiTranslated(u"Preview"));
    btnCancel_->setText(ovUiTranslated(u"Cancel"));
    btnRestoreDefaults_->setText(ovUiTranslated(u"Restore Defaults"));
    btnApply_->setText(ovUiTranslated(u"Apply"));
    mScreensSelectAll_->setText(ovUiTranslated(u"Select all"));
    mScreensSelectAll_->bitmapSet(menuPicture("checkBox_checked"));
    mScreensClearAll_->setText(ovUiTranslated(u"Clear all"));
    mScreensClearAll_->bitmapSet(menuPicture("checkBox_none"));
}

void TFrmPX420AdvStngs::unitListsFill() {
    px420UnitListsFill(*lstUnitsRad_, *lstUnitsTemp_, isRegion0643_);
}
