#include "platform/appupdate/Updater.h"

#include "platform/appupdate/UpdateCheck.h"
#include "platform/appupdate/UpdateNotice.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpOptions.h"

#include <chrono>

namespace appupdate {

namespace {

// An appcast is small: a check that takes longer than this has failed.
constexpr std::chrono::seconds appcastTimeout{30};

} // namespace

Updater& Updater::instance() {
    static Updater updater;
    return updater;
}

void Updater::appDetailsSet(const QString& version) {
    const std::lock_guard lock(mutex_);
    programVersion_ = version;
}

void Updater::appcastUrlSet(std::string url) {
    const std::lock_guard lock(mutex_);
    appcastUrl_ = std::move(url);
}

void Updater::init() {
    {
        const std::lock_guard lock(mutex_);
        if (!receiver_) {
            receiver_ = std::make_unique<QObject>();
        }
    }
    if (automatic_ && std::time(nullptr) - lastCheck_ >= interval_) {
        checkStart(false);
    }
}

void Updater::cleanup() {
    std::thread finishing;
    {
        const std::lock_guard lock(mutex_);
        finishing = std::move(check_);
    }
    if (finishing.joinable()) {
        stopping_ = true;
        finishing.join();
        stopping_ = false;
    }
    updateNoticesDestroy();
    // Notices still queued for the receiver go with it.
    const std::lock_guard lock(mutex_);
    receiver_.reset();
}

void Updater::checkStart(bool withUi) {
    const std::lock_guard lock(mutex_);
    if (!receiver_ || checking_) {
        return;
    }
    if (check_.joinable()) {
        check_.join();
    }
    checking_ = true;
    check_ = std::thread(&Updater::checkRun, this, appcastUrl_, programVersion_, withUi);
}

void Updater::checkRun(const std::string& url, const QString& programVersion, bool withUi) {
    net::HttpOptions options;
    options.totalTimeout = appcastTimeout;
    options.stopRequested = [this] { return stopping_.load(); };
    net::HttpClient client(options);
    const CheckResult result = checkResult(client.get(url), programVersion.toStdString());
    if (stopping_) {
        // Cleanup is waiting: nothing is told of a check it stopped.
        checking_ = false;
        return;
    }
    // The receiver lives until cleanup has joined this thread. The text is made on the main
    // thread, in the language the program has when the notice shows.
    QMetaObject::invokeMethod(
        receiver_.get(),
        [result, programVersion, withUi] {
            const QString text = checkResultText(result, programVersion, withUi);
            if (!text.isEmpty()) {
                updateNoticeShow({text, result.page});
            }
        },
        Qt::QueuedConnection);
    // Stored after the notice is queued: whoever sees the time finds the notice waiting.
    lastCheck_ = std::time(nullptr);
    checking_ = false;
}

} // namespace appupdate
