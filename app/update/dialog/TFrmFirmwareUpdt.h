#pragma once
// The firmware update dialog of an instrument screen, built hidden with the screen. It checks
// the maker's feed for a newer firmware of the instrument; when a check offers a version, the
// event ("firmwareUpdater", 0) has the dialog's own subscriber show it modally, with the offer,
// its release notes and three buttons: "Skip this version", "Update", "Remind me later".
// Before and after flashing it tells its screen to let go of the instrument and to take it
// back, by events of the screen's category. Every failure reaches the user as one text with a
// numbered error code; a silent check shows none of them until the user is looking at the
// dialog.
//
//   firmwareDialog_ = new TFrmFirmwareUpdt(this, u"PX420", castUrl, OvString(), OvString());
//   firmwareDialog_->screenEventsSet(px420EventCategory, 14, 15);
//   firmwareDialog_->checkStart(serial, version, u"en", true);

#include "app/update/bootloaderSearch.h"
#include "app/update/dialog/firmwareOffer.h"
#include "app/update/dialog/firmwareSkipRecords.h"
#include "app/update/feed/firmwareCheckHost.h"
#include "app/update/feed/firmwareWebChecker.h"
#include "app/update/firmwareProgress.h"
#include "app/update/flashAttempts.h"
#include "framework/core/OvString.h"
#include "framework/core/OvThread.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "platform/ui/Form.h"
#include "platform/uicore/OvMainThreadContext.h"
#include "platform/uicore/OvUiTimer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;

namespace net {
class HttpClient;
struct HttpOptions;
} // namespace net

namespace ui {
class Button;
class Layout;
class Memo;
class Rectangle;
} // namespace ui

class TFrmFirmwareUpdt : public ui::Form {
    Q_OBJECT

public:
    // The category of the event that shows the offer; id 0 is the offer.
    static constexpr const char16_t* eventCategory = u"firmwareUpdater";

    // An empty ban-list or forced-update address stands for the main data module's. Captioned
    // and labelled in the current language, and kept so across language changes.
    TFrmFirmwareUpdt(QObject* owner, const OvString& deviceName, const OvString& updateCastUrl,
                     const OvString& banListUrl, const OvString& forcedUpdateUrl);
    ~TFrmFirmwareUpdt() override;

    // The events posted around a flashing: the pause id before it, the resume id after it.
    void screenEventsSet(const OvString& category, std::uint32_t pauseId, std::uint32_t resumeId);
    // Checks the feed for the instrument in the background; a silent check shows no errors and
    // no "latest version" message. The serial text "boot" stands for an instrument in its
    // bootloader. Refused, with nothing stored, while a check runs and from an offer's post
    // until the dialog has closed, so that an offer never changes under the user.
    void checkStart(const OvString& serial, const OvString& version, const OvString& languageCode,
                    bool silent);

    // The screen could not hand the instrument over for flashing (it was lost before the pause):
    // the user is told, once in an Update's road, and no update starts.
    void instrumentMissingReport();
    // The screen has told the user itself that its instrument is gone: until the screen has it
    // again, "Update" is off, and an update on its way stops before it touches the
    // instrument, with the dialog's own box saying why.
    void instrumentMissingTold();
    // The screen has an instrument again: "Update" follows, in the open offer too, unless it
    // is another instrument than the lost one, which only a check of its own offers flashing.
    void instrumentConnectedTold(bool sameInstrument);
    // The last Update's road told the user that the instrument is not connected: the screen
    // it resumes need not tell that loss again.
    bool instrumentMissingShownGet() const { return instrumentMissingShown_; }

    // Shows the offer modally, "Update" focused, the bar at 0; "Skip this version" only for an
    // instrument with a serial number that is not in its bootloader; no "Update" while the
    // screen is without the instrument the check was for.
    // True only when a flashing closed it with success. From here on errors are shown: the
    // user is looking. The main window's close waits until it returns.
    bool offerShow();
    // The buttons' and labels' fixed texts in the current language; run after each change of
    // the interface language.
    void captionsTranslate();

    // The offer's headline and sentence for the offered version, the instrument's name and its
    // installed version filled in; a translation that lacks a placeholder is shown as it is.
    // While the screen is without its instrument, the sentence says so in place of its question,
    // the sentence's last line.
    void textsUpdate(const OvString& newVersion);
    // Fills the notes memo with the documents, highest version first, laid out for its width.
    void releaseNotesGet(const OvStringArray& notes);

    // The numbered error box, unless the dialog is silent.
    void errorShow(std::int32_t code);
    // The update cast could not be fetched.
    void errorCodeShow1();
    // The update cast is not one.
    void errorCodeShow2();
    // The instrument is on the ban list.
    void errorCodeShow100();
    // The information box with a text the caller has translated; shown even when silent.
    void messageShow(const OvString& text);
    // The box for a flashing outcome: success, or the error code of the failure.
    void outcomeReport(std::int32_t outcome);
    // The warning form with this caption and text and a "Continue" button, until it is closed.
    void warningShow(const OvString& caption, const OvString& text);

