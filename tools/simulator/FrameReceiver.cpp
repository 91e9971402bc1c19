#include "tools/simulator/FrameReceiver.h"

#include "tools/simulator/FrameChecksum.h"

#include <algorithm>

namespace simulator {

namespace {

constexpr std::size_t checksumSize = 2;

} // namespace

void FrameReceiver::bytesAdd(const std::uint8_t* bytes, std::size_t count) {
    buffer_.insert(buffer_.end(), bytes, bytes + count);
}

std::optional<ReceivedFrame> FrameReceiver::frameTake() {
    noiseDrop();
    const std::optional<FrameHeader> header = headerGet();
    if (!header) {
        return std::nullopt;
    }
    ReceivedFrame frame{*header, {}, 0};
    std::size_t taken = headerSize;
    if (header->length > lengthFieldMax) {
        frame.error = protocolError::dataTooLong;
    } else if (header->length % 2 != 0) {
        frame.error = protocolError::dataSizeOdd;
    } else if (header->length > 0) {
        if (buffer_.size() < headerSize + header->length) {
            return std::nullopt;
        }
        const std::uint8_t* data = buffer_.data() + headerSize;
        frame.data.assign(data, data + header->length - checksumSize);
        if (frameChecksum(data, header->length) != 0) {
            frame.error = protocolError::dataChecksum;
        }
        taken += header->length;
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(taken));
    return frame;
}

bool FrameReceiver::dataPending() const {
    const std::optional<FrameHeader> header = headerGet();
    return header && header->length <= lengthFieldMax && header->length % 2 == 0 &&
           buffer_.size() < headerSize + header->length;
}

ReceivedFrame FrameReceiver::incompleteTake() {
    ReceivedFrame frame;
    frame.error = protocolError::dataIncomplete;
    if (const std::optional<FrameHeader> header = headerGet()) {
        frame.header = *header;
        frame.data.assign(buffer_.begin() + headerSize, buffer_.end());
    }
    buffer_.clear();
    return frame;
}

void FrameReceiver::noiseDrop() {
    for (;;) {
        const auto start = std::find(buffer_.begin(), buffer_.end(), requestStart);
        buffer_.erase(buffer_.begin(), start);
        if (buffer_.size() < headerSize || frameChecksum(buffer_.data(), headerSize) == 0) {
            return;
        }
        buffer_.erase(buffer_.begin());
    }
}

// The header at the front of the buffer, when it is complete; noiseDrop has vouched for it.
std::optional<FrameHeader> FrameReceiver::headerGet() const {
    if (buffer_.size() < headerSize) {
        return std::nullopt;
    }
    return frameHeaderDecode(buffer_.data());
}

} // namespace simulator
