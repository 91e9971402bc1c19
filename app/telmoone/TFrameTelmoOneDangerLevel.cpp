#include "app/telmoone/TFrameTelmoOneDangerLevel.h"

#include "app/data/valuetexts/textUtilities.h"
#include "app/shell/TDmMain.h"
#include "app/shell/pictureContainer.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Make.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiString.h"

TFrameDangerousLvl::TFrameDangerousLvl(QWidget* parent)
    : ui::Frame(parent), translationClient_(this, nullptr) {
    setObjectName(QStringLiteral("FrameDangerousLvl"));
    rDangerousInfo_ = ui::make<ui::Rectangle>(this, "rDangerousInfo_", {.align = ui::Align::Client});
    rDangerousInfo_->strokeSet(Qt::transparent, 0);
    bmInfo_ = ui::make<ui::Bitmap>(rDangerousInfo_, "bmInfo_", {.align = ui::Align::Client});
    infoImgs_ = pictureContainerMake(this, "infoImgs_", {"ru", "en"});
    if (DmMain != nullptr) {
        translationClient_.managerSet(DmMain->i18nManager, true);
    }
    translationClient_.onLocaleChanged = [this](QObject*) { pictureUpdate(); };
    pictureUpdate();
}

TFrameDangerousLvl::~TFrameDangerousLvl() = default;

void TFrameDangerousLvl::pictureUpdate() {
    bitmapName_ = ui::qt(localeLanguage(OvI18nManager::localeGet()));
    QIcon picture = infoImgs_->find(bitmapName_);
    if (picture.isNull()) {
        // A language without a picture of its own shows the English one, not an empty panel.
        bitmapName_ = QStringLiteral("en");
        picture = infoImgs_->find(bitmapName_);
    }
    bmInfo_->pictureSet(picture);
}
