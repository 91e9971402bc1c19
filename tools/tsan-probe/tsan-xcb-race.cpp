// tsan-xcb-race handover|race: shows a window on the X display and, at its first Expose event,
// either only reads the event in a native event filter, as the close-box filter reads each one,
// or also has two threads of its own write one word of it unordered. The second must be reported
// (exit 66 and a data race in raceWrite); the first must end clean (exit 0).

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <thread>

namespace {

// The racing threads learn the word through relaxed atomics, and sleep while they wait: neither
// orders anything, so neither thread is ordered after the event's allocation nor after the other.
std::atomic<std::uint32_t*> raced{nullptr};
std::atomic<int> written{0};

void waitUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

__attribute__((noinline)) void raceWrite(std::uint32_t* word, std::uint32_t value) {
    *word = value;
}

void racer(std::uint32_t value) {
    std::uint32_t* word = nullptr;
    waitUntil([&word] { return (word = raced.load(std::memory_order_relaxed)) != nullptr; });
    raceWrite(word, value);
    written.fetch_add(1, std::memory_order_relaxed);
}

class exposeFilter : public QAbstractNativeEventFilter {
public:
    explicit exposeFilter(bool race) : race_(race) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // The high bit only says another client sent it.
        if ((event->response_type & 0x7f) != XCB_EXPOSE || done_) {
            return false;
        }
        done_ = true;
        if (race_) {
            // A word away from the response type read above, in the event's padding.
            raced.store(&event->pad[3], std::memory_order_relaxed);
            waitUntil([] { return written.load(std::memory_order_relaxed) == 2; });
        }
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    const bool race_;
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    const bool race = argc == 2 && std::strcmp(argv[1], "race") == 0;
    if (argc != 2 || (!race && std::strcmp(argv[1], "handover") != 0)) {
        std::cerr << "usage: tsan-xcb-race handover|race\n";
        return 2;
    }
    std::thread first;
    std::thread second;
    if (race) {
        first = std::thread(racer, 1U);
        second = std::thread(racer, 2U);
    }
    QGuiApplication application(argc, argv);
    exposeFilter filter(race);
    application.installNativeEventFilter(&filter);
    QWindow window;
    window.resize(200, 100);
    window.show();
    const int status = QGuiApplication::exec();
    if (race) {
        first.join();
        second.join();
    }
    return status;
}
