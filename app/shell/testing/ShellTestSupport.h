#pragma once
// What the shell's tests share: a per-test user folder, a clock the test steers, and a main
// window that answers the start-up's questions as the test says and records them.

#include "app/shell/TDmMain.h"
#include "app/shell/monotonicClock.h"
#include "app/shell/startupWindow.h"
#include "framework/events/OvEventIntf.h"
#include "framework/events/OvEventSubscriber.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace shelltest {

// Points the user's configuration folder at an empty folder of its own.
class TemporaryUserFolder {
public:
    TemporaryUserFolder();
    ~TemporaryUserFolder();

    std::filesystem::path settingsFolder() const { return root_ / "VELNIK-TOR" / "Telmovia"; }

private:
    std::filesystem::path root_;
};

// A catalogue folder of its own; each add makes the catalogues search it anew.
class CatalogueFolder {
public:
    CatalogueFolder();
    ~CatalogueFolder();
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    // The program's Russian catalogue, under the locale given.
    void russianAdd(const std::string& locale);
    // A file that is no catalogue, under the locale given.
    void damagedAdd(const std::string& locale);
    // The catalogues search this folder only, as it holds now.
    void searchFrom() const;

private:
    std::filesystem::path pathOf(const std::string& locale) const;

    std::filesystem::path root_;
};

// Stands in for the system's clock: every reading moves it on by the step, so that waits on
// it end at once in real time.
class SteppingClock {
public:
    explicit SteppingClock(std::int64_t step);
    ~SteppingClock();

    std::int64_t now() const { return now_; }

private:
    std::int64_t now_ = 1'000'000;
    std::int64_t step_;
    monotonicClock previous_;
};

// Points the data module's update feeds at a local port that refuses every connection, for
// its lifetime: a firmware check of a screen under test fails at once and never goes out to
// the maker's feed.
class UnreachableFeed {
public:
    explicit UnreachableFeed(TDmMain& module);
    ~UnreachableFeed();
    UnreachableFeed(const UnreachableFeed&) = delete;
    UnreachableFeed& operator=(const UnreachableFeed&) = delete;

private:
    // Bound and never listening: the system refuses the connections.
    int socket_ = -1;
};

// Delivers every queued event until the queue is empty.
void eventsDrain();

// How long a test waits for what an instrument, a worker or a search brings about. It counts
// only when the test fails, and a loaded machine runs the sanitizer builds many times slower.
inline constexpr uicoretest::milliseconds patience{60000};
// How long the master of a simulated instrument waits for an answer: a loaded machine answers
// late, and only a request left unanswered on purpose pays the wait.
inline constexpr std::uint32_t patientAnswerMs = 5000;

// Runs the main loop, events delivered, until the condition holds or the limit passes; true
// when it held.
bool deliveredUntil(const std::function<bool()>& condition,
                    uicoretest::milliseconds limit = patience);

// A fixture's first member: what earlier tests left queued is delivered before the fixture
// makes its own data module, whose start-up must not run unasked.
struct EmptyEventQueue {
    EmptyEventQueue() { eventsDrain(); }
};

// Takes the start-up's events before the data module does, for tests that make a data module
// and the main window themselves and let the main loop run.
class StartupHeld : public OvEventSubscriber {
public:
    StartupHeld() : OvEventSubscriber(u"appInit", 0) {}
    void notify(const OvEventIntfPtr& event) override { event->consume(); }
};

struct StartupAnswers {
    bool fileOpened = false;
    std::int32_t devicesFound = 0;
    bool deviceOpened = false;
    // The call that throws once it is recorded; none when null.
    const char* failing = nullptr;
};

class FakeStartupWindow : public startupWindow {
public:
    explicit FakeStartupWindow(const StartupAnswers& answers) : answers_(answers) {}

    bool commandLineFileOpen() override;
    void deviceSelectCreate() override;
    void appUpdaterStart() override;
    std::int32_t deviceSearchWait() override;
    bool deviceSelectRun() override;
    void closeEventPost() override;
    void windowShow() override;

    // Each call, with "+splash" while the data module still holds the splash.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void record(const char* call);

    StartupAnswers answers_;
    std::vector<std::string> calls_;
};

} // namespace shelltest
