#include "framework/codecs/OvZipCompressor.h"

#include "framework/codecs/OvZipWorkArea.h"
#include "framework/core/OvException.h"

#include <zlib.h>

OvZipCompressor::OvZipCompressor(std::int32_t level, std::int32_t memLevel, std::int32_t strategy)
    : stream_(std::make_unique<z_stream>()) {
    // Window bits 15: zlib framing with a 32 KiB window.
    if (deflateInit2(stream_.get(), level, Z_DEFLATED, 15, memLevel, strategy) != Z_OK) {
        OvException::Throw(u"Could not initialize zip compressor");
    }
}

OvZipCompressor::~OvZipCompressor() {
    deflateEnd(stream_.get());
}

OvBinBuffer OvZipCompressor::compress(const OvBinBuffer& input) {
    OvBinBuffer result;
    if (input.empty()) {
        return result;
    }
    result.reserve(input.length());
    deflateReset(stream_.get());
    // A reset brings back the level's own search, so the limits follow it.
    if (searchLimits_ &&
        deflateTune(stream_.get(), searchLimits_->goodLength, searchLimits_->maxLazy,
                    searchLimits_->niceLength, searchLimits_->maxChain) != Z_OK) {
        OvException::Throw(u"Error while compressing data");
    }
    stream_->next_in = const_cast<Bytef*>(input.data());
    stream_->avail_in = input.length();
    OvZipWorkArea area;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        area.outputSet(*stream_);
        status = deflate(stream_.get(), Z_FINISH);
        if (status != Z_OK && status != Z_STREAM_END) {
            OvException::Throw(u"Error while compressing data");
        }
        area.producedAppend(*stream_, result);
    }
    return result;
}

void OvZipCompressor::searchLimitsSet(const OvZipSearchLimits& limits) {
    searchLimits_ = limits;
}
