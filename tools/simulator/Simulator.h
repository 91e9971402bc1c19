#pragma once

#include "tools/simulator/AnswerFaults.h"
#include "tools/simulator/BootloaderPersonality.h"
#include "tools/simulator/FileDescriptor.h"
#include "tools/simulator/FrameReceiver.h"
#include "tools/simulator/LinkResponder.h"
#include "tools/simulator/PseudoTerminal.h"
#include "tools/simulator/RpcProcedures.h"
#include "tools/simulator/SimulatorOptions.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace simulator {

enum class SimulatorMode { normal, bootloader };

// An instrument on a pseudo-terminal: answers the framed protocol's link commands and the RPC
// procedures of its table from a thread of its own, or, in bootloader mode, hands the received
// bytes to its bootloader personality. Every member may be called from any thread, handlers
// included.
class Simulator {
public:
    // Throws std::system_error when the pseudo-terminal cannot be made.
    explicit Simulator(SimulatorOptions options = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // The port the program opens, such as "/tmp/telmolab-sim-4711-1": a link to the
    // pseudo-terminal that goes when the line drops.
    const std::string& slavePath() const { return terminal_.slavePath(); }

    void procedureSet(std::uint16_t rpcId, std::uint16_t signatureId, RpcHandler handler);
    // A fault set from inside a procedure spoils that procedure's own answer.
    void faultSet(const AnswerFaults& faults);
    void faultClear() { faultSet({}); }
    // A switch takes effect from the next bytes received; bytes held for the old mode are dropped.
    // The bootloader stays until normal mode is set.
    void modeSet(SimulatorMode mode);
    // Switches to the bootloader for a while, as a family's bootloader request does: the
    // instrument returns to normal mode once its bootloader has answered nothing for the stay
    // (none: the options' bootloaderStayMs). A client that talks to the bootloader holds it.
    void bootloaderEnter(std::optional<std::chrono::milliseconds> stay = std::nullopt);
    SimulatorMode modeGet() const;
    void bootloaderSet(BootloaderPersonality personality);

    std::uint8_t addressGet() const;
    // The link's line rate (the bootloader's own rate is its personality's).
    std::uint32_t rateGet() const;
    // Every request whose header was sound, whatever its address, oldest first.
    std::vector<ReceivedFrame> requestsGet() const;
    // Answers written out whole, late ones included: a test waits on it for a late answer to be
    // on the line before it goes on.
    std::size_t answersSentGet() const;
    // The instrument vanishes, as when it is unplugged: the thread stops and the pseudo-terminal
    // closes, so the program's open port hangs up (its reads and writes fail with EIO) and its
    // path is gone. For good; not from inside a procedure (it waits for the thread).
    void lineDrop();

private:
    using Clock = std::chrono::steady_clock;

    void run();
    // Once: tells the thread to stop and waits for it.
    void threadStop();
    int gapLeftMs(Clock::time_point lastArrival) const;
    bool masterRead(Clock::time_point& lastArrival);
    void bytesArrived(const std::uint8_t* bytes, std::size_t count);
    void requestAnswer(const ReceivedFrame& request);
    void bootloaderAnswer();
    // Counts one unanswered request down and tells whether this one goes unanswered.
    bool silenceTake();
    // The faults for one answer, counted down.
    AnswerFaults faultsTake();
    std::uint32_t lineRate() const;
    // Under mutex_: the mode, normal once a timed bootloader stay has run out.
    SimulatorMode modeInForce() const;
    // Under mutex_: a timed stay that is still running starts again.
    void bootloaderStayRenew();
    void answerSend(const std::vector<std::uint8_t>& bytes, std::uint32_t delayMs,
                    std::uint32_t rate);

    mutable std::mutex mutex_;
    const SimulatorOptions options_;
    PseudoTerminal terminal_;
    FileDescriptor stop_;
    RpcProcedures procedures_;
    const LinkResponder responder_;
    // Guarded by mutex_.
    SimulatorMode mode_ = SimulatorMode::normal;
    // When a timed bootloader returns to normal mode; none while it stays for good.
    std::optional<Clock::time_point> bootloaderLeave_;
    Clock::duration bootloaderStay_{};
    BootloaderPersonality bootloader_;
    AnswerFaults faults_;
    std::uint8_t address_;
    std::uint32_t rate_;
    std::vector<ReceivedFrame> requests_;
    std::size_t answersSent_ = 0;
    // The thread's own.
    SimulatorMode modeSeen_ = SimulatorMode::normal;
    FrameReceiver receiver_;
    std::vector<std::uint8_t> bootloaderPending_;
    std::thread thread_;
    std::once_flag threadStopped_;
};

} // namespace simulator
