#pragma once
// Implementation templates of OvBaseIntf: the object header and the root operations.
// A class derives from OvBaseImplRc<Class, Interfaces...> (counted) or from
// OvBaseImplStatic<Class, Interfaces...> (never counted: static singletons).
// Every interface derives virtually from OvBaseIntf, so the object has one identity.
// The class declares its name literal: static constexpr const char16_t* ovTypeName.

#include "framework/core/OvAtomic.h"
#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvLocale.h"

#include <atomic>
#include <cstdint>
#include <type_traits>

template <class T, bool Counted, class... Intfs>
class OvBaseImplCore : public virtual OvBaseIntf, public Intfs... {
public:
    void* requestIntf(const OvIntfId& id, bool takeReference) override {
        void* found = interfaceFind<Intfs...>(id);
        if (found == nullptr && id == OvBaseIntf::intfId) {
            found = static_cast<OvBaseIntf*>(this);
        }
        if (found != nullptr && takeReference) {
            incRef();
        }
        return found;
    }

    OvString typeNameGet() const override { return OvString(T::ovTypeName); }

    bool typeIs(const OvString& name) const override {
        return OvString::compare(name, typeNameGet(), false, OvLocale::defaultGet()) == 0;
    }

    std::int32_t incRef() override {
        if constexpr (Counted) {
            return ovAtomicIncrement(&refCount_);
        } else {
            return 0;
        }
    }

    std::int32_t decRef() override {
        if constexpr (Counted) {
            const std::int32_t count = ovAtomicDecrement(&refCount_);
            if (count <= 0 && !destroying_) {
                destroy();
            }
            return count;
        } else {
            return 0;
        }
    }

    std::int32_t refCountGet() const override {
        if constexpr (Counted) {
            return refCount_.load();
        } else {
            return 0;
        }
    }

    void destroy() override {
        destroying_ = true;
        if (onHeap_) {
            delete this;
        }
    }

    // Marks an object made by new, so that destroy deletes it.
    void onHeapSet() noexcept { onHeap_ = true; }
    bool destroyingGet() const noexcept { return destroying_; }

protected:
    OvBaseImplCore() = default;
    OvBaseImplCore(const OvBaseImplCore&) : OvBaseIntf() {}
    OvBaseImplCore& operator=(const OvBaseImplCore&) { return *this; }

private:
    template <class First = void, class... Rest> void* interfaceFind(const OvIntfId& id) {
        if constexpr (std::is_void_v<First>) {
            return nullptr;
        } else {
            if (id == First::intfId) {
                return static_cast<First*>(this);
            }
            return interfaceFind<Rest...>(id);
        }
    }

    bool onHeap_ = false;
    bool destroying_ = false;
    std::atomic<std::int32_t> refCount_{Counted ? 1 : 0};
};

template <class T, class... Intfs> using OvBaseImplRc = OvBaseImplCore<T, true, Intfs...>;
template <class T, class I1> using OvBaseImplRc1 = OvBaseImplRc<T, I1>;
template <class T, class I1, class I2> using OvBaseImplRc2 = OvBaseImplRc<T, I1, I2>;
template <class T, class I1, class I2, class I3> using OvBaseImplRc3 = OvBaseImplRc<T, I1, I2, I3>;
template <class T, class... Intfs> using OvBaseImplStatic = OvBaseImplCore<T, false, Intfs...>;
template <class T, class I1, class I2> using OvBaseImpl2 = OvBaseImplStatic<T, I1, I2>;
