// tsan-xcb-race handover|race|filter: shows a window on the X display and, at its first Expose
// event, only reads the event in a native event filter, after taking libxcb's lock, as the
// close-box filter reads each one (handover); or also has two threads of its own write one word
// of the event unordered (race); or writes, in the filter, a word of the program's own that
// another thread wrote unordered before it, as the close-box filter's slot writes the main
// window's state (filter). The first must end clean (exit 0); the others must be reported (exit
// 66 and a data race in raceWrite).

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
#include <optional>
#include <thread>
#include <utility>

namespace {

// The racing threads learn the word, and the filter that it was written, through relaxed atomics,
// and sleep while they wait: neither orders anything, so no racing write is ordered after the
// event's allocation nor after the other.
std::atomic<std::uint32_t*> raced{nullptr};
std::atomic<int> written{0};
std::uint32_t programWord = 0;

enum class probeCase { handover, race, filter };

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
    exposeFilter(probeCase probed, xcb_connection_t* display) : probed_(probed), display_(display) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        // The lock under which libxcb wrote the event on Qt's reader thread.
        static_cast<void>(xcb_total_read(display_));
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // The high bit only says another client sent it.
        if ((event->response_type & 0x7f) != XCB_EXPOSE || done_) {
            return false;
        }
        done_ = true;
        if (probed_ == probeCase::race) {
            // A word away from the response type read above, in the event's padding.
            raced.store(&event->pad[3], std::memory_order_relaxed);
            waitUntil([] { return written.load(std::memory_order_relaxed) == 2; });
        } else if (probed_ == probeCase::filter) {
            waitUntil([] { return written.load(std::memory_order_relaxed) == 1; });
            raceWrite(&programWord, 2U);
        }
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    const probeCase probed_;
    xcb_connection_t* const display_;
    bool done_ = false;
};

std::optional<probeCase> probeCaseRead(int argc, char** argv) {
    if (argc != 2) {
        return std::nullopt;
    }
    for (const auto& [name, probed] : {std::pair{"handover", probeCase::handover}, std::pair{"race", probeCase::race},
                                       std::pair{"filter", probeCase::filter}}) {
        if (std::strcmp(argv[1], name) == 0) {
            return probed;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<probeCase> probed = probeCaseRead(argc, argv);
    if (!probed) {
        std::cerr << "usage: tsan-xcb-race handover|race|filter\n";
        return 2;
    }
    std::thread first;
    std::thread second;
    if (*probed == probeCase::race) {
        first = std::thread(racer, 1U);
        second = std::thread(racer, 2U);
    } else if (*probed == probeCase::filter) {
        raced.store(&programWord, std::memory_order_relaxed);
        first = std::thread(racer, 1U);
    }
    QGuiApplication application(argc, argv);
    exposeFilter filter(*probed, application.nativeInterface<QNativeInterface::QX11Application>()->connection());
    application.installNativeEventFilter(&filter);
    QWindow window;
    window.resize(200, 100);
    window.show();
    const int status = QGuiApplication::exec();
    for (std::thread* racing : {&first, &second}) {
        if (racing->joinable()) {
            racing->join();
        }
    }
    return status;
}
