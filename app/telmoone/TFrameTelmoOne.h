#pragma once
// The pocket dosimeter's screen: the live dose rate, accumulated dose and counts per minute as
// tiles, a growing table and a chart; the instrument's alarm settings; the dose reset; the
// danger-level panel. The main window makes it in one of three modes: on a connected TelmoOne
// (the live data flow starts), on one in its bootloader (the forced firmware check starts) or on
// a data file (offline; the caller hands in the rows). Everything the screen learns from outside
// arrives as a "telmoOneEvt" event on the main thread; its buttons only queue commands for its
// I/O worker.
//
//   deviceScreenMakerSet(deviceFamily::telmoOne, &TFrameTelmoOne::make);

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/telmoOneDeviceSettings.h"
#include "app/devices/telmoOneLiveData.h"
#include "app/devices/telmoOneIoWorker.h"
#include "app/shell/chartAxisHelper.h"
#include "app/shell/chartMarks.h"
#include "app/shell/dateTimeFormatMenu.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/languageMenu.h"
#include "app/telmoone/telmoOneQuantities.h"
#include "app/telmoone/telmoOneReadingAppend.h"
#include "framework/streams/OvStreamIntf.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/events/OvEventSubscriber.h"

#include <QRectF>

#include <cstdint>
#include <optional>

class QCheckBox;
class QIcon;
class QLabel;
class TFrameDangerousLvl;
class TFrmFirmwareUpdt;

namespace ui {
class Action;
class ActionList;
class Button;
class Chart;
class ChartSeries;
class ColorLineTool;
class ComboBox;
class Edit;
class HtmlText;
class Layout;
class LiveGrid;
class MenuItem;
class PopupMenu;
class Rectangle;
class Slider;
class SpeedButton;
} // namespace ui

// The "telmoOneEvt" ids that the screen and the firmware dialog post; the worker's are
// telmoOneEvent's.
enum class telmoOneScreenEvent : std::uint32_t {
    // Nothing posts it; the screen runs its table save.
    tableSave = 5,
    // Posted by the screen made on an instrument in its bootloader: the forced firmware check.
    bootloaderMode = 6,
    // The firmware dialog, before it looks for the bootloader: let go of the instrument.
    pause = 7,
    // The firmware dialog, after flashing (VAR_UINT outcome): take the instrument back.
    resume = 8,
};

class TFrameTelmoOne : public deviceScreen {
    Q_OBJECT

public:
    // The link is the main window's holder, borrowed: the screen hands it to its worker and
    // forgets it when the instrument is lost. Any mode but device and bootloader is a data file.
    TFrameTelmoOne(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode);
    // Joins the worker before anything it uses goes, and gives the danger panel's width back.
    ~TFrameTelmoOne() override;

    static deviceScreen* make(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode);

    void tableOpen(const textTable& rows, const OvString& serial) override;
    // Readings that came since the table was last saved, cleared or shown from a file exist
    // nowhere else: the user is asked whether to save them first.
    bool dropConfirm() override;

    // The alarm threshold list's entries: "off", then 0.10 to 1.00 µSv/h in steps of 0.10.
    static constexpr int thresholdEntries = 11;
    // Threshold counts (0.01 µSv/h) per entry of the list.
    static constexpr ovU32 thresholdStep = 10;
    // The tiles, the settings and the table's columns need this much; an open danger-level
    // panel adds its own width, and the main window grows to the sum.
    static constexpr int contentMinimumWidth = 900;
    // The designed face of the value tiles' readings, in pixels.
    static constexpr qreal valueFontSize = 17;

    // What the screen holds, for the tests.
    bool dataFlowOnGet() const { return dataFlowOn_; }
    std::uint32_t refreshPeriodGet() const { return refreshPeriod_; }
    const telmoOneDeviceSettings& deviceSettingsGet() const { return deviceSettings_; }
    const deviceScreenTexts& deviceTextsGet() const { return deviceTexts_; }
    bool firmwareCheckPendingGet() const { return fwAutoCheckPending_; }
    bool dangerPanelShownGet() const { return dangerPanelShown_; }
    std::int32_t viewModeGet() const { return viewMode_; }
    const chartAxisHelper& axesGet() const { return *axes_; }
    telmoOneIoWorker& workerGet() { return worker_; }
    TFrmFirmwareUpdt* firmwareDialogGet() const { return fwDialog_; }
    TFrameDangerousLvl* dangerPanelGet() const { return dangerPanel_; }

private:
    // The screen's subscription to "telmoOneEvt".
    class Handler : public OvEventSubscriber {
    public:
        explicit Handler(TFrameTelmoOne& owner);
        void notify(const OvEventIntfPtr& event) override;

    private:
        void caseRun(std::uint32_t id, const OvVariant& payload);

