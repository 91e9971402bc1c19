// tsan-xcb-race handover|race|filter|queued|direct|copied|detached|listed: shows a window on the X
// display and, at its first Expose event, only reads the event in a native event filter, after
// taking libxcb's lock, as the close-box filter reads each one (handover); or also has two threads
// of its own write one word of the event unordered (race); or writes, in the filter, a word of the
// program's own that another thread wrote unordered before it, as the close-box filter's slot
// writes the main window's state (filter). The first must end clean (exit 0); the others must be
// reported (exit 66 and a data race in raceWrite).
// The other cases show no window. The main thread writes that word after the other thread in a
// function that a third thread queues to it with QMetaObject::invokeMethod (queued), or that
// invokeMethod runs at once (direct). Or Qt copies the word before the other thread writes it:
// Qt Core into a QByteArray (copied), or as a QString over it detaches (detached), or QList's
// template, compiled into the program (listed). cmake/tsan.supp says which of these it reports.

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QMetaObject>
#include <QString>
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

enum class probeCase { handover, race, filter, queued, direct, copied, detached, listed };

void waitUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

__attribute__((noinline)) void raceWrite(std::uint32_t* word, std::uint32_t value) {
    *word = value;
}

// Tells the other thread the program's word and writes it after that thread's write, which
// orders nothing.
void programWordRace() {
    raced.store(&programWord, std::memory_order_relaxed);
    waitUntil([] { return written.load(std::memory_order_relaxed) == 1; });
    raceWrite(&programWord, 2U);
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
            programWordRace();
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
    for (const auto& [name, probed] :
         {std::pair{"handover", probeCase::handover}, std::pair{"race", probeCase::race},
          std::pair{"filter", probeCase::filter}, std::pair{"queued", probeCase::queued},
          std::pair{"direct", probeCase::direct}, std::pair{"copied", probeCase::copied},
          std::pair{"detached", probeCase::detached}, std::pair{"listed", probeCase::listed}}) {
        if (std::strcmp(argv[1], name) == 0) {
            return probed;
        }
    }
    return std::nullopt;
}

// The first Expose event's filter does the case's work and ends the loop.
int exposedRun(probeCase probed, QGuiApplication& application) {
    exposeFilter filter(
        probed, application.nativeInterface<QNativeInterface::QX11Application>()->connection());
    application.installNativeEventFilter(&filter);
    QWindow window;
    window.resize(200, 100);
    window.show();
    return QGuiApplication::exec();
}

// Copied before the other thread is told the word, which orders nothing either.
void wordCopy(probeCase probed) {
    if (probed == probeCase::copied) {
        static_cast<void>(
            QByteArray(reinterpret_cast<const char*>(&programWord), sizeof programWord));
    } else if (probed == probeCase::detached) {
        QString shared = QString::fromRawData(reinterpret_cast<const QChar*>(&programWord),
                                              sizeof programWord / sizeof(QChar));
        shared.detach();
    } else {
        static_cast<void>(QList<std::uint32_t>(&programWord, &programWord + 1));
    }
}

// The main thread's side of the cases without a window.
int mainThreadRun(probeCase probed) {
    if (probed == probeCase::queued) {
        // The poster touches nothing else: only Qt's queue hands the function over.
        std::thread poster([] {
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    programWordRace();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        });
        const int status = QGuiApplication::exec();
        poster.join();
        return status;
    }
    if (probed == probeCase::direct) {
        // On the receiver's own thread, invokeMethod runs the function before it returns.
        QMetaObject::invokeMethod(qApp, [] { programWordRace(); });
    } else {
        wordCopy(probed);
        raced.store(&programWord, std::memory_order_relaxed);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<probeCase> probed = probeCaseRead(argc, argv);
    if (!probed) {
        std::cerr
            << "usage: tsan-xcb-race handover|race|filter|queued|direct|copied|detached|listed\n";
        return 2;
    }
    const bool exposed = *probed == probeCase::handover || *probed == probeCase::race ||
                         *probed == probeCase::filter;
    std::thread first;
    std::thread second;
    if (*probed == probeCase::race) {
        first = std::thread(racer, 1U);
        second = std::thread(racer, 2U);
    } else if (*probed != probeCase::handover) {
        first = std::thread(racer, 1U);
    }
    QGuiApplication application(argc, argv);
    const int status = exposed ? exposedRun(*probed, application) : mainThreadRun(*probed);
    for (std::thread* racing : {&first, &second}) {
        if (racing->joinable()) {
            racing->join();
        }
    }
    return status;
}
