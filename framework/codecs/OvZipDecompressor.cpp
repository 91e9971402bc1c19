#include "framework/codecs/OvZipDecompressor.h"

#include "framework/codecs/OvZipWorkArea.h"
#include "framework/core/OvException.h"

#include <zlib.h>

namespace {

// Raises the message of a zlib failure; returns for the results that let inflation go on.
void inflateResultCheck(int status) {
    switch (status) {
    case Z_NEED_DICT:
        OvException::Throw(u"A preset dictionary is needed");
    case Z_STREAM_ERROR:
        OvException::Throw(u"The ZIP stream is inconsistent");
    case Z_DATA_ERROR:
        OvException::Throw(u"ZIP input data is corrupted");
    case Z_MEM_ERROR:
        OvException::Throw(u"Not enough memory for decompression");
    default:
        return;
    }
}

} // namespace

OvZipDecompressor::OvZipDecompressor() : stream_(std::make_unique<z_stream>()) {
    if (inflateInit(stream_.get()) != Z_OK) {
        OvException::Throw(u"Could not initialize zip de-compressor");
    }
}

OvZipDecompressor::~OvZipDecompressor() {
    inflateEnd(stream_.get());
}

OvBinBuffer OvZipDecompressor::decompress(const OvBinBuffer& input) {
    OvBinBuffer result;
    if (input.empty()) {
        return result;
    }
    result.reserve(input.length() < outputLimit / 4 ? input.length() * 4 : outputLimit);
    decompress(input,
               [&result](const ovU8* bytes, std::uint32_t count) { result.append(count, bytes); });
    return result;
}

void OvZipDecompressor::decompress(const OvBinBuffer& input, const Output& output) {
    if (input.empty()) {
        return;
    }
    std::uint64_t produced = 0;
    inflateReset(stream_.get());
    stream_->next_in = const_cast<Bytef*>(input.data());
    stream_->avail_in = input.length();
    OvZipWorkArea area;
    for (;;) {
        area.outputSet(*stream_);
        const int status = inflate(stream_.get(), Z_NO_FLUSH);
        inflateResultCheck(status);
        const std::uint32_t piece = OvZipWorkArea::size - stream_->avail_out;
        produced += piece;
        if (produced > outputLimit) {
            OvException::Throw(u"ZIP output exceeds the size limit");
        }
        output(area.bytes(), piece);
        if (status == Z_STREAM_END) {
            return;
        }
        // Room left in the area means the input ran out before the stream's end.
        if (stream_->avail_out != 0) {
            OvException::Throw(u"ZIP input data is corrupted");
        }
    }
}
