#pragma once

// The program's end of the simulator's pseudo-terminal, as a test drives it.

#include "tools/simulator/FileDescriptor.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace simulator::test {

// How long an answer that must come is waited for: only a busy machine ever needs it.
inline constexpr int answerWaitMs = 5000;

class SlaveLine {
public:
    explicit SlaveLine(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
        if (fd_.get() < 0) {
            throw std::runtime_error("cannot open " + path);
        }
    }

    void write(const std::vector<std::uint8_t>& bytes) const {
        if (::write(fd_.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("short write to the slave");
        }
    }

    // Reads until count bytes are in or timeoutMs pass without a byte.
    std::vector<std::uint8_t> read(std::size_t count, int timeoutMs = 500) const {
        std::vector<std::uint8_t> bytes;
        while (bytes.size() < count) {
            pollfd watched{fd_.get(), POLLIN, 0};
            if (::poll(&watched, 1, timeoutMs) <= 0) {
                break;
            }
            std::uint8_t chunk[600];
            const ssize_t got =
                ::read(fd_.get(), chunk, std::min(sizeof chunk, count - bytes.size()));
            if (got > 0) {
                bytes.insert(bytes.end(), chunk, chunk + got);
            }
        }
        return bytes;
    }

    // Everything that arrives until the line stays quiet for quietMs.
    std::vector<std::uint8_t> readAll(int quietMs = 150) const { return read(100000, quietMs); }

    void rateSet(speed_t speed) const {
        termios settings{};
        ::tcgetattr(fd_.get(), &settings);
        ::cfsetspeed(&settings, speed);
        ::tcsetattr(fd_.get(), TCSANOW, &settings);
    }

private:
    FileDescriptor fd_;
};

} // namespace simulator::test