    // The document at the address, whole; the empty text for any failure.
    OvString httpGet(const OvString& url);
    // For tests: the feed client made anew with these options (certificates, time-outs); only
    // while no check runs.
    void httpOptionsSet(const net::HttpOptions& options);

    // What the last check start stored, and whether its check still runs, for the tests.
    const OvString& serialNumberGet() const { return serialNumber; }
    const OvString& currentVersionGet() const { return currentVersion; }
    const OvString& languageCodeGet() const { return languageCode; }
    bool silentGet() const { return silent; }
    bool checkRunningGet() const { return webChecker.stateGet() == OvThread::running; }

    // The offer the open dialog stands by, copied from the check that made it.
    firmwareOffer offer;

    // "Update": the offered image downloaded, its length checked and the image deciphered as
    // the flashing will, the screen paused, the warning, the instrument's bootloader found and
    // the updater thread started. An instrument the screen has lost stops it before each step
    // that would touch the instrument. Every way that stops short of flashing after the pause
    // resumes the screen.
    void btnUpdate_Click();
    // "Skip this version": the offered version recorded as skipped for the instrument.
    void btnSkip_Click();
    // Raises the bar to the progress the bootloader client reports, never lowering it.
    void timerPb_Timer();

    // How "Update" reaches the instrument and how the flashing waits: the main window's
    // instrument channel, the family's clients and real pauses unless set. The pause serves
    // the bootloader search, the client's step after flashing and the waits before closing.
    void flashSetupSet(bootloaderSearchSetup setup);
    // True while the updater thread runs a flashing, its report and closing included.
    bool isFlashing() const { return updaterThread.stateGet() == OvThread::running; }
    // What the bootloader client reports its progress into.
    firmwareProgress& progressGet() { return progress; }

    std::uint32_t instrumentsMissingGet() const { return instrumentsMissing_; }
    const OvString& deviceNameGet() const { return deviceName; }
    const OvString& updateCastUrlGet() const { return updateCastUrl; }
    const OvString& banListUrlGet() const { return banListUrl; }
    const OvString& forcedUpdateUrlGet() const { return forcedUpdateUrl; }
    const OvString& eventCategoryGet() const { return screenEventCategory; }
    std::uint32_t pauseIdGet() const { return screenPauseEventId; }
    std::uint32_t resumeIdGet() const { return screenResumeEventId; }

private:
    // What the web check asks of the dialog. Called on the check thread: the dialog's controls
    // are changed on the main thread, which the check waits for.
    class checkHost : public firmwareCheckHost {
    public:
        explicit checkHost(TFrmFirmwareUpdt& owner) : owner(owner) {}
        OvString httpGet(const OvString& url, std::size_t maxBytes, const feedStopQuery& stopped) override;
        void errorCodeShow1() override;
        void errorCodeShow2() override;
        void errorCodeShow100() override;
        void messageShow(const OvString& text) override;
        bool isVersionSkipped(const OvString& serial, const OvString& version) override;
        void releaseNotesGet(const OvStringArray& notes) override;
        void textsUpdate(const OvString& newVersion) override;
        void offerPost() override;

    private:
        TFrmFirmwareUpdt& owner;
    };

    // Shows the offer when the check posts it, on the main thread.
    class Handler : public OvEventSubscriber {
    public:
        explicit Handler(TFrmFirmwareUpdt& owner);
        void notify(const OvEventIntfPtr& event) override;

    private:
        TFrmFirmwareUpdt& owner;
    };

    // The flashing thread: the client's attempts with the image, then the client finished
    // and released, the outcome told and the dialog closed. Everything it changes on the
    // dialog's controls is posted to the main thread, in order.
    class updater : public OvThread {
    public:
        explicit updater(TFrmFirmwareUpdt& owner);
        ~updater() override;

        // Handed over by the Update click before the start.
        std::unique_ptr<bootloader> bootloaderClient;
        OvString image;

    protected:
        void onEnterWorker() override;
        std::int32_t worker() override;
        void onExitWorker() override;

    private:
        // The client's step after flashing, then the client deleted.
        void clientRelease();

        TFrmFirmwareUpdt& owner;
        flashAttempts attempts;
    };

    void formBuild();
    // A fixed text of the dialog in the current language (the application catalogue).
    static OvString catalogueText(const char16_t* text);
    // The skipped-version records of the family, read from the user's "updater" file.
    void settingsStreamCreate();
    // The five fixed texts; the notes label's own text differs between construction and a
    // change of language.
    void fixedTextsSet(const char16_t* notesLabel);