        TFrameTelmoOne& owner_;
    };

    // The chart's value hint: the three values of the point under the mouse.
    class marks : public chartMarks {
    public:
        explicit marks(ui::Chart& chart);
        OvStringArray hintLines(std::int32_t pointIndex) override;

    private:
        ui::Chart& chart_;
    };

    // The form (TFrameTelmoOne_form.cpp).
    void formBuild();
    void tilesBuild(QWidget* strip);
    ui::Layout* tileBuild(QWidget* tiles, const char* layoutName, const char* checkName, const char* tileName,
                   const char* colourName, QCheckBox*& check, ui::Rectangle*& tile,
                          ui::Rectangle*& colour);
    void settingsPanelBuild(QWidget* strip);
    void toolBarBuild(QWidget* area);
    void dataViewsBuild(QWidget* area);
    void menuBuild();
    void actionsBuild();
    void actionsLink();
    ui::Action* actionMake(const char* name);

    // Construction and the data flow (TFrameTelmoOne.cpp).
    void modeStart(screenMode mode);
    void liveFlowStart();
    void liveFlowStop();
    void menuPicturesSet();

public:
    // A picture of the resources' img_ by name; none without the resources or for "empty".
    static QIcon buttonPicture(const char* name);

private:

    // Events (TFrameTelmoOneEvents.cpp).
    void onPause();
    void onResume();

    // A live reading (TFrameTelmoOneLive.cpp).
    // The main window's date and time formats; 0 without a main window.
    static std::int32_t dateFormatGet();
    static std::int32_t timeFormatGet();
    static dateTimeFormats userFormatsGet();
    void liveDataShow(const OvBinBuffer& record);
    // The table's row and the chart's points of the reading.
    void readingAppend(const OvDateTime& time, const OvBinBuffer& record);
    void firmwareAutoCheck();
    // The values of the reading on show, in the interface language; nothing before the first.
    void liveTilesShow();
    void liveTilesClear();

    // The alarm settings (TFrameTelmoOneSettings.cpp).
    void thresholdListFill();
    // The word the worker read: shown, or held while its instrument's session waits for the
    // user's word.
    void settingsCome(const OvBinBuffer& word);
    void settingsShow(const OvBinBuffer& word);
    void settingsChanged(const QObject* sender);
    void btnApplySettings_Click();
    void btnResetDose_Click();
    // Save and reset dose, which write to the instrument: never while its restart is awaited.
    void instrumentCommandsEnable(bool enabled);
    void workerCommandPost(std::int32_t command, const OvVariant& payload);

    // Connection, firmware, the data flow's control and the refresh period
    // (TFrameTelmoOneConnection.cpp).
    void onConnected(bool sameDevice);
    // The user let the connected instrument's session go on: its identity and its settings are
    // on show from now on.
    void instrumentTakeUp();
    void onDisconnected();
    void startStopUpdate();
    void firmwareCheck(const OvString& serial, const OvString& version);
    void doseShow(double dose);
    void serialAndVersionShow();
    void languageMenuUpdate();
    void dateTimeMenuUpdate();
    // False when the readings on show are kept: the user cancelled, or their save did not write.
    bool previousSessionAsk(bool sameDevice);
    void sessionClear();
    void channelClose();
    void actBtnStartStopDataFlow_Execute();
    std::uint32_t refreshPeriodEditGet() const;
    void refreshPeriodSet(std::uint32_t period);
    void refreshPeriodCommit();
    void txtDataRefreshPeriod_MouseLeave();

    // Texts (TFrameTelmoOneTexts.cpp).
    void textsUpdate();
    void refreshLabelFit();
    static OvString doseRateTitleGet();
    static OvString doseTitleGet();
    static OvString cpmTitleGet();
    static OvString thresholdOffTextGet();

    // Table and chart (TFrameTelmoOneViews.cpp).
    telmoOneShownQuantities shownGet() const;
    telmoOneSessionView sessionViewGet();
    void chartAxesSetup();
    void dataClear();
    // The table on show holds no reading of the session before, nothing unsaved.
    void tableReplaced();
    void gridHeadersSet();
    void seriesVisibilityApply();
    void viewModeShow();
    void gridDatesReformat();
    void gridTimesReformat();
    // True once the table is written.
    bool tableSave();
    void fileImport();

    // Series colours and the colour editor (TFrameTelmoOneColors.cpp).
    void colorEditorsLink();
    // 0 to 2 for the screen's series; -1 for any other or none.
    int quantityOf(const ui::ChartSeries* series) const;
    // The caption of the series' check box; " " for another series.
    OvString seriesTitleGet(const ui::ChartSeries* series) const;
    // The main window's colour editor on the series' colour; the colour applied takes.
    void seriesColorEdit(ui::ChartSeries* series);
    // The quantity's series, value axis, tile and colour square.
    void seriesColorSet(int quantity, ovU32 colour);

