#include "platform/uicore/OvMainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

bool OvMainThread::isCurrent() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void OvMainThread::post(const OvMainThreadContext& context, std::function<void()> work) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // One queue per receiving thread keeps the posting order, also across contexts.
    QMetaObject::invokeMethod(
        application, [handle = context.handleGet(), work = std::move(work)] { handle.run(work); },
        Qt::QueuedConnection);
}