    // Fetches the offered image aside, the bar following it and the Update and Skip buttons
    // off meanwhile; false when the user left the dialog, which abandons the download.
    bool imageDownload(const OvString& url, std::uint32_t length, OvString& image);
    // The downloaded image's failures, told; true when it may be flashed.
    bool imageAccept(const OvString& image, std::uint32_t length, const OvString& version);
    // True, and the user told, when the screen is without the instrument the check was for.
    bool instrumentLostTell();
    bool instrumentGone() const { return instrumentOffline_ || instrumentReplaced_; }
    // "Update" on when the offer may be flashed now; the offer asks its question unless the
    // screen is without its instrument.
    void updateButtonSet();
    // The offer's sentence with its question, or with why "Update" is off.
    void offerSentenceShow(bool asking);
    // The headline and the sentence given the lines they need, the release notes below them
    // shorter by as much.
    void offerTextsFit();
    // The text that tells why no update can start while the screen has no instrument.
    static OvString notConnectedText();
    // The Update click's road from its start until it returns.
    void updateRoad();
    // Gives the client, the image and the offer's version and type to the updater thread and
    // starts it.
    void flashingStart(std::unique_ptr<bootloader> client, const OvString& image, const OvString& version);
    // The last step of a flashing, on the updater thread: the screen resumed with the
    // outcome, the buttons back and the dialog closed, 1 on success, else 2.
    void flashingEnd(bool success);
    // The screen's pause and resume events, when it named them.
    void screenPausePost();
    void screenResumePost(std::uint32_t outcome);
    void flashPause(std::uint32_t ms) const;
    // Runs the change on the main thread, after the changes posted before it.
    void onMainThread(std::function<void()> change);
    // Buttons off and the progress timer on while a flashing runs.
    void flashingControlsSet();
    static bootloaderSearchSetup flashSetupDefault();

    ui::Memo* txtReleaseNotes_ = nullptr;
    ui::Layout* layReleaseNotes_ = nullptr;
    ui::Rectangle* pnlReleaseNotes_ = nullptr;
    ui::Button* btnSkip_ = nullptr;
    ui::Layout* layBtns_ = nullptr;
    ui::Layout* layFwAbout_ = nullptr;
    QLabel* lblReleaseNotes_ = nullptr;
    ui::Button* btnUpdate_ = nullptr;
    QLabel* txtNewVersionAvailable_ = nullptr;
    QLabel* txtAboutVersions_ = nullptr;
    // The sentence as the last offer filled it, its question on its last line.
    OvString offerSentence_;
    QProgressBar* pb_ = nullptr;
    ui::Layout* layUpdtProgress_ = nullptr;
    QLabel* lblProgress_ = nullptr;
    OvUiTimer timerPb_;
    ui::Button* btnLater_ = nullptr;
    ui::Rectangle* rColor_ = nullptr;
    // Every feed document and firmware image, one request at a time.
    std::unique_ptr<net::HttpClient> http_;

    OvString updateCastUrl;
    OvString banListUrl;
    OvString forcedUpdateUrl;
    // The instrument family's name: "PX420" or "TELMO ONE".
    OvString deviceName;
    // Of the connected instrument, set by each check start; "0.0" in its bootloader.
    OvString currentVersion;
    // Of the connected instrument, set by each check start; "boot" in its bootloader.
    OvString serialNumber;
    OvString languageCode;
    // Error boxes are held back while set.
    bool silent = false;
    // What the bootloader client reports its progress into; the timer raises the bar to it.
    firmwareProgress progress;
    // The skipped versions of the instrument family, made last by the constructor.
    std::unique_ptr<firmwareSkipRecords> settings;
    // The pause and resume events reach the screen only once it has named them.
    bool screenEventsOn = false;
    OvString screenEventCategory;
    std::uint32_t screenPauseEventId = 0;
    std::uint32_t screenResumeEventId = 0;
    // 0 until a flashing ends, then 1 success or 2 failure.
    std::uint32_t flashOutcome = 0;
    // Set from an offer's post until the dialog showing it has closed.
    std::atomic<bool> offerOpen_{false};
    checkHost checkHost_{*this};
    firmwareWebChecker webChecker{checkHost_};
    OvI18nManagerClient i18nClient;
    updater updaterThread{*this};
    Handler eventHandler;
    bootloaderSearchSetup flashSetup_ = flashSetupDefault();
    // The updater thread's changes to the controls; those still queued go with the dialog.
    OvMainThreadContext mainThread_;

    std::uint32_t instrumentsMissing_ = 0;
    // From a loss the screen told until it has an instrument again.
    bool instrumentOffline_ = false;
    // The screen came back with another instrument since the last check started.
    bool instrumentReplaced_ = false;
    // While the Update click runs, it alone sets the buttons: "Update" stays off under it.
    bool updateRoadRunning_ = false;
    // The missing instrument's box has been shown in this Update's road.
    bool instrumentMissingShown_ = false;
};

// Announces the offer of the check that just ended: the event ("firmwareUpdater", 0) with no
// payload, which the dialog's subscriber shows later on the main thread. Any thread.
void firmwareUpdaterEventPost();
