// The loop helpers of UiCoreTestSupport.h; they run under whichever application object the
// test program made.

#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <QEventLoop>
#include <QTimer>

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
