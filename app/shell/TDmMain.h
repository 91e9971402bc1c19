#pragma once
// The main data module: it lives for the whole run, owns the translation manager, delivers the
// framework's events on the main thread from its 50 ms ticker, brings the program up in staged
// steps (one per "appInit" event) and offers the services the screens and dialogs share.
//
//   DmMain->aboutShow();
//   const OvString feed = DmMain->feedBaseUrlGet() + u"/x32/updcast-en.xml";

#include "app/shell/startupWindow.h"
#include "framework/core/OvString.h"
#include "framework/events/OvEventSubscriber.h"
#include "platform/ui/DataModule.h"
#include "platform/uicore/OvEventTicker.h"

#include <functional>

class OvI18nManager;
class TFrmStartLogo;

class TDmMain : public ui::DataModule {
    Q_OBJECT

public:
    // Makes the main window of start-up step 1; the program's own unless a test sets another.
    using mainWindowFactory = std::function<startupWindow*(TDmMain&)>;

    explicit TDmMain(QObject* owner, mainWindowFactory mainWindowCreate = {});
    ~TDmMain() override;

    // Where the update feeds lie: the maker's download area unless a setting named another.
    OvString feedBaseUrlGet() const;
    // Takes an http or https address (no trailing "/"); anything else is logged and the feed
    // stays where it was.
    void feedBaseUrlSet(const OvString& url);
    OvString banListUrlGet() const;
    OvString forcedUpdateUrlGet() const;
    // The maker's web site for the interface language, a bare host name.
    OvString webSiteUrlGet() const;
    OvString samplesPathGet() const;
    void aboutShow();
    // The customer-service dialog, built afresh in the current language, shown modally and
    // freed once closed.
    void customerServiceShow();

    // True when the catalogues translate: a Russian catalogue must translate one known text.
    bool localeVerify();
    // The fatal box of a failed catalogue check, then the request to close.
    void localeErrorShow();

    // Frees the held logo form once it has been shown for its minimum time.
    void startLogoRelease();
    TFrmStartLogo* startLogoGet() const { return startLogo; }

    static constexpr std::int32_t logoMinimumMilliseconds = 2000;

    OvI18nManager* i18nManager = nullptr;

private:
    class Handler : public OvEventSubscriber {
    public:
        explicit Handler(TDmMain& owner);
        void notify(const OvEventIntfPtr& event) override;

    private:
        TDmMain& owner;
    };

    void translationsSetup();
    void startupStepRun(std::uint32_t step);
    // Runs the step; false when the start-up ends with it.
    bool startupStepDo(std::uint32_t step);
    // The main window could not be made: the splash goes and the program ends.
    void startupAbandon();
    // Returns false when the start-up ends here.
    bool mainWindowStep();
    void deviceSelectStep();
    void finish();

    OvEventTicker evtTicker_;
    Handler handler;
    mainWindowFactory mainWindowCreate_;
    startupWindow* mainWindow_ = nullptr;
    OvString feedBaseUrl_;
    TFrmStartLogo* startLogo = nullptr;
    bool fileOpenedAtStart = false;
    bool deviceOpenedAtStart = false;
};

// The one main data module, while it exists.
extern TDmMain* DmMain;
