#pragma once
// Block pointers that stay valid while a stream drops blocks. An object's own streamRead or
// streamWrite may call any stream operation, so a block remembered across such a call may be
// gone by the time it is used again: the stream moves every tracked pointer off the blocks
// it drops.

#include "framework/streams/OvStream.h"

// A tracked pointer: when its block is dropped it moves to the nearest block that remains
// (follow) or becomes null.
class OvStreamBlockRef {
public:
    OvStreamBlockRef(OvStream& stream, OvStreamBlock* block, bool follow) noexcept;
    ~OvStreamBlockRef();
    OvStreamBlockRef(const OvStreamBlockRef&) = delete;
    OvStreamBlockRef& operator=(const OvStreamBlockRef&) = delete;

    OvStreamBlock* get() const noexcept { return block_; }

private:
    friend class OvStream;

    OvStream& stream_;
    OvStreamBlock* block_;
    const bool follow_;
    OvStreamBlockRef* next_;
};

// Puts the stream's current block back on exit, normal or by exception.
class OvStreamCurrentBlockRestore {
public:
    explicit OvStreamCurrentBlockRestore(OvStream& stream) noexcept;
    ~OvStreamCurrentBlockRestore();
    OvStreamCurrentBlockRestore(const OvStreamCurrentBlockRestore&) = delete;
    OvStreamCurrentBlockRestore& operator=(const OvStreamCurrentBlockRestore&) = delete;

private:
    OvStream& stream_;
    OvStreamBlockRef saved_;
};
