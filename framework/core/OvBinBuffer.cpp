#include "framework/core/OvBinBuffer.h"

#include "framework/core/OvCoreRtl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace {

std::uint32_t powerOfTwoAtLeast(std::uint32_t want) {
    if (want > 0x80000000u) {
        throw std::bad_alloc();
    }
    std::uint32_t capacity = 64;
    while (capacity < want) {
        capacity <<= 1;
    }
    return capacity;
}

} // namespace

OvBinBuffer::OvBinBuffer(std::uint32_t size) : OvBinBuffer() {
    resize(size);
}

OvBinBuffer::OvBinBuffer(const ovBA& view) : OvBinBuffer(view.data, view.length) {}

OvBinBuffer::OvBinBuffer(const ovU8* bytes, std::uint32_t length) : OvBinBuffer() {
    append(length, bytes);
}

OvBinBuffer::OvBinBuffer(const OvBinBuffer& source) : OvBinBuffer() {
    append(source.length_, source.data_);
}

OvBinBuffer::OvBinBuffer(OvBinBuffer&& source) noexcept : OvBinBuffer() {
    *this = std::move(source);
}

OvBinBuffer& OvBinBuffer::operator=(const OvBinBuffer& source) {
    if (this != &source) {
        reserve(source.length_);
        if (source.length_ != 0) {
            std::memcpy(data_, source.data_, source.length_);
        }
        length_ = source.length_;
    }
    return *this;
}

OvBinBuffer& OvBinBuffer::operator=(OvBinBuffer&& source) noexcept {
    if (this == &source) {
        return *this;
    }
    if (source.isInline()) {
        std::memcpy(data_, source.data_, source.length_);
        length_ = source.length_;
        source.length_ = 0;
        return *this;
    }
    if (!isInline()) {
        std::free(data_);
    }
    data_ = source.data_;
    capacity_ = source.capacity_;
    length_ = source.length_;
    source.data_ = source.inline_;
    source.capacity_ = inlineCapacity;
    source.length_ = 0;
    return *this;
}

OvBinBuffer::~OvBinBuffer() {
    if (!isInline()) {
        std::free(data_);
    }
}

void OvBinBuffer::append(std::uint32_t count, const ovU8* bytes) {
    if (count == 0) {
        return;
    }
    if (count > 0xFFFFFFFFu - length_) {
        throw std::bad_alloc();
    }
    // The bytes may lie inside this buffer's own storage, which growth can move.
    // std::less orders pointers into different objects too.
    const std::less<const ovU8*> before;
    const bool ownBytes = !before(bytes, data_) && before(bytes, data_ + capacity_);
    const std::size_t ownOffset = ownBytes ? static_cast<std::size_t>(bytes - data_) : 0;
    reserve(length_ + count);
    const ovU8* from = ownBytes ? data_ + ownOffset : bytes;
    std::memmove(data_ + length_, from, count);
    length_ += count;
}

OvBinBuffer& OvBinBuffer::append(const OvBinBuffer& source) {
    append(source.length_, source.data_);
    return *this;
}

void OvBinBuffer::reserve(std::uint32_t n) {
    const std::uint32_t want = std::max(n, inlineCapacity);
    if (capacity_ >= want) {
        return;
    }
    const std::uint32_t capacity = powerOfTwoAtLeast(want);
    ovU8* block = nullptr;
    if (isInline()) {
        block = static_cast<ovU8*>(std::malloc(capacity));
        if (block != nullptr) {
            std::memcpy(block, inline_, length_);
        }
    } else {
        block = static_cast<ovU8*>(std::realloc(data_, capacity));
    }
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    data_ = block;
    capacity_ = capacity;
}

void OvBinBuffer::resize(std::uint32_t n) {
    if (n > length_) {
        reserve(n);
        std::memset(data_ + length_, 0, n - length_);
    }
    length_ = n;
}

void OvBinBuffer::checkPosition(std::uint32_t position) const {
    if (position >= length_) {
        ovThrow(u"Vector position is out of bounds");
    }
}

ovU8& OvBinBuffer::operator[](std::uint32_t position) {
    checkPosition(position);
    return data_[position];
}

const ovU8& OvBinBuffer::operator[](std::uint32_t position) const {
    checkPosition(position);
    return data_[position];
}

const OvBinBuffer& OvBinBuffer::null() {
    static const OvBinBuffer shared;
    return shared;
}

bool operator==(const OvBinBuffer& a, const OvBinBuffer& b) {
    return a.length_ == b.length_ &&
           (a.length_ == 0 || std::memcmp(a.data_, b.data_, a.length_) == 0);
}

ovBA ovByteViewFromBuffer(const OvBinBuffer& buffer) {
    if (buffer.empty()) {
        return {};
    }
    return {buffer.length(), const_cast<ovU8*>(buffer.data())};
}
