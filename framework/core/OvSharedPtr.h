#pragma once
// Counted holder for objects that are not interfaces; no lock of its own.

#include "framework/core/OvAtomic.h"

#include <atomic>
#include <cstdint>
#include <utility>

template <class T> class OvSharedPtr {
public:
    OvSharedPtr() = default;
    explicit OvSharedPtr(T* object) : block_(new RefT(object)) {}
    OvSharedPtr(const OvSharedPtr& other) : block_(other.block_) {
        if (block_ != nullptr) {
            ovAtomicIncrement(&block_->refCount);
        }
    }
    OvSharedPtr(OvSharedPtr&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    OvSharedPtr& operator=(OvSharedPtr other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~OvSharedPtr() { release(); }

    // Disposes the held object when this was its last holder.
    void release() {
        RefT* block = std::exchange(block_, nullptr);
        if (block != nullptr && ovAtomicDecrement(&block->refCount) == 0) {
            block->dispose();
            delete block;
        }
    }

    T* get() const noexcept { return block_ ? block_->object : nullptr; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

private:
    struct RefT {
        explicit RefT(T* held) : object(held) {}
        virtual ~RefT() = default;
        virtual void dispose() { delete object; }
        T* object;
        std::atomic<std::int32_t> refCount{1};
    };

    RefT* block_ = nullptr;
};
