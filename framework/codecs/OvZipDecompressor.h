#pragma once
// Inflates one whole zlib stream (RFC 1950 framing only: neither gzip nor raw deflate).
// The stream must be complete: its end and its Adler-32 check are required, and bytes after
// the end are ignored. The output is capped well above any data file or firmware image, so
// a hostile stream cannot exhaust memory. Each call starts afresh; one thread at a time.

#include "framework/core/OvBinBuffer.h"

#include <cstdint>
#include <functional>
#include <memory>

struct z_stream_s;

class OvZipDecompressor {
public:
    // The most bytes that one call may produce.
    static constexpr std::uint32_t outputLimit = 64u << 20;

    // "Could not initialize zip de-compressor" when zlib cannot start.
    OvZipDecompressor();
    ~OvZipDecompressor();
    OvZipDecompressor(const OvZipDecompressor&) = delete;
    OvZipDecompressor& operator=(const OvZipDecompressor&) = delete;

    // The inflated bytes; an empty input gives an empty buffer. Damaged or cut-short input
    // raises "ZIP input data is corrupted", a stream asking for a dictionary "A preset
    // dictionary is needed", output beyond the limit "ZIP output exceeds the size limit".
    OvBinBuffer decompress(const OvBinBuffer& input);
    // The same bytes handed over piece by piece as they are inflated, in order, for callers
    // that keep them in a form of their own; the errors as above.
    using Output = std::function<void(const ovU8* bytes, std::uint32_t count)>;
    void decompress(const OvBinBuffer& input, const Output& output);

private:
    std::unique_ptr<z_stream_s> stream_;
};
