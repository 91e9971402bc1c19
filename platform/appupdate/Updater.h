#pragma once
// The library's one state: the program's details, the appcast address, the automatic-check
// settings (in memory only) and the check thread. A check fetches the appcast on a thread of its
// own and hands its notice to the main thread; one check runs at a time. init and cleanup are
// called on the main thread, which owns the notices.

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace appupdate {

class Updater {
public:
    static Updater& instance();

    void appDetailsSet(const QString& version);
    void appcastUrlSet(std::string url);
    // Makes the notices' receiver on the calling thread; starts a silent check when automatic
    // checks are on and the interval has passed since the last one.
    void init();
    // Stops a running check (its fetch abandoned within about a second), drops its notice and
    // destroys every notice window: the program may unload the library right after.
    void cleanup();
    // Ignored before init and while a check runs.
    void checkStart(bool withUi);

    std::time_t lastCheckTime() const { return lastCheck_; }
    bool automaticCheck() const { return automatic_; }
    void automaticCheckSet(bool on) { automatic_ = on; }
    std::int32_t checkInterval() const { return interval_; }
    void checkIntervalSet(std::int32_t seconds) { interval_ = seconds; }

private:
    void checkRun(const std::string& url, const QString& programVersion, bool withUi);

    std::mutex mutex_;
    QString programVersion_;
    std::string appcastUrl_;
    std::unique_ptr<QObject> receiver_;
    std::thread check_;
    std::atomic<bool> checking_ = false;
    // Set by cleanup while it waits for the check: the fetch gives up.
    std::atomic<bool> stopping_ = false;
    std::atomic<std::time_t> lastCheck_ = 0;
    std::atomic<bool> automatic_ = true;
    std::atomic<std::int32_t> interval_ = 24 * 60 * 60;
};

} // namespace appupdate
