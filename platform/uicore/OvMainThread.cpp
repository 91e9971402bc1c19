#include "platform/uicore/OvMainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <mutex>

namespace {

// Posted work reaches the main thread through Qt's event queue, whose lock lies inside Qt,
// out of ThreadSanitizer's sight. Queued under this lock and taken under it, the work's
// captures are handed over where the tool sees it; the main thread holds it only a moment.
std::mutex postingLock;

} // namespace

bool OvMainThread::isCurrent() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void OvMainThread::post(const OvMainThreadContext& context, std::function<void()> work) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    auto posted = [handle = context.handleGet(), work = std::move(work)] {
        { const std::lock_guard<std::mutex> taken(postingLock); }
        handle.run(work);
    };
    // One queue per receiving thread keeps the posting order, also across contexts.
    const std::lock_guard<std::mutex> queued(postingLock);
    QMetaObject::invokeMethod(application, std::move(posted), Qt::QueuedConnection);
}
