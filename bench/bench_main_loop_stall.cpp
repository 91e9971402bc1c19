// The longest stall of the main loop while a road that talks to an instrument runs: a 10 ms
// timer on the main thread notes the largest gap between two of its ticks, from the road's
// first step on the main thread to its end. The instrument is the simulator pacing its answers
// at 9600 bit/s. Each road reports its stall as the counter longest_stall_ms; the
// reference beside it is the timer's own period, and the target is a stall under 100 ms.
//
// Roads: the first device search of the start on a silent port (the program waits for it up
// to 20 s); a download of 1,000 stored records that the user stops half-way by opening a
// file (the screen stops polling: the worker let go of the instrument); the firmware update
// of a PX420 to its outcome, from the check of a feed on 127.0.0.1 through the offer, the
// image, the warning and the bootloader; and a change of language while the program's own
// update check at start reads an appcast that comes a byte at a time, the manual check that
// follows it and the program's close.

#include "app/devices/deviceScreenTexts.h"
#include "app/devices/px420IoWorker.h"
#include "app/devices/px420WorkerCommand.h"
#include "app/px420/TFramePX420.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/TFrmFirmwareUpdtModal.h"
#include "app/update/firmwareKeys.h"
#include "app/update/tests/FirmwareTestImages.h"
#include "bench/benchPx420Line.h"
#include "bench/benchShellMain.h"
#include "framework/events/OvEventIntf.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/gui/OvAutoUpdater.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/net/HttpLibrary.h"
#include "platform/net/testing/HttpTestServer.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Rtti.h"
#include "tools/simulator/families/DeviceIdentity.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int tickMs = 10;
constexpr const char* portDescription = "VELNIK PX420 Radon Monitor";
constexpr std::uint32_t storedRecords = 1000;
constexpr std::uint16_t recordPageRpc = 2056;
// Pages read before the user opens a file: about a third of the 67.
constexpr std::size_t pagesBeforeOpen = 20;
// A road that has not ended by then failed.
constexpr auto roadDeadline = std::chrono::seconds(120);
// The firmware the feed offers, newer than the simulated instrument's.
constexpr const char16_t* offeredVersion = u"9.9";
constexpr std::uint32_t px420ImageType = 2;
// The appcast comes a byte every this many milliseconds: a slow line, not a dead one.
constexpr int appcastDripMs = 400;
// What the user does between two steps of the language road.
constexpr auto userPause = std::chrono::milliseconds(800);

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes the largest gap between two ticks of its timer while it lives.
class StallMeter {
public:
    StallMeter() : last_(Clock::now()) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            longestMs_ = std::max(longestMs_, msBetween(last_, now));
            last_ = now;
        });
        timer_.start(tickMs);
    }
    // The gap up to now counts too: a road that ends in a stall shows it.
    double longestMs() const { return std::max(longestMs_, msBetween(last_, Clock::now())); }

private:
    QTimer timer_;
    Clock::time_point last_;
    double longestMs_ = 0;
};

// Runs the main loop until the test holds or the deadline passes; the road's steps run from
// the loop, as the program's handlers do.
bool loopUntil(const std::function<bool()>& test, Clock::time_point deadline) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (test() || Clock::now() >= deadline) {
            loop.quit();
        }
    });
    check.start(1);
    loop.exec();
    return test();
}

// Runs the step from the main loop, as a click would.
void stepPost(std::function<void()> step) {
    QTimer::singleShot(0, std::move(step));
}

simulator::SimulatorOptions realLine() {
    simulator::SimulatorOptions options;
    options.lineRateChecked = true;
    return options;
}

std::size_t pagesAsked(const simulator::Simulator& instrument) {
    constexpr std::uint16_t rpcCommand = 0x20;
    std::size_t count = 0;
    for (const simulator::ReceivedFrame& request : instrument.requestsGet()) {
        if (request.header.command == rpcCommand && request.data.size() >= 2 &&
            (request.data[0] | request.data[1] << 8) == recordPageRpc) {
            ++count;
        }
    }
    return count;
}

// Runs the main loop for the time a user takes between two steps.
void userWait() {
    loopUntil([] { return false; }, Clock::now() + userPause);
}

// A feed on 127.0.0.1: the files of a scratch folder served by the local test server.
class LocalFeed {
public:
    LocalFeed()
        : folder_(std::filesystem::temp_directory_path() / ("telmolab-bench-feed-" + std::to_string(::getpid()))),
          server_((std::filesystem::create_directories(folder_), folder_.string())) {}
    ~LocalFeed() { std::filesystem::remove_all(folder_); }
    LocalFeed(const LocalFeed&) = delete;
    LocalFeed& operator=(const LocalFeed&) = delete;

