#pragma once
// Growable byte sequence: up to 32 bytes inline, then one heap block grown in powers of two.

#include "framework/core/OvTypes.h"

#include <cstdint>

// Non-owning view of bytes: how byte arrays cross into reflected and RPC calls.
struct ovBA {
    std::uint32_t length = 0;
    ovU8* data = nullptr;
};

class OvBinBuffer {
public:
    static constexpr std::uint32_t inlineCapacity = 32;

    OvBinBuffer() noexcept : data_(inline_) {}
    // n zero bytes.
    explicit OvBinBuffer(std::uint32_t size);
    explicit OvBinBuffer(const ovBA& view);
    OvBinBuffer(const ovU8* bytes, std::uint32_t length);
    OvBinBuffer(const OvBinBuffer& source);
    OvBinBuffer(OvBinBuffer&& source) noexcept;
    OvBinBuffer& operator=(const OvBinBuffer& source);
    OvBinBuffer& operator=(OvBinBuffer&& source) noexcept;
    ~OvBinBuffer();

    void append(std::uint32_t count, const ovU8* bytes);
    OvBinBuffer& append(const OvBinBuffer& source);
    // Makes the capacity at least max(n, 32); never changes length or contents.
    void reserve(std::uint32_t n);
    // Growing fills with zero bytes; shrinking only lowers the length.
    void resize(std::uint32_t n);

    // Throws "Vector position is out of bounds" at or beyond the length.
    ovU8& operator[](std::uint32_t position);
    const ovU8& operator[](std::uint32_t position) const;

    std::uint32_t length() const noexcept { return length_; }
    std::uint32_t capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return length_ == 0; }
    // The bytes, unchecked; valid while the buffer is unchanged.
    const ovU8* data() const noexcept { return data_; }
    ovU8* data() noexcept { return data_; }
    bool isInline() const noexcept { return data_ == inline_; }

    static const OvBinBuffer& null();

    friend bool operator==(const OvBinBuffer& a, const OvBinBuffer& b);

private:
    void checkPosition(std::uint32_t position) const;

    std::uint32_t capacity_ = inlineCapacity;
    std::uint32_t length_ = 0;
    ovU8* data_;
    ovU8 inline_[inlineCapacity];
};

ovBA ovByteViewFromBuffer(const OvBinBuffer& buffer);
