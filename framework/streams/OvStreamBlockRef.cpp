#include "framework/streams/OvStreamBlockRef.h"

OvStreamBlockRef::OvStreamBlockRef(OvStream& stream, OvStreamBlock* block, bool follow) noexcept
    : stream_(stream), block_(block), follow_(follow), next_(stream.blockRefs_) {
    stream.blockRefs_ = this;
}

// Usually the newest reference, so the walk ends at once.
OvStreamBlockRef::~OvStreamBlockRef() {
    for (OvStreamBlockRef** link = &stream_.blockRefs_; *link != nullptr; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            return;
        }
    }
}

OvStreamCurrentBlockRestore::OvStreamCurrentBlockRestore(OvStream& stream) noexcept
    : stream_(stream), saved_(stream, stream.currentBlockGet(), true) {}

OvStreamCurrentBlockRestore::~OvStreamCurrentBlockRestore() {
    stream_.currentBlockSet(saved_.get());
}