    void fileWrite(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The files' address, through the server's pattern given ("{http}/drip/400/files").
    OvString url(const std::string& pattern) const { return OvString::fromUtf8(server_.url(pattern)); }

private:
    std::filesystem::path folder_;
    net::test::HttpTestServer server_;
};

// The PX420 family's cast offering one version, with its English notes and its image.
void firmwareFeedWrite(const LocalFeed& feed) {
    const OvString image = testImageFor(firmwareKeys::get().modelWordPx420, offeredVersion, px420ImageType);
    const std::string version = OvString::toUtf8(offeredVersion);
    const std::string base = OvString::toUtf8(feed.url("{http}/files")) + "/px420/";
    feed.fileWrite("px420/" + version + ".hex", OvString::toUtf8(image));
    feed.fileWrite("px420/notes-" + version + "-en.txt", "Faster downloads.");
    feed.fileWrite("px420/updtcast.xml",
                   "<updateCast><item version='" + version + "' url='" + base + version + ".hex' length='" +
                       std::to_string(image.length()) + "' type='" + std::to_string(px420ImageType) +
                       "'><notes lang='en' url='" + base + "notes-" + version + "-en.txt'/></item></updateCast>");
}

// The program's appcast in both languages of the road, offering nothing newer.
void appcastsWrite(const LocalFeed& feed) {
    const std::string appcast = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
                                "<channel><item><sparkle:version>0.9</sparkle:version>"
                                "<link>https://example.invalid/telmolab</link></item></channel></rss>";
    for (const char* language : {"en", "de"}) {
        feed.fileWrite(std::string("x32/updcast-") + language + ".xml", appcast);
    }
}

// Works the firmware forms as the user would: "Update" in the offer, "Remind me later" when no
// flashing began; "Continue" in the warning. Answers every box with OK.
class FirmwareUser {
public:
    explicit FirmwareUser(TFrmFirmwareUpdt& dialog)
        : previousForms_(firmwareFormScriptSet([this, &dialog](ui::Form& form) {
              ++forms_;
              if (&form != &dialog) {
                  ui::find<ui::Button>(&form, QStringLiteral("btn_"))->click();
                  return;
              }
              ui::find<ui::Button>(&form, QStringLiteral("btnUpdate_"))->click();
              if (!dialog.isFlashing()) {
                  ui::find<ui::Button>(&form, QStringLiteral("btnLater_"))->click();
              }
          })),
          previousBoxes_(ui::messageBoxScriptSet([this](const ui::BoxRequest&) {
              ++boxes_;
              return ui::idOk;
          })) {}
    ~FirmwareUser() {
        firmwareFormScriptSet(previousForms_);
        ui::messageBoxScriptSet(previousBoxes_);
    }
    FirmwareUser(const FirmwareUser&) = delete;
    FirmwareUser& operator=(const FirmwareUser&) = delete;

