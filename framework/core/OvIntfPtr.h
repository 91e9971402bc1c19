#pragma once
// Lock-guarded interface smart pointer: strong (owns one count) or weak (owns none).
// The pointer's own lock makes one pointer variable safe to share between threads;
// calls through operator-> hold a strong reference, so a concurrent reset cannot free
// the object in the middle of the call.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvCriticalSection.h"

#include <cstddef>
#include <utility>

template <class I> class OvIntfPtr {
public:
    // Keeps its object alive for the length of one call made through operator->.
    class CallPin {
    public:
        // The caller holds the pointer's lock, so the object cannot go before it is counted.
        explicit CallPin(I* intf) : intf_(intf) {
            if (intf_ != nullptr) {
                intf_->incRef();
            }
        }
        ~CallPin() {
            if (intf_ != nullptr) {
                intf_->decRef();
            }
        }
        CallPin(const CallPin&) = delete;
        CallPin& operator=(const CallPin&) = delete;
        I* operator->() const noexcept { return intf_; }

    private:
        I* intf_;
    };

    OvIntfPtr() = default;
    OvIntfPtr(std::nullptr_t) {}

    // Adopts a raw pointer; counts once more only when both flags are set.
    OvIntfPtr(I* intf, bool own, bool takeReference) : own_(own), intf_(intf) {
        OvCriticalSectionLocker guard(lock_);
        if (own_ && takeReference && intf_ != nullptr) {
            intf_->incRef();
        }
    }

    OvIntfPtr(const OvIntfPtr& source) {
        OvCriticalSectionLocker guard(source.lock_);
        own_ = source.own_;
        intf_ = source.intf_;
        if (own_ && intf_ != nullptr) {
            intf_->incRef();
        }
    }

    OvIntfPtr(OvIntfPtr&& source) noexcept {
        OvCriticalSectionLocker guard(source.lock_);
        own_ = source.own_;
        intf_ = std::exchange(source.intf_, nullptr);
    }

    template <class J> OvIntfPtr(const OvIntfPtr<J>& source) {
        OvIntfPtr converted = intfRequest(source);
        adoptFrom(converted);
    }

    ~OvIntfPtr() { reset(); }

    // Copies under the source's lock alone, then swaps under this one's: never both locks at
    // once, so two threads assigning two pointers to each other cannot deadlock. The former
    // object is released by the copy, outside every lock.
    OvIntfPtr& operator=(const OvIntfPtr& source) {
        if (this != &source) {
            OvIntfPtr copy(source);
            swapWith(copy);
        }
        return *this;
    }

    OvIntfPtr& operator=(OvIntfPtr&& source) noexcept {
        if (this != &source) {
            OvIntfPtr taken(std::move(source));
            swapWith(taken);
        }
        return *this;
    }

    template <class J> OvIntfPtr& operator=(const OvIntfPtr<J>& source) {
        OvIntfPtr converted = intfRequest(source);
        swapWith(converted);
        return *this;
    }

    // Drops the count when strong; the own flag is left as it was.
    void reset() {
        I* previous = nullptr;
        {
            OvCriticalSectionLocker guard(lock_);
            if (own_) {
                previous = intf_;
            }
            intf_ = nullptr;
        }
        if (previous != nullptr) {
            previous->decRef();
        }
    }

    // The raw interface pointer, unchecked; the caller keeps the object alive.
    I* get() const {
        OvCriticalSectionLocker guard(lock_);
        return intf_;
    }

    CallPin operator->() const {
        OvCriticalSectionLocker guard(lock_);
        return CallPin(intf_);
    }

    bool isNull() const { return get() == nullptr; }
    explicit operator bool() const { return !isNull(); }

    bool ownGet() const {
        OvCriticalSectionLocker guard(lock_);
        return own_;
    }

    // A weak pointer to the same object.
    OvIntfPtr weakGet() const { return OvIntfPtr(get(), false, false); }

private:
    template <class J> friend class OvIntfPtr;

    // Asks the source's object for this interface; strong exactly when the source is.
    template <class J> static OvIntfPtr intfRequest(const OvIntfPtr<J>& source) {
        OvCriticalSectionLocker guard(source.lock_);
        OvIntfPtr result;
        if (source.intf_ == nullptr) {
            return result;
        }
        I* found = static_cast<I*>(source.intf_->requestIntf(I::intfId, true));
        result.intf_ = found;
        result.own_ = source.own_;
        if (found != nullptr && !source.own_) {
            found->decRef();
        }
        return result;
    }

    void adoptFrom(OvIntfPtr& temporary) {
        OvCriticalSectionLocker guard(lock_);
        own_ = temporary.own_;
        intf_ = std::exchange(temporary.intf_, nullptr);
    }

    void swapWith(OvIntfPtr& other) {
        OvCriticalSectionLocker guard(lock_);
        std::swap(own_, other.own_);
        std::swap(intf_, other.intf_);
    }

    bool own_ = true;
    I* intf_ = nullptr;
    mutable OvCriticalSection lock_;
};

using OvBaseIntfPtr = OvIntfPtr<OvBaseIntf>;

template <class I, class J> bool operator==(const OvIntfPtr<I>& a, const OvIntfPtr<J>& b) {
    return OvBaseIntfPtr(a.weakGet()).get() == OvBaseIntfPtr(b.weakGet()).get();
}

// Makes a heap object whose first strong pointer adopts its construction count.
template <class T, class... Args> T* ovNew(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->onHeapSet();
    return object;
}

// A heap object held by a strong pointer of interface I.
template <class I, class T, class... Args> OvIntfPtr<I> ovCreate(Args&&... args) {
    T* object = ovNew<T>(std::forward<Args>(args)...);
    return OvIntfPtr<I>(static_cast<I*>(object), true, false);
}
