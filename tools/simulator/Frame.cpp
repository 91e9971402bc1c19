#include "tools/simulator/Frame.h"

#include "tools/simulator/FrameChecksum.h"
#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"

#include <stdexcept>

namespace simulator {

namespace {

constexpr std::size_t checksumSize = 2;
constexpr std::size_t headerCovered = headerSize - checksumSize;

} // namespace

std::vector<std::uint8_t> frameEncode(const Frame& frame) {
    const std::size_t lengthField = frame.data.empty() ? 0 : frame.data.size() + checksumSize;
    if (lengthField > 0xFFFF) {
        throw std::length_error("frame data do not fit the length field");
    }
    WireWriter out;
    out.u8(frame.start)
        .u8(frame.address)
        .u16(frame.command)
        .u16(static_cast<std::uint16_t>(lengthField))
        .u16(frame.sequence)
        .u16(0);
    out.u16(frameChecksum(out.bytes().data(), headerCovered));
    if (!frame.data.empty()) {
        out.raw(frame.data).u16(frameChecksum(frame.data.data(), frame.data.size()));
    }
    return out.bytes();
}

FrameHeader frameHeaderDecode(const std::uint8_t* header) {
    WireReader in(header, headerSize);
    FrameHeader fields;
    fields.start = in.u8();
    fields.address = in.u8();
    fields.command = in.u16();
    fields.length = in.u16();
    fields.sequence = in.u16();
    fields.reserved = in.u16();
    return fields;
}

void headerChecksumRefresh(std::uint8_t* header) {
    const std::uint16_t checksum = frameChecksum(header, headerCovered);
    header[headerCovered] = static_cast<std::uint8_t>(checksum);
    header[headerCovered + 1] = static_cast<std::uint8_t>(checksum >> 8);
}

} // namespace simulator
