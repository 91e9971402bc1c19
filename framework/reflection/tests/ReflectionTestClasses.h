#pragma once
// Reflected test classes: a root class Gadget, its descendant Sensor, an unrelated root
// class Widget, and helpers that catch the framework's exceptions. Gadget counts its live
// objects so that tests can see every reference given back.

#include "framework/core/OvException.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reflecttest {

// The message of the OvException that the call throws; a test failure when none is thrown.
template <class F> OvString thrownMessage(F&& call) {
    return ovThrownMessage(std::forward<F>(call));
}

inline std::string narrow(const OvString& text) {
    return ovTestText(text);
}

inline OvStringArray texts(std::initializer_list<const char16_t*> items) {
    return ovTexts(items);
}

inline OvVariant collection(std::initializer_list<OvVariant> items) {
    return OvVariant(OvVariant::Collection(items));
}

class Gadget : public OvReflectedRc<Gadget> {
public:
    static constexpr const char16_t* ovTypeName = u"TestGadget";
    static const OvClassDescriptor& classInfoGetStatic();

    Gadget() { ++liveCount; }
    ~Gadget() override { --liveCount; }

    static OvBaseIntfPtr create();
    static inline int liveCount = 0;

    std::int32_t baudGet() const { return baud_; }
    void baudSet(std::int32_t baud) { baud_ = baud; }
    OvString titleGet() const { return title_; }
    // "reject" makes the writer fail, to test that a copy is never left half done.
    void titleSet(const OvString& title);
    void titleForce(const OvString& title) { title_ = title; }
    OvString noteGet() const { return note_; }
    void noteSet(const OvString& note) { note_ = note; }
    std::uint16_t smallGet() const { return small_; }
    void smallSet(std::uint16_t small) { small_ = small; }
    std::uint8_t tinyGet() const { return 200; }
    void secretSet(const OvString& secret) { secret_ = secret; }
    const OvString& secretPeek() const { return secret_; }

private:
    std::int32_t baud_ = 0;
    OvString title_;
    OvString note_;
    std::uint16_t small_ = 0;
    OvString secret_;
};

class Sensor : public OvReflectedDerived<Sensor, Gadget> {
public:
    static constexpr const char16_t* ovTypeName = u"TestSensor";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create();

    double gainGet() const { return gain_; }
    void gainSet(double gain) { gain_ = gain; }

private:
    double gain_ = 0;
};

class Widget : public OvReflectedRc<Widget> {
public:
    static constexpr const char16_t* ovTypeName = u"TestWidget";
    static const OvClassDescriptor& classInfoGetStatic();

    std::int32_t baudGet() const { return 1; }
    void baudSet(std::int32_t) {}
};

inline OvIntfPtr<OvReflectedClassIntf> reflected(const OvBaseIntfPtr& object) {
    return OvIntfPtr<OvReflectedClassIntf>(object);
}

} // namespace reflecttest
