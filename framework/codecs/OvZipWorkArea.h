#pragma once
// The one output area of a compress or decompress call: zlib writes into it, and what it
// wrote is taken from it after every zlib call.

#include "framework/core/OvBinBuffer.h"

#include <zlib.h>

#include <cstdint>
#include <memory>

class OvZipWorkArea {
public:
    static constexpr std::uint32_t size = 0x20000;

    OvZipWorkArea() : bytes_(std::make_unique<ovU8[]>(size)) {}

    // Points zlib's output at the whole area.
    void outputSet(z_stream& stream) const noexcept {
        stream.next_out = bytes_.get();
        stream.avail_out = size;
    }
    // Appends what zlib wrote since outputSet; returns its count.
    std::uint32_t producedAppend(const z_stream& stream, OvBinBuffer& result) const {
        const std::uint32_t produced = size - stream.avail_out;
        result.append(produced, bytes_.get());
        return produced;
    }
    const ovU8* bytes() const noexcept { return bytes_.get(); }

private:
    std::unique_ptr<ovU8[]> bytes_;
};
