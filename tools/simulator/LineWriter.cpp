#include "tools/simulator/LineWriter.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace simulator {

namespace {

constexpr std::uint64_t bitsPerByte = 10;

// How many bytes have fully passed the line after elapsed at rate bit/s.
std::size_t bytesDue(std::chrono::nanoseconds elapsed, std::uint32_t rate) {
    const std::uint64_t bits = static_cast<std::uint64_t>(elapsed.count()) * rate / 1'000'000'000;
    return static_cast<std::size_t>(bits / bitsPerByte);
}

// When the byte with this 1-based count has fully passed the line.
std::chrono::nanoseconds byteDone(std::size_t count, std::uint32_t rate) {
    return std::chrono::nanoseconds(count * bitsPerByte * 1'000'000'000 / rate);
}

} // namespace

bool LineWriter::pause(std::uint32_t milliseconds) const {
    return waitUntil(Clock::now() + std::chrono::milliseconds(milliseconds), false);
}

bool LineWriter::bytesWrite(const std::vector<std::uint8_t>& bytes, std::uint32_t rate) const {
    const Clock::time_point begin = Clock::now();
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const std::size_t due =
            rate == 0 ? bytes.size() : std::min(bytes.size(), bytesDue(Clock::now() - begin, rate));
        if (due == sent) {
            if (!waitUntil(begin + byteDone(sent + 1, rate), false)) {
                return false;
            }
            continue;
        }
        const ssize_t written = ::write(fd_, bytes.data() + sent, due - sent);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (errno == EAGAIN || errno == EINTR) {
            if (!waitUntil(Clock::time_point::max(), true)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

bool LineWriter::waitUntil(Clock::time_point deadline, bool writable) const {
    for (;;) {
        pollfd watched[2] = {{stopFd_, POLLIN, 0}, {fd_, POLLOUT, 0}};
        timespec timeout{};
        timespec* timeoutUsed = nullptr;
        if (deadline != Clock::time_point::max()) {
            const auto left = std::max(Clock::duration::zero(), deadline - Clock::now());
            const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left);
            timeout.tv_sec = static_cast<time_t>(nanoseconds.count() / 1'000'000'000);
            timeout.tv_nsec = static_cast<long>(nanoseconds.count() % 1'000'000'000);
            timeoutUsed = &timeout;
        }
        const int ready = ::ppoll(watched, writable ? 2 : 1, timeoutUsed, nullptr);
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        if (watched[0].revents != 0) {
            return false;
        }
        if ((writable && watched[1].revents != 0) || Clock::now() >= deadline) {
            return true;
        }
    }
}

} // namespace simulator
