#pragma once
// Instrumented counted object for reference-counting tests: records its destruction.

#include "framework/core/OvBaseImpl.h"
#include "framework/core/OvIntfPtr.h"

class ProbeIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x11111111, 0x22222222, 0x33333333, 0x44444444);
    virtual int valueGet() const = 0;
};

class OtherIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0x11111111, 0x22222222, 0x33333333, 0x44444445);
};

class CountedProbe : public OvBaseImplRc1<CountedProbe, ProbeIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"CountedProbe";
    explicit CountedProbe(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~CountedProbe() override {
        if (destroyed_ != nullptr) {
            ++*destroyed_;
        }
    }
    OvString classNameGet() const override { return OvString(u"CountedProbe"); }
    int valueGet() const override { return 42; }

private:
    int* destroyed_;
};

class StaticProbe : public OvBaseImplStatic<StaticProbe, ProbeIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"StaticProbe";
    OvString classNameGet() const override { return OvString(u"StaticProbe"); }
    int valueGet() const override { return 7; }
};

using ProbeIntfPtr = OvIntfPtr<ProbeIntf>;
