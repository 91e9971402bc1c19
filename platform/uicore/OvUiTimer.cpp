#include "platform/uicore/OvUiTimer.h"

#include "platform/uicore/OvMainThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>

// The Qt side, touched only on the main thread (or where no application object exists).
class OvUiTimer::Engine {
public:
    Engine(const OvMainThreadContext::Handle& handle, const std::function<void()>& tick)
        : timer_(new QTimer) {
        timer_->setTimerType(Qt::PreciseTimer);
        const QCoreApplication* application = QCoreApplication::instance();
        if (application != nullptr && QThread::currentThread() != application->thread()) {
            timer_->moveToThread(application->thread());
        }
        // Qt fires no timer again while its own timeout runs, so a tick that runs a modal loop
        // would stop this timer inside that loop. The timeout only posts the tick, once: a
        // nested loop then ticks again, as the class library's timers do. A tick posted before
        // the timer stopped is dropped.
        auto pending = std::make_shared<bool>(false);
        QTimer* timer = timer_;
        QObject::connect(timer_, &QTimer::timeout, [timer, pending, handle, tick] {
            if (*pending) {
                return;
            }
            *pending = true;
            QMetaObject::invokeMethod(
                timer,
                [timer, pending, handle, tick] {
                    *pending = false;
                    if (!timer->isActive()) {
                        return;
                    }
                    // The next tick comes a whole interval after this one, however late the
                    // post ran.
                    timer->start();
                    handle.run(tick);
                },
                Qt::QueuedConnection);
        });
    }

    // The owner's context is gone by now, so the timer's ticks reach nothing. A timer may be
    // deleted only on its own thread and not inside its own tick: the event loop does it.
    ~Engine() {
        if (QCoreApplication::instance() == nullptr) {
            delete timer_;
            return;
        }
        if (OvMainThread::isCurrent()) {
            timer_->stop();
        }
        timer_->deleteLater();
    }

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void intervalApply(std::uint32_t milliseconds) {
        if (milliseconds == interval_) {
            return;
        }
        interval_ = milliseconds;
        refresh();
    }

    void enabledApply(bool enabled) {
        if (enabled == enabled_) {
            return;
        }
        enabled_ = enabled;
        refresh();
    }

private:
    // Starting a running timer starts its count again.
    void refresh() {
        if (enabled_ && interval_ != 0) {
            const std::uint32_t limited = std::min<std::uint32_t>(interval_, INT_MAX);
            timer_->start(std::chrono::milliseconds(limited));
        } else {
            timer_->stop();
        }
    }

    QTimer* timer_;
    std::uint32_t interval_ = OvUiTimer::defaultInterval;
    bool enabled_ = false;
};

// The engine is made in the body: the context it binds to is declared after it.
OvUiTimer::OvUiTimer() {
    engine_ = std::make_unique<Engine>(context_.handleGet(), [this] { tick(); });
}

OvUiTimer::~OvUiTimer() = default;

void OvUiTimer::intervalSet(std::uint32_t milliseconds) {
    interval_ = milliseconds;
    apply([this, milliseconds] { engine_->intervalApply(milliseconds); });
}

void OvUiTimer::enabledSet(bool enabled) {
    enabled_ = enabled;
    apply([this, enabled] { engine_->enabledApply(enabled); });
}

void OvUiTimer::onTimerSet(std::function<void()> handler) {
    std::lock_guard<std::mutex> guard(handlerLock_);
    handler_ = std::move(handler);
}

void OvUiTimer::apply(std::function<void()> change) {
    if (OvMainThread::isCurrent()) {
        change();
    } else {
        OvMainThread::post(context_, std::move(change));
    }
}

void OvUiTimer::tick() {
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> guard(handlerLock_);
        handler = handler_;
    }
    // The handler may destroy this timer: nothing of it is touched afterwards.
    if (handler) {
        handler();
    }
}
