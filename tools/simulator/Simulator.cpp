#include "tools/simulator/Simulator.h"

#include "tools/simulator/LineWriter.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <exception>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace simulator {

namespace {

// Back-off when the master cannot be read, so a broken line does not spin.
constexpr int readFailurePauseMs = 10;

FileDescriptor stopSignalMake() {
    const int fd = ::eventfd(0, EFD_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "Failed to make a stop signal");
    }
    return FileDescriptor(fd);
}

} // namespace

Simulator::Simulator(SimulatorOptions options)
    : options_(std::move(options)), stop_(stopSignalMake()),
      responder_(procedures_, options_.supportedRates), address_(options_.address),
      rate_(options_.rate) {
    thread_ = std::thread([this] { run(); });
}

Simulator::~Simulator() {
    threadStop();
}

void Simulator::threadStop() {
    std::call_once(threadStopped_, [this] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(stop_.get(), &one, sizeof one);
        thread_.join();
    });
}

void Simulator::lineDrop() {
    threadStop();
    const std::lock_guard<std::mutex> lock(mutex_);
    terminal_.close();
}

void Simulator::procedureSet(std::uint16_t rpcId, std::uint16_t signatureId, RpcHandler handler) {
    procedures_.procedureSet(rpcId, signatureId, std::move(handler));
}

void Simulator::faultSet(const AnswerFaults& faults) {
    const std::lock_guard<std::mutex> lock(mutex_);
    faults_ = faults;
}

void Simulator::modeSet(SimulatorMode mode) {
    const std::lock_guard<std::mutex> lock(mutex_);
    mode_ = mode;
    bootloaderLeave_.reset();
}

void Simulator::bootloaderEnter(std::optional<std::chrono::milliseconds> stay) {
    const std::lock_guard<std::mutex> lock(mutex_);
    mode_ = SimulatorMode::bootloader;
    bootloaderStay_ = stay.value_or(std::chrono::milliseconds(options_.bootloaderStayMs));
    bootloaderLeave_ = Clock::now() + bootloaderStay_;
}

SimulatorMode Simulator::modeGet() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return modeInForce();
}

SimulatorMode Simulator::modeInForce() const {
    if (bootloaderLeave_ && Clock::now() >= *bootloaderLeave_) {
        return SimulatorMode::normal;
    }
    return mode_;
}

void Simulator::bootloaderStayRenew() {
    if (bootloaderLeave_ && modeInForce() == SimulatorMode::bootloader) {
        bootloaderLeave_ = Clock::now() + bootloaderStay_;
    }
}

void Simulator::bootloaderSet(BootloaderPersonality personality) {
    const std::lock_guard<std::mutex> lock(mutex_);
    bootloader_ = std::move(personality);
}

std::uint8_t Simulator::addressGet() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return address_;
}

std::uint32_t Simulator::rateGet() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return rate_;
}

std::vector<ReceivedFrame> Simulator::requestsGet() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t Simulator::answersSentGet() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return answersSent_;
}

void Simulator::run() {
    Clock::time_point lastArrival = Clock::now();
    for (;;) {
        pollfd watched[2] = {{stop_.get(), POLLIN, 0}, {terminal_.masterFd(), POLLIN, 0}};
        if ((::poll(watched, 2, gapLeftMs(lastArrival)) < 0 && errno != EINTR) ||
            watched[0].revents != 0) {
            return;
        }
        if (watched[1].revents != 0) {
            if (!masterRead(lastArrival)) {
                return;
            }
        } else if (receiver_.dataPending() && gapLeftMs(lastArrival) == 0) {
            requestAnswer(receiver_.incompleteTake());
        }
    }
}

