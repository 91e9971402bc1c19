#pragma once
// The radon monitor's screen: the live values of the running measurement, the instrument's
// state and settings, and the stored series as a chart or a table. The main window makes it in
// one of three modes: on a connected PX420 (it starts polling), on one in its bootloader (it
// starts the forced firmware update) or on a data file (offline; the caller hands in the rows).
// Everything the screen learns from outside arrives as a "px420EvtCat" event on the main
// thread; its buttons only queue commands for its I/O worker.
//
//   deviceScreenMakerSet(deviceFamily::px420, &TFramePX420::make);

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/px420DeviceSettings.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420IoWorker.h"
#include "app/devices/px420Session.h"
#include "app/px420/TFramePX420Marks.h"
#include "app/shell/chartAxisHelper.h"
#include "app/shell/chartMarks.h"
#include "app/shell/dateTimeFormatMenu.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/languageMenu.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/streams/OvStreamIntf.h"

#include <cstdint>
#include <optional>

class OvBusyMessage;
class QFont;
class QGroupBox;
class QLabel;
class TFrmFirmwareUpdt;
class px420LiveData;

namespace ui {
class Action;
class ActionList;
class Bitmap;
class BitmapContainer;
class Button;
class Chart;
class ChartSeries;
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

class TFramePX420 : public deviceScreen {
    Q_OBJECT

public:
    // The link is the main window's holder, borrowed: the screen hands it to its worker and
    // forgets it when the instrument is lost. Any mode but device and bootloader is a data file.
    TFramePX420(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode);
    // Stops and joins the worker before anything it uses goes.
    ~TFramePX420() override;

    static deviceScreen* make(QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode);

    // The rows of a PX420 data file and its serial text; rows that do not form a session
    // change nothing.
    void tableOpen(const textTable& rows, const OvString& serial) override;

    // What the screen shows of the instrument and its session, for the tests.
    bool pollingGet() const { return polling_; }
    std::int32_t measurementStateGet() const { return measurementState_; }
    const px420Session& sessionGet() const { return session_; }
    const px420DeviceSettings& deviceSettingsGet() const { return deviceSettings_; }
    const deviceScreenTexts& deviceTextsGet() const { return deviceTexts_; }
    bool firmwareCheckPendingGet() const { return firmwareCheckPending_; }
    px420IoWorker& workerGet() { return worker_; }
    OvBusyMessage* busyMessageGet() const { return busyMessage_; }
    TFrmFirmwareUpdt* firmwareDialogGet() const { return firmwareDialog_; }

    // The texts "Start" and "Stop" of the start/stop button, translated.
    static OvString startShow();
    static OvString stopShow();
    // "Wait for measurement complete", translated.
    static OvString measurementWaitTextGet();

    // The size in pixels of the live values and their captions.
    static constexpr qreal liveValueFontSize = 13;

    // The chart's axis states that the action updates show, for the tests.
    chartAxisHelper& axisHelperGet() { return *axisHelper_; }

    // Chart marks: the chart's value hint, for the tests.
    px420ChartMarks& marksGet() { return *marks_; }

private:
    // The screen's subscription to its events.
    class Handler : public OvEventSubscriber {
    public:
        explicit Handler(TFramePX420& owner);
        void notify(const OvEventIntfPtr& event) override;

    private:
        void caseRun(std::uint32_t id, const OvVariant& payload);

        TFramePX420& owner_;
    };

    // The form (TFramePX420_form.cpp).
    void formBuild();
    void liveDataPanelBuild(QWidget* strip);
    void liveValuesBuild();
    void devicePanelBuild(QWidget* column);
    void settingsPanelBuild(QWidget* column);
    void toolBarBuild(QWidget* area);
    void seriesSelectorBuild(QWidget* area);
    void dataViewsBuild(QWidget* area);
    void menuBuild();
    void actionsBuild();
    void actionsLink();

