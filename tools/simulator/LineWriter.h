#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace simulator {

// Writes to a non-blocking descriptor as a serial line would deliver: each byte once its 10 bits
// (start, 8 data, stop) have passed at the line rate. Every wait ends early when the stop
// descriptor becomes readable.
class LineWriter {
public:
    LineWriter(int fd, int stopFd) : fd_(fd), stopFd_(stopFd) {}

    // Waits; false when stopped.
    bool pause(std::uint32_t milliseconds) const;
    // Writes all bytes, paced at rate bit/s (0: all at once); false when stopped or the write
    // failed.
    bool bytesWrite(const std::vector<std::uint8_t>& bytes, std::uint32_t rate) const;

private:
    using Clock = std::chrono::steady_clock;

    // Waits until the deadline, or until the descriptor takes bytes when writable is set; false
    // when stopped.
    bool waitUntil(Clock::time_point deadline, bool writable) const;

    int fd_;
    int stopFd_;
};

} // namespace simulator