// How long the data of a started request are still waited for; -1 when none is waiting.
int Simulator::gapLeftMs(Clock::time_point lastArrival) const {
    if (!receiver_.dataPending()) {
        return -1;
    }
    const auto left = std::chrono::milliseconds(options_.dataGapMs) - (Clock::now() - lastArrival);
    return static_cast<int>(
        std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

// Takes what the master has; false when stopped.
bool Simulator::masterRead(Clock::time_point& lastArrival) {
    std::array<std::uint8_t, 512> chunk{};
    const ssize_t count = ::read(terminal_.masterFd(), chunk.data(), chunk.size());
    if (count > 0) {
        lastArrival = Clock::now();
        bytesArrived(chunk.data(), static_cast<std::size_t>(count));
        return true;
    }
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return true;
    }
    // A line that cannot be read is waited on, so that it does not spin the thread.
    return LineWriter(terminal_.masterFd(), stop_.get()).pause(readFailurePauseMs);
}

void Simulator::bytesArrived(const std::uint8_t* bytes, std::size_t count) {
    if (options_.lineRateChecked && terminal_.slaveRateGet() != lineRate()) {
        return;
    }
    const SimulatorMode mode = modeGet();
    if (mode != modeSeen_) {
        receiver_.clear();
        bootloaderPending_.clear();
        modeSeen_ = mode;
    }
    if (mode == SimulatorMode::bootloader) {
        bootloaderPending_.insert(bootloaderPending_.end(), bytes, bytes + count);
        bootloaderAnswer();
        return;
    }
    receiver_.bytesAdd(bytes, count);
    while (modeGet() == SimulatorMode::normal) {
        const std::optional<ReceivedFrame> request = receiver_.frameTake();
        if (!request) {
            return;
        }
        requestAnswer(*request);
    }
}

void Simulator::requestAnswer(const ReceivedFrame& request) {
    std::uint8_t address = 0;
    std::uint32_t rate = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        address = address_;
        rate = rate_;
    }
    // Another instrument's request, or one the instrument is told to leave unanswered.
    if (request.header.address != address || silenceTake()) {
        return;
    }
    const LinkReply reply = responder_.reply(request, address);
    // Taken after the procedure ran, so that a fault it sets spoils its own answer.
    const AnswerFaults faults = faultsTake();
    answerSend(faults.answerEncode(reply.answer), faults.delayMs, rate);
    // An error answer refuses the request, so the link keeps its address and rate.
    if (faults.errorCode != 0) {
        return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    address_ = reply.addressAfter.value_or(address_);
    rate_ = reply.rateAfter.value_or(rate_);
}

void Simulator::bootloaderAnswer() {
    BootloaderPersonality personality;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        personality = bootloader_;
    }
    if (!personality.answer) {
        bootloaderPending_.clear();
        return;
    }
    std::vector<std::uint8_t> answer;
    try {
        answer = personality.answer(bootloaderPending_);
    } catch (const std::exception&) {
        // A bootloader that chokes on its input forgets it and stays silent.
        bootloaderPending_.clear();
        return;
    }
    if (answer.empty()) {
        return;
    }
    {
        // A request it understood: a client is talking to it.
        const std::lock_guard<std::mutex> lock(mutex_);
        bootloaderStayRenew();
    }
    if (!silenceTake()) {
        answerSend(answer, faultsTake().delayMs, personality.rate);
    }
}

bool Simulator::silenceTake() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (faults_.silentRequests == 0) {
        return false;
    }
    if (faults_.silentRequests != AnswerFaults::unlimited) {
        --faults_.silentRequests;
    }
    return true;
}

AnswerFaults Simulator::faultsTake() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (faults_.spoiledAnswers == 0) {
        return {};
    }
    const AnswerFaults taken = faults_;
    if (faults_.spoiledAnswers != AnswerFaults::unlimited && --faults_.spoiledAnswers == 0) {
        faults_ = {};
    }
    return taken;
}

std::uint32_t Simulator::lineRate() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return modeInForce() == SimulatorMode::normal ? rate_ : bootloader_.rate;
}

void Simulator::answerSend(const std::vector<std::uint8_t>& bytes, std::uint32_t delayMs,
                           std::uint32_t rate) {
    const LineWriter line(terminal_.masterFd(), stop_.get());
    if (!line.pause(delayMs)) {
        return;
    }
    if (line.bytesWrite(bytes, options_.paced ? rate : 0)) {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++answersSent_;
    }
}

} // namespace simulator
