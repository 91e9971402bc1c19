#pragma once
// Turns a whole byte buffer into one complete zlib stream (RFC 1950 framing, 32 KiB window).
// Each call starts a fresh stream, so one compressor serves any number of buffers, one
// thread at a time.

#include "framework/core/OvBinBuffer.h"

#include <cstdint>
#include <memory>

struct z_stream_s;

class OvZipCompressor {
public:
    // zlib's compression level, memory level and strategy; "Could not initialize zip
    // compressor" when zlib refuses them.
    OvZipCompressor(std::int32_t level, std::int32_t memLevel, std::int32_t strategy);
    ~OvZipCompressor();
    OvZipCompressor(const OvZipCompressor&) = delete;
    OvZipCompressor& operator=(const OvZipCompressor&) = delete;

    // The zlib stream of the input; an empty input gives an empty buffer, not a stream.
    // "Error while compressing data" when zlib fails.
    OvBinBuffer compress(const OvBinBuffer& input);

private:
    std::unique_ptr<z_stream_s> stream_;
};