    int formsGet() const { return forms_; }
    int boxesGet() const { return boxes_; }

private:
    int forms_ = 0;
    int boxes_ = 0;
    firmwareFormScript previousForms_;
    ui::BoxScript previousBoxes_;
};

void stallReport(benchmark::State& state, double longestMs, bool ended) {
    state.counters["longest_stall_ms"] = longestMs;
    state.counters["timer_period_ms"] = tickMs;
    state.counters["within_target"] = longestMs < 100 ? 1 : 0;
    if (!ended) {
        state.SkipWithError("the road did not end");
    }
}

void BM_StartOnASilentPort(benchmark::State& state) {
    for (auto _ : state) {
        simulator::Simulator line(realLine());
        line.faultSet({.silentRequests = simulator::AnswerFaults::unlimited});
        setenv("TELMOLAB_EXTRA_PORTS", (line.slavePath() + "=" + portDescription).c_str(), 1);
        auto* window = new TFrmMain(DmMain);
        FrmMain = window;
        bool ended = false;
        const StallMeter meter;
        stepPost([&] {
            window->deviceSelectCreate();
            window->deviceSearchWait();
            ended = true;
        });
        loopUntil([&] { return ended; }, Clock::now() + roadDeadline);
        const double longest = meter.longestMs();
        delete window;
        FrmMain = nullptr;
        unsetenv("TELMOLAB_EXTRA_PORTS");
        stallReport(state, longest, ended);
    }
}
BENCHMARK(BM_StartOnASilentPort)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_DownloadStoppedByOpen(benchmark::State& state) {
    for (auto _ : state) {
        BenchPx420Worker line(storedRecords);
        const simulator::Simulator& instrument = line.instrument;
        px420IoWorker& worker = line.worker;
        const Clock::time_point deadline = Clock::now() + roadDeadline;
        worker.start();
        if (!loopUntil([&] { return worker.connectedGet(); }, deadline)) {
            state.SkipWithError("the instrument did not connect");
            return;
        }
        const StallMeter meter;
        stepPost([&] {
            worker.queue().post(static_cast<std::int32_t>(px420WorkerCommand::dataDownload));
            worker.start();
        });
        loopUntil([&] { return pagesAsked(instrument) >= pagesBeforeOpen; }, deadline);
        bool ended = false;
        // What opening a file does to the worker first.
        stepPost([&] {
            worker.measuringSet(false);
            worker.pollStop();
            worker.disconnect();
            ended = true;
        });
        loopUntil([&] { return ended; }, deadline);
        const double longest = meter.longestMs();
        worker.stop();
        // Whether the worker let go before the last page.
        state.counters["stopped_early"] = pagesAsked(instrument) < (storedRecords + 14) / 15 ? 1 : 0;
        stallReport(state, longest, ended);
    }
}
BENCHMARK(BM_DownloadStoppedByOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_FirmwareUpdateToItsOutcome(benchmark::State& state) {
    for (auto _ : state) {
        const LocalFeed feed;
        firmwareFeedWrite(feed);
        DmMain->feedBaseUrlSet(feed.url("{http}/files"));
        simulator::Simulator instrument(realLine());
        simulator::Px420Family px420(instrument);
        px420.stateChange([](simulator::Px420State& stored) {
            // A region other than 0643, which would switch the interface to Russian.
            simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
            identity.regionNumber = 49;
            stored.identity = simulator::identityEncode(identity);
        });
        OvRpcMasterIntfPtr master = benchMasterOn(instrument);
        const Clock::time_point deadline = Clock::now() + roadDeadline;
        // The screen reads the user's formats and choices from the main window.
        auto* window = new TFrmMain(DmMain);
        FrmMain = window;
        auto screen = std::make_unique<TFramePX420>(nullptr, &master, screenMode::device);
        if (!loopUntil([&] { return screen->workerGet().connectedGet(); }, deadline)) {
            screen.reset();
            delete window;
            FrmMain = nullptr;
            state.SkipWithError("the instrument did not connect");
            return;
        }
        TFrmFirmwareUpdt& dialog = *screen->firmwareDialogGet();
        // The bootloader is looked for on the screen's channel, as on the main window's.
        bootloaderSearchSetup setup;
        setup.channel = [&master] { return OvReflectedClassIntfPtr(master->channelGet()); };
        dialog.flashSetupSet(std::move(setup));
        const FirmwareUser user(dialog);
        const StallMeter meter;
        stepPost([&] { screen->actMenuFirmwareUpdate_->execute(); });
        // The outcome told and the dialog closed.
        const bool ended = loopUntil(
            [&] { return user.boxesGet() > 0 && !dialog.isVisible() && !dialog.isFlashing(); }, deadline);
        const double longest = meter.longestMs();
        screen.reset();
        delete window;
        FrmMain = nullptr;
        // The offer and the warning came up: the road went all the way to the bootloader.
        state.counters["forms_worked"] = user.formsGet();
        state.counters["bootloader_entered"] = instrument.modeGet() == simulator::SimulatorMode::bootloader ? 1 : 0;
        stallReport(state, longest, ended && user.formsGet() >= 2);
    }
}
BENCHMARK(BM_FirmwareUpdateToItsOutcome)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_LanguageSwitchDuringSlowAppcast(benchmark::State& state) {
    for (auto _ : state) {
        const LocalFeed feed;
        appcastsWrite(feed);
        DmMain->feedBaseUrlSet(feed.url("{http}/drip/" + std::to_string(appcastDripMs) + "/files"));
        const OvString language = OvI18nManager::localeGet();
        auto* window = new TFrmMain(DmMain);
        FrmMain = window;
        if (!window->autoUpdaterGet()->isActive()) {
            delete window;
            FrmMain = nullptr;
            state.SkipWithError("the update library was not found");
            return;
        }
        const Clock::time_point deadline = Clock::now() + roadDeadline;
        bool ended = false;
        const StallMeter meter;
        // The program's own step at start: the silent check, which reads the appcast aside.
        stepPost([&] { window->appUpdaterStart(); });
        userWait();
        stepPost([&] { DmMain->i18nManager->localeSet(u"de_DE"); });
        userWait();
        // The manual check hands the German appcast over: the library stops the running check.
        stepPost([&] {
            window->appUpdateFeedSet();
            window->autoUpdaterGet()->updateCheck(true);
        });
        userWait();
        // The program closes with that check still reading.
        stepPost([&] {
            delete window;
            FrmMain = nullptr;
            ended = true;
        });
        loopUntil([&] { return ended; }, deadline);
        const double longest = meter.longestMs();
        DmMain->i18nManager->localeSet(language);
        stallReport(state, longest, ended);
    }
}
BENCHMARK(BM_LanguageSwitchDuringSlowAppcast)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The roads run the main loop, in which the main data module would go through its start-up
// steps: those are no part of any road, and are held off here.
class StartupHeldOff : public OvEventSubscriber {
public:
    StartupHeldOff() : OvEventSubscriber(u"appInit", 0) {}
    void notify(const OvEventIntfPtr& event) override { event->consume(); }
};

} // namespace

int main(int argc, char** argv) {
    const net::HttpLibrary httpLibrary;
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
    const StartupHeldOff startupHeldOff;
    return benchShellMain(argc, argv, "telmolab-bench-stall");
}
