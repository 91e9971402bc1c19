#pragma once
// The main window: it hosts the instrument screens, keeps the program-wide choices in its
// settings file and ends the program when it closes. It is built hidden at start-up; the
// start-up shows it once an instrument or a data file is open, or asks it to close.

#include "app/shell/startupWindow.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/gui/OvAutoUpdater.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "framework/streams/OvStreamIntf.h"
#include "platform/ui/Form.h"

#include <cstdint>

class TFrmMain : public ui::Form, public startupWindow {
    Q_OBJECT

public:
    explicit TFrmMain(QObject* owner);
    ~TFrmMain() override;

    // The start-up's steps. The data files, the device selection dialog and its finder come
    // with the screens; until then no file opens and there is no dialog to wait for.
    bool commandLineFileOpen() override;
    void deviceSelectCreate() override {}
    void appUpdaterStart() override;
    std::int32_t deviceSearchWait() override { return -1; }
    bool deviceSelectRun() override { return false; }
    void closeEventPost() override;
    void windowShow() override { show(); }

    // Hands the update feed of the interface language to the updater, once per address.
    void appUpdateFeedSet();
    OvAutoUpdater& autoUpdaterGet() { return autoUpdater_; }

    // The user's choice of hint popups, the one the settings file keeps.
    bool hintsEnabledGet() const { return hintsEnabled_; }
    void hintsEnabledSet(bool enabled) { hintsEnabled_ = enabled; }
    // Hints kept off for a while (an about box is up), whatever the user chose; each
    // suppression is given back once.
    void hintsSuppress(bool suppress) { hintsSuppressions_ += suppress ? 1 : -1; }
    // Whether hint popups show now.
    bool hintsShownGet() const { return hintsEnabled_ && hintsSuppressions_ <= 0; }

    // The user's date and time formats, in which every date and time text is written.
    std::uint32_t dateFormatGet() const { return dateFormat_; }
    void dateFormatSet(std::uint32_t format) { dateFormat_ = format; }
    std::uint32_t timeFormatGet() const { return timeFormat_; }
    void timeFormatSet(std::uint32_t format) { timeFormat_ = format; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Handler : public OvEventSubscriber {
    public:
        explicit Handler(TFrmMain& window);
        void notify(const OvEventIntfPtr& event) override;

    private:
        TFrmMain& window;
    };

    void settingsLoad();
    void settingsSave();
    void genericSettingsRead();
    void variableSettingsRead();

    Handler handler_;
    OvI18nManagerClient i18nClient_;
    OvAutoUpdater autoUpdater_;
    OvString settingsPath_;
    OvStreamIntfPtr settingsStream_;
    bool updaterStarted_ = false;

    // The choices kept in the settings file, with their values when it holds none.
    bool autoUpdateRead_ = true;
    bool hintsEnabled_ = true;
    std::int32_t hintsSuppressions_ = 0;
    bool colorEditorFull_ = false;
    std::uint32_t dateFormat_ = 0;
    std::uint32_t timeFormat_ = 0;
    std::uint32_t defaultDevice_ = 0;
    bool useSamplesPath_ = true;
};

// The one main window, once start-up has made it.
extern TFrmMain* FrmMain;