    // Construction, teardown and polling (TFramePX420.cpp).
    // The main window's date and time formats.
    static dateTimeFormats userFormatsGet();
    void descriptionBlockMeasure();
    void modeStart(screenMode mode);
    void pollingStart();
    void pollingStop();
    // The connection shown, and Connect with it.
    void connectionStateUpdate(bool connected);
    // Whether the event is one of those a connection that ended unheard reported first; the
    // screen then passes it over.
    bool isOfUnheardConnection(px420Event id);
    void liveTilesClear();
    // The series selector, the table's data rows and the chart emptied.
    void dataViewsClear();

    // Chart and table layout (TFramePX420Layout.cpp).
    void chartSetup();
    void gridSetup();
    void dateColumnFit();
    void axesSpace();
    void axisTitlesFromGrid();
    void seriesColorsDefaultSet();
    void seriesColorSet(ui::ChartSeries* series, ovU32 colour);

    // Connection, status, settings and live values (TFramePX420Status.cpp).
    // A loss comes once the screen shows it offline, Connect with it, before the box tells it.
    void onConnectionChanged(bool connected, bool sameInstrument);
    void disconnectedShow();
    void batteryShow(bool charging);
    void serialAndVersionShow(const OvString& serial, const OvString& version);
    void settingsShow(const OvBinBuffer& block);
    void thresholdShow();
    void seriesSelectorTextsRefresh();
    OvString seriesSelectorLineBuild(const px420Series& series, const QFont& font) const;
    void settingsErrorShow();
    void liveDataShow(const OvBinBuffer& block);
    void liveActivityShow(const px420LiveData& live);
    void liveUnitsShow(const px420LiveData& live);
    void languageMenuUpdate();
    void dateTimeMenuUpdate();
    void onDateTimeFormatChanged();

    // Measurement state, series, clock, firmware, the connect action and the road's end
    // (TFramePX420Measurement.cpp).
    void onStateWord(std::uint32_t state);
    void startStopCaptionSet();
    void firmwareAutoCheck();
    void forcedFirmwareUpdateStart(const OvString& serial, const OvString& version);
    void deviceClockShow(ovDT time);
    void seriesListFill();
    void downloadingShow(bool show);
    void downloadErrorShow();
    void storageEmptyShow();
    void actBtnConnection_Execute();
    // Looks for the one PX420 plugged in and polls it; while its restart is awaited, renews the
    // asking instead.
    void connectionStart();
    // The asking starts again on the instrument found running, else on the port it asked.
    void askingRenew();
    // The link to the one PX420 found running, else the kept one; the worker's link is dropped
    // for the search, which lets go of its port.
    OvRpcMasterIntfPtr* runningLinkFind(OvRpcMasterIntfPtr* kept);
    // Connect is shown exactly while the screen shows no connection: its one writer, which the
    // connection shown calls.
    void connectButtonRefresh();
    // Polling stopped, and shown offline with Connect.
    void offlineGo();
    // After the firmware road: the instrument taken up again, running or once it has left its
    // bootloader.
    void onResume();

    // Texts (TFramePX420Texts.cpp).
    void textsUpdate();
    void captionsSet();
    void actionTextsSet();
    void liveCaptionWidthFit(QLabel* label, const OvString& caption);

    // Measurement and storage commands, data mode (TFramePX420Commands.cpp).
    void actBtnStartStop_Execute();
    void btnDataDownload_Click();
    void btnDataDelete_Click();
    void btnTimeSync_Click();
    void actBtnDataMode_Execute();
    void viewModeShow();
    void workerCommandPost(std::int32_t command, const OvVariant& payload);
    void menuShow();

    // The session's views and files (TFramePX420Session.cpp).
    void gridFill();
    void chartFill();
    void sessionSave();
    void fileOpen();
    // The worker's reports posted before a data file was opened over its connection are of no
    // file: the fence the screen posts as the file opens passes over those before it.
    void reportsFencePost();
    // Whether the event is a report the last fence passes over; the fence itself is taken.
    bool isBeforeFence(px420Event id, const OvVariant& payload);
    static OvString suggestedFileNameGet();
    std::int32_t selectedSeriesGet() const;

    // Menu pictures (TFramePX420Pictures.cpp).
    void menuBitmapsSet();

    // View preferences, read at construction and stored at teardown (TFramePX420Preferences.cpp).
    void preferencesLoad();
    void preferencesSave();

