#pragma once

#include "tools/simulator/Frame.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace simulator {

// A request as the instrument took it from the line.
struct ReceivedFrame {
    FrameHeader header;
    // The data without their checksum; for an incomplete frame, what arrived of them.
    std::vector<std::uint8_t> data;
    // The protocol error the instrument answers instead of executing the request; 0 when sound.
    std::uint16_t error = 0;
};

// Cuts requests out of the received byte stream. Bytes before a start byte, and a start byte whose
// header checksum fails, are dropped. A sound header announcing more than 500 bytes or an odd
// length is taken at once with its error; its data bytes are then dropped like any other noise.
class FrameReceiver {
public:
    void bytesAdd(const std::uint8_t* bytes, std::size_t count);
    // The next request taken from the stream, or none while it is incomplete.
    std::optional<ReceivedFrame> frameTake();
    // Whether a sound header is waiting for the rest of its data (asked once frameTake gave none).
    bool dataPending() const;
    // Gives up on the frame whose data stopped short (error 0xFF00) and forgets every held byte.
    ReceivedFrame incompleteTake();
    void clear() { buffer_.clear(); }

private:
    void noiseDrop();
    std::optional<FrameHeader> headerGet() const;

    std::vector<std::uint8_t> buffer_;
};

} // namespace simulator