    // Preferences (TFrameTelmoOne.cpp).
    void preferencesLoad();
    void preferencesSave();

    // Actions, menu and the danger-level panel (TFrameTelmoOneActions.cpp).
    void actionHandlersSet();
    void act_Update(ui::Action* action);
    void seriesChecksUpdate();
    void actMenu_Execute();
    void actShowReferenceManual_Execute();
    void dangerPanelShow(bool show);
    void cbDataUpdateState(ui::Action* action);

public:
    // The form's components, named as designed. Upper strip: the value tiles, the alarm
    // settings and the serial strip.
    ui::Layout* layDataPointSettingsInfo_ = nullptr;
    ui::Layout* layDataPoint_ = nullptr;
    ui::Rectangle* rDataPoint_ = nullptr;
    ui::Layout* layLivePoint_ = nullptr;
    ui::Layout* layActivity_ = nullptr;
    ui::Layout* layDose_ = nullptr;
    ui::Layout* layCpm_ = nullptr;
    QCheckBox* cbShowActivity_ = nullptr;
    QCheckBox* cbShowDose_ = nullptr;
    QCheckBox* cbShowCpm_ = nullptr;
    ui::Rectangle* rActivity_ = nullptr;
    ui::Rectangle* rDose_ = nullptr;
    ui::Rectangle* rCpm_ = nullptr;
    QLabel* txtActivityVal_ = nullptr;
    QLabel* txtDoseVal_ = nullptr;
    ui::HtmlText* txtCpmVal_ = nullptr;
    ui::Rectangle* rColorAct_ = nullptr;
    ui::Rectangle* rColorDose_ = nullptr;
    ui::Rectangle* rColorCpm_ = nullptr;
    ui::Layout* layRefresh_ = nullptr;
    ui::SpeedButton* btnStartStop_ = nullptr;
    ui::Edit* txtDataRefreshPeriod_ = nullptr;
    QLabel* lblRefreshPeriod_ = nullptr;
    QLabel* lblRefreshPeriodSec_ = nullptr;
    ui::Layout* layDeviceInfo_ = nullptr;
    ui::Rectangle* rDeviceSettings_ = nullptr;
    ui::Layout* layDeviceSettings_ = nullptr;
    QLabel* lblDeviceSettings_ = nullptr;
    ui::Layout* laySettingsSet_ = nullptr;
    ui::Slider* sliderSound_ = nullptr;
    QLabel* lblSettingsSound_ = nullptr;
    ui::Slider* sliderVibro_ = nullptr;
    QLabel* lblSettingsVibro_ = nullptr;
    QLabel* lblThreshold_ = nullptr;
    ui::ComboBox* lstThresholds_ = nullptr;
    QLabel* lblThresholdUSvH_ = nullptr;
    ui::Layout* laySettingsBtns_ = nullptr;
    ui::Button* btnResetDose_ = nullptr;
    ui::Button* btnApplySettings_ = nullptr;
    ui::Rectangle* rDeviceSerial_ = nullptr;
    QLabel* lblTelmoOne_ = nullptr;
    QLabel* txtSerialNum_ = nullptr;
    QLabel* txtFwVer_ = nullptr;

    // Lower area: the tool strip, the chart or the table, and the danger-level panel.
    ui::Layout* layData_ = nullptr;
    ui::Rectangle* rLayData_ = nullptr;
    ui::Rectangle* rChartGridSettings_ = nullptr;
    ui::Layout* layChartGridBtns_ = nullptr;
    ui::SpeedButton* btnMenu_ = nullptr;
    ui::SpeedButton* btnSave_ = nullptr;
    ui::SpeedButton* btnLoad_ = nullptr;
    ui::SpeedButton* btnClear_ = nullptr;
    ui::SpeedButton* btnChartGrid_ = nullptr;
    ui::Layout* layChartCtrlBtns_ = nullptr;
    ui::SpeedButton* btnChartAutoScroll_ = nullptr;
    ui::SpeedButton* btnChartAxisRange_ = nullptr;
    ui::SpeedButton* btnChartMark_ = nullptr;
    ui::SpeedButton* btnMagnifyUndo_ = nullptr;
    ui::Layout* layGridCtrlBtns_ = nullptr;
    ui::SpeedButton* btnGridAutoScroll_ = nullptr;
    ui::Layout* layCustomersBtns_ = nullptr;
    ui::SpeedButton* btnShowUserManual_ = nullptr;
    ui::SpeedButton* btnShowDangerousInfo_ = nullptr;
    ui::Chart* chart_ = nullptr;
    ui::ChartSeries* serActivity_ = nullptr;
    ui::ChartSeries* serDose_ = nullptr;
    ui::ChartSeries* serCpm_ = nullptr;
    ui::ColorLineTool* chartThresholdLine_ = nullptr;
    ui::LiveGrid* m_grid_ = nullptr;
    ui::Layout* layDangerousInfo_ = nullptr;
    ui::Rectangle* pnlDangerousInfo_ = nullptr;