    // Action updates: the button and menu pictures and states that follow the screen's state
    // (TFramePX420Actions.cpp).
    void actionsUpdateBind();
    void act_Update(const ui::Action* sender);

    // Value texts and unit pictures (TFramePX420ValueTexts.cpp).
    void sinceTextWidthFit();

    // Live value layout (TFramePX420LiveLayout.cpp).
    void liveTilesLayout();

    // Menu commands (TFramePX420Menu.cpp); the menu opens through menuShow.
    void menuCommandsBind();
    void actMenuAutoUpdater_Execute();
    void actMenuShowHitns_Execute();
    void actMenuCheckUpdates_Execute();
    void actMenuFirmwareUpdate_Execute();
    void actMenuCustomerService_Execute();
    void menuAbout_Click();
    void btnShowUserManual_Click();

public:
    // The form's components, named as designed. Upper strip: live data, device, settings.
    ui::Layout* layDataPointSettingsInfo_ = nullptr;
    ui::Layout* layDataPoint_ = nullptr;
    ui::Rectangle* rCurrentStateAndData_ = nullptr;
    ui::Layout* layMsrStartStop_ = nullptr;
    ui::Layout* layLiveDataPoint_ = nullptr;
    QLabel* txtWaitForMeasurement_ = nullptr;
    ui::Layout* layLiveMainData_ = nullptr;
    QLabel* txtLiveRadValLess_ = nullptr;
    ui::HtmlText* txtLiveRadVal_ = nullptr;
    ui::Bitmap* bmLiveRadValUnits_ = nullptr;
    ui::Layout* layLiveDataBtns_ = nullptr;
    ui::Button* btnStartStop_ = nullptr;
    ui::Button* btnDataDownload_ = nullptr;
    ui::Button* btnDataDelete_ = nullptr;
    ui::Layout* layLiveAdditionalData_ = nullptr;
    QGroupBox* gbLiveSecondaryRn_ = nullptr;
    QLabel* lblLiveMax_ = nullptr;
    ui::HtmlText* txtLiveMax_ = nullptr;
    QLabel* lblLiveAvg_ = nullptr;
    ui::HtmlText* txtLiveAvg_ = nullptr;
    QLabel* lblLiveMin_ = nullptr;
    ui::HtmlText* txtLiveMin_ = nullptr;
    ui::Bitmap* bmLiveAvgMaxMinUnits_ = nullptr;
    ui::Rectangle* rLiveTempHm_ = nullptr;
    QLabel* lblLiveTemperature_ = nullptr;
    ui::HtmlText* txtLiveTemp_ = nullptr;
    QLabel* lblLiveHumidity_ = nullptr;
    ui::HtmlText* txtLiveHumidity_ = nullptr;
    ui::Layout* layLiveDataSerInfo_ = nullptr;
    QLabel* lblLiveSince_ = nullptr;
    QLabel* txtLiveSince_ = nullptr;
    QLabel* lblLiveSerResultNum_ = nullptr;
    QLabel* txtLiveSerResultNum_ = nullptr;
    ui::SpeedButton* btnStartConnection_ = nullptr;
    ui::Rectangle* rDeviceSerial_ = nullptr;
    ui::Layout* layConnectionState_ = nullptr;
    ui::Bitmap* bmConnectionState_ = nullptr;
    QLabel* txtDvcConnected_ = nullptr;
    ui::Layout* layDeviceInfo_ = nullptr;
    QLabel* lblDvcName_ = nullptr;
    QLabel* txtSerialNum_ = nullptr;
    QLabel* txtDeviceDateTime_ = nullptr;
    ui::Layout* layBatteryState_ = nullptr;
    QLabel* txtBattery_ = nullptr;
    QLabel* txtBattState_ = nullptr;
    ui::Layout* layDeviceInfoSettings_ = nullptr;
    ui::Rectangle* rDeviceSettings_ = nullptr;
    ui::Layout* layDeviceSettings_ = nullptr;
    QLabel* lblSettings_ = nullptr;
    ui::Layout* laySettings_ = nullptr;
    ui::Layout* layStngsAudio_ = nullptr;
    QLabel* lblStngsAudio_ = nullptr;
    ui::Slider* sliderSound_ = nullptr;
    ui::Layout* layStngsThlds_ = nullptr;
    QLabel* lblStngsThresholds_ = nullptr;
    QLabel* txtCurrentThldAir_ = nullptr;
    ui::Slider* sliderAirThld_ = nullptr;
    ui::Layout* laySettingsBtns_ = nullptr;
    ui::Button* btnShowAdvancedSettings_ = nullptr;
    ui::Button* btnTimeSync_ = nullptr;

