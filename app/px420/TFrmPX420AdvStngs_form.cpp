// The designed state of the PX420's advanced settings: client area 480 x 265, a column of
// units, threshold and backlight at the left, the screens panel at the right, the buttons
// across the bottom. Its texts are placeholders: the constructor captions every one of them.

#include "app/px420/TFrmPX420AdvStngs.h"

#include "app/px420/px420DisplayScreens.h"
#include "app/shell/pictureContainer.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Text.h"

#include <QCheckBox>
#include <QLabel>

using ui::Align;

namespace {

constexpr float titleHeight = 22;
constexpr qreal titleFontSize = 13;
constexpr float rowCaptionWidth = 42;
constexpr float checkBoxHeight = 19;
constexpr float checkBoxGap = 4;
constexpr int unitItemHeight = 24;
const QColor boxStroke(0xcb, 0xd5, 0xe1);

ui::Rectangle* whiteBox(QWidget* container, const char* name, const ui::Placement& placement) {
    auto* box = ui::make<ui::Rectangle>(container, name, placement);
    box->fillSet(Qt::white);
    box->strokeSet(Qt::transparent, 0);
    return box;
}

// A framed section of the left column.
ui::Rectangle* sectionBox(QWidget* column, const char* name, const ui::Placement& placement) {
    ui::Rectangle* box = whiteBox(column, name, placement);
    box->strokeSet(boxStroke, 1);
    ui::paddingSet(box, {4, 0, 4, 4});
    return box;
}

QLabel* sectionTitle(QWidget* section, const char* name) {
    QLabel* title = ui::text(section, name, {.align = Align::Top, .height = titleHeight});
    ui::fontSizeSet(title, titleFontSize);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

// The rows' captions and the check boxes share the designed face.
void designedFaceSet(QWidget* control) {
    QFont font = control->font();
    font.setFamily(QStringLiteral("Tahoma"));
    control->setFont(font);
}

QLabel* rowCaption(QWidget* row, const char* name, float width, Qt::Alignment horizontal) {
    QLabel* caption = ui::text(row, name, {.align = Align::Left, .width = width});
    caption->setAlignment(horizontal | Qt::AlignVCenter);
    designedFaceSet(caption);
    return caption;
}

ui::ComboBox* unitList(QWidget* row, const char* name) {
    auto* list =
        ui::make<ui::ComboBox>(row, name, {.align = Align::Client, .margins = {4, 0, 0, 0}});
    list->itemHeightSet(unitItemHeight);
    // As designed: chosen before any item exists, shown blank until the fill.
    list->itemIndexSet(1);
    return list;
}

// A seconds field: digits only, at most three (0 to 255, as the instrument keeps them).
ui::Edit* secondsEdit(QWidget* row, const char* name) {
    auto* edit = ui::make<ui::Edit>(
        row, name, {.align = Align::Left, .width = 40, .height = 20, .margins = {4, 1, 4, 1}});
    edit->filterCharSet(QStringLiteral("0123456789"));
    edit->maxLengthSet(3);
    edit->setAlignment(Qt::AlignCenter);
    edit->textSet(QStringLiteral("2"));
    return edit;
}

// "Timeout", a seconds field and "sec" right after it, in a row of its own.
void secondsRow(QWidget* row, const char* captionName, QLabel*& caption, const char* editName,
                ui::Edit*& edit, const char* unitName, QLabel*& unit) {
    caption = rowCaption(row, captionName, 60, Qt::AlignRight);
    edit = secondsEdit(row, editName);
    unit = ui::text(row, unitName, {.align = Align::Left, .width = 25});
}

QCheckBox* screenCheckBox(QWidget* column, std::size_t index, bool first) {
    auto* box = ui::make<QCheckBox>(column, px420DisplayScreens[index].checkBoxName,
                                    {.align = Align::Top,
                                     .height = checkBoxHeight,
                                     .margins = {0, first ? 0 : checkBoxGap, 0, 0}});
    box->setText(QString::number(index + 1));
    designedFaceSet(box);
    // Its right clicks open the screens' menu once, from its own handler, not again from the panel.
    box->setAttribute(Qt::WA_NoMousePropagation);
    return box;
}

ui::MenuItem* menuItem(ui::PopupMenu* menu, const char* name) {
    auto* item = new ui::MenuItem(QString::fromLatin1(name), menu);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

} // namespace

void TFrmPX420AdvStngs::formBuild() {
    setObjectName(QStringLiteral("FrmPX420AdvStngs"));
    // A single, fixed border with the close box alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    windowPositionSet(ui::WindowPosition::MainFormCenter);
    ui::sizeSet(this, 480, 265);
    setFixedSize(480, 265);
    captionSet(QStringLiteral("FrmPX420AdvStngs"));

    rWhite_ = whiteBox(this, "rWhite_", {.align = Align::Client});
    ui::paddingSet(rWhite_, {4, 4, 4, 4});

    rButtons_ = whiteBox(rWhite_, "rButtons_", {.align = Align::Bottom, .height = 30});
    ui::paddingSet(rButtons_, {10, 6, 10, 4});
    btnRestoreDefaults_ = ui::make<ui::Button>(rButtons_, "btnRestoreDefaults_",
                                               {.align = Align::Left, .width = 120, .height = 20});
    btnApply_ = ui::make<ui::Button>(rButtons_, "btnApply_",
                                     {.align = Align::Right, .width = 100, .height = 20});
    btnCancel_ = ui::make<ui::Button>(
        rButtons_, "btnCancel_",
        {.align = Align::Right, .width = 100, .height = 20, .margins = {0, 0, 30, 0}});
    btnCancel_->modalResultSet(ui::mrCancel);
    btnCancel_->cancelSet(true);
    btnRestoreDefaults_->onClick = [this] { btnRestoreDefaults_Click(); };
    // Apply gives its modal result itself, once the controls hold a record to send.
    btnApply_->onClick = [this] { btnApply_Click(); };
    btnApply_->setDefault(true);

    rAdvSettingsContainer_ =
        whiteBox(rWhite_, "rAdvSettingsContainer_", {.align = Align::Left, .width = 185});
    layMVSettings_ =
        ui::make<ui::Layout>(rAdvSettingsContainer_, "layMVSettings_", {.align = Align::Client});

    rAdvStngsUnits_ =
        sectionBox(layMVSettings_, "rAdvStngsUnits_", {.align = Align::Top, .height = 90});
    lblAdvStngsUnits_ = sectionTitle(rAdvStngsUnits_, "lblAdvStngsUnits_");
    layAdvStngsUnitsTemp_ =
        ui::make<ui::Layout>(rAdvStngsUnits_, "layAdvStngsUnitsTemp_",
                             {.align = Align::Top, .height = 26, .margins = {0, 2, 0, 0}});
    lblStngsUnitsTemp_ =
        rowCaption(layAdvStngsUnitsTemp_, "lblStngsUnitsTemp_", rowCaptionWidth, Qt::AlignLeft);
    lstUnitsTemp_ = unitList(layAdvStngsUnitsTemp_, "lstUnitsTemp_");
    layAdvStngsUnitsRad_ =
        ui::make<ui::Layout>(rAdvStngsUnits_, "layAdvStngsUnitsRad_",
                             {.align = Align::Top, .height = 26, .margins = {0, 6, 0, 0}});
    lblAdvStngsUnitsRad_ =
        rowCaption(layAdvStngsUnitsRad_, "lblAdvStngsUnitsRad_", rowCaptionWidth, Qt::AlignLeft);
    lstUnitsRad_ = unitList(layAdvStngsUnitsRad_, "lstUnitsRad_");
    lstUnitsRad_->onChange = [this] { lstUnitsRad_Change(); };

    rAdvStngsThlds_ = sectionBox(layMVSettings_, "rAdvStngsThlds_",
                                 {.align = Align::Top, .height = 60, .margins = {0, 4, 0, 0}});
    layThresholds_ =
        ui::make<ui::Layout>(rAdvStngsThlds_, "layThresholds_", {.align = Align::Client});
    lblAdvStngsThlds_ = sectionTitle(layThresholds_, "lblAdvStngsThlds_");
    layAdvStngsThdlAir_ =
        ui::make<ui::Layout>(layThresholds_, "layAdvStngsThdlAir_",
                             {.align = Align::Top, .height = 24, .margins = {0, 2, 0, 0}});
    lblAdvStngsThldAir_ =
        rowCaption(layAdvStngsThdlAir_, "lblAdvStngsThldAir_", rowCaptionWidth, Qt::AlignLeft);
    txtThldUnitsAir_ = ui::make<ui::HtmlText>(layAdvStngsThdlAir_, "txtThldUnitsAir_",
                                              {.align = Align::Right, .width = 45});
    txtThldUnitsAir_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtThldUnitsAir_->textSet(QStringLiteral("Bq/m3"));
    txtThldAirVal_ =
        ui::make<ui::Edit>(layAdvStngsThdlAir_, "txtThldAirVal_",
                           {.align = Align::Left, .width = 82, .margins = {4, 0, 6, 0}});
    txtThldAirVal_->setAlignment(Qt::AlignCenter);
    txtThldAirVal_->textSet(QStringLiteral("2"));

    rAdvStngsBl_ = sectionBox(layMVSettings_, "rAdvStngsBl_",
                              {.align = Align::Client, .margins = {0, 4, 0, 0}});
    layStngsLcdTmo_ =
        ui::make<ui::Layout>(rAdvStngsBl_, "layStngsLcdTmo_", {.align = Align::Client});
    lblStngsLcdTmo_ = sectionTitle(layStngsLcdTmo_, "lblStngsLcdTmo_");
    cbStngsLcdTmoIsZero_ = ui::make<QCheckBox>(
        layStngsLcdTmo_, "cbStngsLcdTmoIsZero_",
        {.align = Align::Top, .height = checkBoxHeight, .margins = {4, 0, 0, 0}});
    designedFaceSet(cbStngsLcdTmoIsZero_);
    connect(cbStngsLcdTmoIsZero_, &QCheckBox::toggled, this,
            [this] { cbStngsLcdTmoIsZero_Change(); });
    layStngsLcdTmoVal_ =
        ui::make<ui::Layout>(layStngsLcdTmo_, "layStngsLcdTmoVal_",
                             {.align = Align::Top, .height = 22, .margins = {0, 4, 0, 0}});
    secondsRow(layStngsLcdTmoVal_, "lblStngsLcdTmoLen_", lblStngsLcdTmoLen_, "txtStngsLcdTmoVal_",
               txtStngsLcdTmoVal_, "lblRefreshPeriodSec_", lblRefreshPeriodSec_);

    rAdvSettingsScreens_ = whiteBox(rWhite_, "rAdvSettingsScreens_",
                                    {.align = Align::Client, .margins = {4, 0, 0, 0}});
    rAdvSettingsScreens_->strokeSet(boxStroke, 1);
    layMVSettingsScreens_ = ui::make<ui::Layout>(rAdvSettingsScreens_, "layMVSettingsScreens_",
                                                 {.align = Align::Client, .margins = {4, 0, 4, 4}});
    lblAdvStngsScreens_ = sectionTitle(layMVSettingsScreens_, "lblAdvStngsScreens_");
    layCbShowScreens1_ = ui::make<ui::Layout>(layMVSettingsScreens_, "layCbShowScreens1_",
                                              {.align = Align::Left, .width = 135});
    layCbShowScreens2_ =
        ui::make<ui::Layout>(layMVSettingsScreens_, "layCbShowScreens2_", {.align = Align::Client});
    for (std::size_t index = 0; index < screenCount; ++index) {
        const bool left = index < px420LeftColumnScreens;
        cbShowScreens_[index] =
            screenCheckBox(left ? layCbShowScreens1_ : layCbShowScreens2_, index,
                           index == 0 || index == px420LeftColumnScreens);
    }
    layScreensTmo_ = ui::make<ui::Layout>(layCbShowScreens1_, "layScreensTmo_",
                                          {.align = Align::Bottom, .height = 22});
    secondsRow(layScreensTmo_, "lblScreenChngTmo_", lblScreenChngTmo_, "txtScreensTmo_",
               txtScreensTmo_, "lblAdvStngsScreensTmo_", lblAdvStngsScreensTmo_);

    layScreensPreview_ = ui::make<ui::Layout>(layCbShowScreens2_, "layScreensPreview_",
                                              {.align = Align::Bottom, .height = 90});
    lblScreensPreview_ =
        ui::text(layScreensPreview_, "lblScreensPreview_", {.align = Align::Top, .height = 17});
    ui::fontSizeSet(lblScreensPreview_, 14);
    lblScreensPreview_->setAlignment(Qt::AlignCenter);
    rStngsScreensPreview_ =
        ui::make<ui::Rectangle>(layScreensPreview_, "rStngsScreensPreview_",
                                {.align = Align::Center, .width = 130, .height = 68});
    rStngsScreensPreview_->strokeSet(Qt::black, 0.4);
    ui::paddingSet(rStngsScreensPreview_, {1, 1, 1, 1});
    bmStngsScreensPreview_ = ui::make<ui::Bitmap>(rStngsScreensPreview_, "bmStngsScreensPreview_",
                                                  {.align = Align::Client});
    imgScreensPreview_ = pictureContainerMake(this, "imgScreensPreview_",
                                              {"rn_hist", "rn_max", "rn_min", "rn_avg", "rn_live",
                                               "temp_hist", "temp_max", "temp_min", "temp_live",
                                               "hm_hist", "hm_max", "hm_min", "hm_live"});

    menuScreens_ = new ui::PopupMenu(this);
    menuScreens_->setObjectName(QStringLiteral("menuScreens_"));
    mScreensSelectAll_ = menuItem(menuScreens_, "mScreensSelectAll_");
    mScreensClearAll_ = menuItem(menuScreens_, "mScreensClearAll_");
    mScreensSelectAll_->onClick = [this] { screensCheckAll(true); };
    mScreensClearAll_->onClick = [this] { screensCheckAll(false); };
    ui::mouseEvents(rAdvSettingsScreens_)->onMouseDown =
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
            onScreenSelectorMouseClicked(button);
        };
}