    // Non-visual components.
    ui::PopupMenu* menu_ = nullptr;
    ui::MenuItem* menuAutoUpdt_ = nullptr;
    ui::MenuItem* menuShowHints_ = nullptr;
    ui::MenuItem* menuDateTimeFormat_ = nullptr;
    ui::MenuItem* menuLang_ = nullptr;
    ui::MenuItem* menuCheckUpdt_ = nullptr;
    ui::MenuItem* menuCheckFwUpdt_ = nullptr;
    ui::MenuItem* menuCustomerService_ = nullptr;
    ui::MenuItem* menuAbout_ = nullptr;
    ui::ActionList* act_ = nullptr;
    ui::Action* actBtnStartStopDataFlow_ = nullptr;
    ui::Action* actBntChartGrid_ = nullptr;
    ui::Action* actBtnChartAutoScroll_ = nullptr;
    ui::Action* actBtnChartAxisRange_ = nullptr;
    ui::Action* actMenuShowHitns_ = nullptr;
    ui::Action* actFileSaveGrid_ = nullptr;
    ui::Action* actBtnClear_ = nullptr;
    ui::Action* actCbActivity_ = nullptr;
    ui::Action* actCbDose_ = nullptr;
    ui::Action* actCbCpm_ = nullptr;
    ui::Action* actBtnResetDose_ = nullptr;
    ui::Action* actBtnSaveDeviceSettings_ = nullptr;
    ui::Action* actBtnShowAdditionalDataWindow_ = nullptr;
    ui::Action* actMenuAutoUpdater_ = nullptr;
    ui::Action* actMenuCheckUpdates_ = nullptr;
    ui::Action* actMenuChangeLang_ = nullptr;
    ui::Action* actMenu_ = nullptr;
    ui::Action* actBtnMagnifyUndo_ = nullptr;
    ui::Action* actShowReferenceManual_ = nullptr;
    ui::Action* actShowCustomerServiceInfo_ = nullptr;
    ui::Action* actShowDangerousLvl_ = nullptr;
    ui::Action* actMenuFirmwareUpdate_ = nullptr;
    ui::Action* actFileImportGrid_ = nullptr;
    ui::Action* actBtnGridAutoScroll_ = nullptr;
    ui::Action* actMenuCustomerService_ = nullptr;

private:
    // The preferences file, open from construction to teardown, which writes it.
    OvStreamIntfPtr settingsStream_;
    OvString settingsPath_;
    // The main window's holder of the instrument's link; null on a data file.
    OvRpcMasterIntfPtr* mainLink_ = nullptr;
    // The connected instrument's serial and version texts, which the worker's identification
    // compares and writes; between connections they hold the serial of the readings on show,
    // with which the next instrument is compared.
    deviceScreenTexts deviceTexts_;
    // The serial and version on show: those the table's readings came under, of the instrument
    // whose session the user let go on, or a data file's serial alone. A save writes this serial.
    OvString sessionSerial_;
    OvString sessionVersion_;
    // The settings word of a connected instrument whose session is not on show yet.
    std::optional<OvBinBuffer> settingsHeld_;
    telmoOneDeviceSettings deviceSettings_;
    // The reading the tiles show; none after a loss.
    std::optional<telmoOneLiveData> liveShown_;
    bool dataFlowOn_ = false;
    // A data file was opened since the link was made: Start looks for the instrument anew.
    bool fileShownOverLink_ = false;
    std::uint32_t refreshPeriod_ = 0;
    bool refreshPeriodEditing_ = false;
    // Where the form puts the refresh label, and how wide; every width fit starts from it.
    QRectF refreshLabelDesign_;
    std::optional<languageMenu> langMenu_;
    std::optional<dateTimeFormatMenu> dateTimeMenu_;
    // Readings came since the table was last saved, cleared or shown from a file.
    bool readingsUnsaved_ = false;
    // 0: the chart is shown; 1: the table.
    std::int32_t viewMode_ = 0;
    bool showDoseRate_ = true;
    bool showDose_ = true;
    bool showCpm_ = true;
    std::optional<chartAxisHelper> axes_;
    std::optional<marks> marks_;
    // Owned by the screen as its children.
    TFrameDangerousLvl* dangerPanel_ = nullptr;
    bool dangerPanelShown_ = false;
    TFrmFirmwareUpdt* fwDialog_ = nullptr;
    bool fwAutoCheckPending_ = false;
    telmoOneIoWorker worker_;
    Handler handler_;
};