    // Lower area: tool bar, series selector, table and chart.
    ui::Layout* layPersistData_ = nullptr;
    ui::Rectangle* rPersistData_ = nullptr;
    ui::Rectangle* rChartGridSettings_ = nullptr;
    ui::Layout* layChartGridBtns_ = nullptr;
    ui::SpeedButton* btnMenu_ = nullptr;
    ui::Layout* layMenuBtns_ = nullptr;
    ui::SpeedButton* btnSave_ = nullptr;
    ui::SpeedButton* btnLoad_ = nullptr;
    ui::SpeedButton* btnChartGrid_ = nullptr;
    ui::Layout* layChartCtrlBtns_ = nullptr;
    ui::SpeedButton* btnChartAutoScroll_ = nullptr;
    ui::SpeedButton* btnChartAxisRange_ = nullptr;
    ui::SpeedButton* btnChartMark_ = nullptr;
    ui::SpeedButton* btnMagnifyUndo_ = nullptr;
    ui::Layout* layCustomersBtns_ = nullptr;
    ui::SpeedButton* btnShowUserManual_ = nullptr;
    ui::Layout* layPersistSerSelector_ = nullptr;
    ui::Rectangle* rSeriesSelector_ = nullptr;
    ui::Layout* laySerSelectorLbls_ = nullptr;
    QLabel* lblSelectorNum_ = nullptr;
    QLabel* lblSelectorPoints_ = nullptr;
    QLabel* lblSelectorAvg_ = nullptr;
    QLabel* lblSelectorMax_ = nullptr;
    QLabel* lblSelectorSt_ = nullptr;
    QLabel* lblSelectorEnd_ = nullptr;
    QLabel* lblSelectorDescr_ = nullptr;
    ui::SpeedButton* btnDescrEdit_ = nullptr;
    ui::ComboBox* cbSeriesSelector_ = nullptr;
    ui::Layout* laySerDescr_ = nullptr;
    QLabel* lblWriteDescr_ = nullptr;
    ui::Edit* txtDescrEdit_ = nullptr;
    ui::Button* btnSaveDescription_ = nullptr;
    ui::LiveGrid* dataGrid_ = nullptr;
    ui::Chart* chart_ = nullptr;
    ui::ChartSeries* serRn_ = nullptr;
    ui::ChartSeries* serTemp_ = nullptr;
    ui::ChartSeries* serHm_ = nullptr;

