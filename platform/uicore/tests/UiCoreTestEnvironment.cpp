// One application object per test program, made before the first test and removed after
// the last; and the loop helpers of UiCoreTestSupport.h.

#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }

    void TearDown() override {
        // Timers handed to the loop for deletion by the last test go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application_.reset();
    }

private:
    int argc_ = 1;
    char name_[16] = "ov_uicore_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace

namespace uicoretest {

bool spinUntil(const std::function<bool()>& condition, milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    bool held = condition();
    if (held) {
        return true;
    }
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        held = condition();
        if (held || Clock::now() >= deadline) {
            loop.quit();
        }
    });
    check.start(1);
    loop.exec();
    return held;
}

void spinFor(milliseconds time) {
    spinUntil([] { return false; }, time);
}

} // namespace uicoretest
