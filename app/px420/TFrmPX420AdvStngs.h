#pragma once
// The PX420's advanced settings: the radon and temperature units, the first alarm threshold,
// the display backlight's time-out (or a backlight that stays on), which of the instrument's
// thirteen display screens it cycles through and how long each stays. A preview shows the
// screen under the pointer; a right click on the screens panel checks or clears them all.
//
// Built afresh for each showing. Apply closes it only when the controls hold a record the
// instrument can take; otherwise a message says what to correct and the dialog stays open.
//
//   TFrmPX420AdvStngs dialog(nullptr, isRegion0643(deviceSerial_));
//   dialog.settingsLoad(deviceSettings_);
//   if (dialog.showModal() == ui::mrOk) {
//       px420DeviceSettings edited = dialog.settingsSave();
//       // ...the sound and threshold switches and threshold 2 from deviceSettings_...
//   }

#include "app/devices/px420DeviceSettings.h"
#include "framework/core/OvString.h"
#include "platform/ui/Form.h"

#include <array>

class QCheckBox;
class QLabel;

namespace ui {
class Bitmap;
class BitmapContainer;
class Button;
class ComboBox;
class Edit;
class HtmlText;
class Layout;
class MenuItem;
class PopupMenu;
class Rectangle;
} // namespace ui

class TFrmPX420AdvStngs : public ui::Form {
    Q_OBJECT

public:
    static constexpr std::size_t screenCount = px420DeviceSettings::screenCount;

    // Captioned in the current language, its unit lists filled (one item each for region group
    // 0643), the preview empty. Without an owner the caller frees it.
    TFrmPX420AdvStngs(QObject* owner, bool isRegion0643);
    ~TFrmPX420AdvStngs() override;

    // Puts the record into the controls, every one of them, whatever the controls held.
    void settingsLoad(const px420DeviceSettings& settings);
    // The record the controls hold: units, threshold 1, backlight, the screens and both
    // time-outs. The sound and threshold switches and threshold 2 hold the factory defaults,
    // for the caller to replace with the instrument's. Raises OvException with the message
    // Apply shows when the controls hold no valid record.
    px420DeviceSettings settingsSave();

private:
    // The record the controls hold, or the message that refuses them.
    struct settingsReading {
        px420DeviceSettings settings;
        OvString refusal;
    };

    void formBuild();
    void textsUpdate();
    void unitListsFill();
    void screenEventsBind();

    settingsReading settingsRead();
    void emptyEditsFill();
    void lstUnitsRad_Change();
    void cbStngsLcdTmoIsZero_Change();
    void btnRestoreDefaults_Click();
    void btnApply_Click();
    // The unit label follows the radon list; the threshold text too, unless conversions are off.
    void thresholdUnitShow(bool curie);
    void refusalShow(const OvString& message);

    void screenPreviewShow(QObject* sender);
    void screenPreviewClear();
    void onScreenSelectorMouseClicked(Qt::MouseButton button);
    void screensCheckAll(bool state);

    const bool isRegion0643_;
    // Off while a record is loaded and while a refused unit change is undone: the threshold
    // text is then already in the unit chosen.
    bool unitChangeConverts_ = true;

    ui::Rectangle* rWhite_ = nullptr;
    ui::Rectangle* rButtons_ = nullptr;
    ui::Button* btnRestoreDefaults_ = nullptr;
    ui::Button* btnApply_ = nullptr;
    ui::Button* btnCancel_ = nullptr;
    ui::Rectangle* rAdvSettingsContainer_ = nullptr;
    ui::Layout* layMVSettings_ = nullptr;
    ui::Rectangle* rAdvStngsUnits_ = nullptr;
    QLabel* lblAdvStngsUnits_ = nullptr;
    ui::Layout* layAdvStngsUnitsTemp_ = nullptr;
    QLabel* lblStngsUnitsTemp_ = nullptr;
    ui::ComboBox* lstUnitsTemp_ = nullptr;
    ui::Layout* layAdvStngsUnitsRad_ = nullptr;
    QLabel* lblAdvStngsUnitsRad_ = nullptr;
    ui::ComboBox* lstUnitsRad_ = nullptr;
    ui::Rectangle* rAdvStngsThlds_ = nullptr;
    ui::Layout* layThresholds_ = nullptr;
    QLabel* lblAdvStngsThlds_ = nullptr;
    ui::Layout* layAdvStngsThdlAir_ = nullptr;
    QLabel* lblAdvStngsThldAir_ = nullptr;
    ui::Edit* txtThldAirVal_ = nullptr;
    ui::HtmlText* txtThldUnitsAir_ = nullptr;
    ui::Rectangle* rAdvStngsBl_ = nullptr;
    ui::Layout* layStngsLcdTmo_ = nullptr;
    QLabel* lblStngsLcdTmo_ = nullptr;
    QCheckBox* cbStngsLcdTmoIsZero_ = nullptr;
    ui::Layout* layStngsLcdTmoVal_ = nullptr;
    QLabel* lblStngsLcdTmoLen_ = nullptr;
    ui::Edit* txtStngsLcdTmoVal_ = nullptr;
    QLabel* lblRefreshPeriodSec_ = nullptr;
    ui::Rectangle* rAdvSettingsScreens_ = nullptr;
    ui::Layout* layMVSettingsScreens_ = nullptr;
    QLabel* lblAdvStngsScreens_ = nullptr;
    ui::Layout* layCbShowScreens1_ = nullptr;
    ui::Layout* layScreensTmo_ = nullptr;
    QLabel* lblScreenChngTmo_ = nullptr;
    ui::Edit* txtScreensTmo_ = nullptr;
    QLabel* lblAdvStngsScreensTmo_ = nullptr;
    ui::Layout* layCbShowScreens2_ = nullptr;
    ui::Layout* layScreensPreview_ = nullptr;
    QLabel* lblScreensPreview_ = nullptr;
    ui::Rectangle* rStngsScreensPreview_ = nullptr;
    ui::Bitmap* bmStngsScreensPreview_ = nullptr;
    // cbShowScreen0_ to cbShowScreen12_: box N stands for display screen N.
    std::array<QCheckBox*, screenCount> cbShowScreens_{};
    ui::BitmapContainer* imgScreensPreview_ = nullptr;
    ui::PopupMenu* menuScreens_ = nullptr;
    ui::MenuItem* mScreensSelectAll_ = nullptr;
    ui::MenuItem* mScreensClearAll_ = nullptr;
};
