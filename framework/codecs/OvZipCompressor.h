#pragma once
// Turns a whole byte buffer into one complete zlib stream (RFC 1950 framing, 32 KiB window).
// Each call starts a fresh stream, so one compressor serves any number of buffers, one
// thread at a time.

#include "framework/core/OvBinBuffer.h"

#include <cstdint>
#include <memory>
#include <optional>

struct z_stream_s;

// Bounds of deflate's search for matches, as zlib's deflateTune takes them.
struct OvZipSearchLimits {
    std::int32_t goodLength;
    std::int32_t maxLazy;
    std::int32_t niceLength;
    std::int32_t maxChain;
};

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
    // Bounds the search for matches of every later call: the stream's header still names the
    // level, the search costs what the limits allow. Any inflater reads the stream alike.
    void searchLimitsSet(const OvZipSearchLimits& limits);

private:
    std::unique_ptr<z_stream_s> stream_;
    std::optional<OvZipSearchLimits> searchLimits_;
};