    // Non-visual components.
    ui::PopupMenu* menu_ = nullptr;
    ui::MenuItem* menuAutoUpdt_ = nullptr;
    ui::MenuItem* menuShowHints_ = nullptr;
    ui::MenuItem* menuDateTimeFormat_ = nullptr;
    ui::MenuItem* menuLang_ = nullptr;
    ui::MenuItem* menuCheckUpdt_ = nullptr;
    ui::MenuItem* menuCheckFwUpdt_ = nullptr;
    ui::MenuItem* menuCustomers_ = nullptr;
    ui::MenuItem* menuAbout_ = nullptr;
    ui::ActionList* act_ = nullptr;
    ui::Action* actBtnStartStop_ = nullptr;
    ui::Action* actStngsCbLcdAlwOn_ = nullptr;
    ui::Action* actBtnMenu_ = nullptr;
    ui::Action* actBtnDataMode_ = nullptr;
    ui::Action* actBtnChartAutoScroll_ = nullptr;
    ui::Action* actBtnChartAxisRange_ = nullptr;
    ui::Action* actBtnMagnifyUndo_ = nullptr;
    ui::Action* actFileSave_ = nullptr;
    ui::Action* actFileLoad_ = nullptr;
    ui::Action* actBtnSerDescrEdit_ = nullptr;
    ui::Action* actMenuShowHitns_ = nullptr;
    ui::Action* actMenuCheckUpdates_ = nullptr;
    ui::Action* actMenuChangeLang_ = nullptr;
    ui::Action* actMenuFirmwareUpdate_ = nullptr;
    ui::Action* actBtnDownload_ = nullptr;
    ui::Action* actBtnDelete_ = nullptr;
    ui::Action* actBtnAdvStngs_ = nullptr;
    ui::Action* actBtnMakrs_ = nullptr;
    ui::Action* actMenuCustomerService_ = nullptr;
    ui::Action* actBtnConnection_ = nullptr;
    ui::Action* actMenuAutoUpdater_ = nullptr;
    ui::Action* actBtnSaveSessionDescr_ = nullptr;
    ui::Action* actBtnShowReferenceManual_ = nullptr;
    ui::Action* actBtnClockSync_ = nullptr;
    ui::BitmapContainer* imgRadonUnits_ = nullptr;
    ui::BitmapContainer* imgScreensPreview_ = nullptr;

private:
    std::optional<languageMenu> languageMenu_;
    std::optional<dateTimeFormatMenu> dateTimeMenu_;
    // 1 shows the table, 0 the chart.
    std::int32_t viewMode_ = 1;
    std::optional<px420ChartMarks> marks_;
    std::optional<chartAxisHelper> axisHelper_;
    bool polling_ = false;
    // What the connection state shows: a press acts on it, not on the worker's state, which
    // changes before the screen hears of it.
    bool connectedShown_ = false;
    // Polling stopped a connection the screen had not heard of: its first reports, up to its
    // "connected", are still on their way.
    bool unheardConnectionEnded_ = false;
    // The serial and version texts; the worker's probe writes them when it connects.
    deviceScreenTexts deviceTexts_;
    // The instrument's factory settings until it reports its own.
    px420DeviceSettings deviceSettings_;
    // The fences posted and the last one delivered.
    std::uint32_t reportsFencesPosted_ = 0;
    std::uint32_t reportsFenceHeard_ = 0;
    px420Session session_;
    // The last state word other than 0; 1 means no measurement runs.
    std::int32_t measurementState_ = 0;
    float descrBlockHeight_ = 0;
    float selectorBaseHeight_ = 0;
    bool charging_ = false;
    // Owned by the screen as its children.
    OvBusyMessage* busyMessage_ = nullptr;
    TFrmFirmwareUpdt* firmwareDialog_ = nullptr;
    bool firmwareCheckPending_ = false;
    px420IoWorker worker_;
    Handler handler_;

    // View preferences: the settings file "px420Settings" and its stream, which writes the
    // file when it goes at teardown.
    OvString prefsPath_;
    OvStreamIntfPtr prefsStream_;

    // Series description editing (TFramePX420Descriptions.cpp).
    void descriptionEditingBind();
    void actBtnSerDescrEdit_Execute();
    void actBtnSaveSessionDescr_Execute();
    void txtDescrEdit_KeyUp(int key);

    // Series selection and chart navigation (TFramePX420Navigation.cpp).
    void navigationBind();
    void cbSeriesSelector_Change();
    void chart_Scroll();
    void chart_Zoom();
    void btnMagnifyUndo_Click();
    void btnChartAutoScroll_Click();
    void btnChartAxisRange_Click();

    // Chart marks and chart click (TFramePX420Marks.cpp).
    void marksBind();
    void btnChartMark_Click();
    void chart_Click(double x);

    // Settings sliders (TFramePX420Settings.cpp).
    void settingsBind();
    void onSliderChanged();
    void deviceSettingsSend(const px420DeviceSettings& settings);
    // The sliders and the threshold as the instrument last reported them; sends nothing.
    void settingsControlsShow();
    // A settings write, clock write or erase the instrument did not carry out.
    void commandFailedShow(std::int32_t command);
    // On while the screen itself sets the sliders: their change handler then sends nothing.
    bool slidersFromDevice_ = false;

    // Advanced settings dialog flow (TFramePX420AdvSettings.cpp).
    void btnShowAdvancedSettings_Click();
};
