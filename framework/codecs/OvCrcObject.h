#pragma once
// The shared frame of the reflected CRC classes: a register of one word advanced over bytes
// by the class's table step, read through the property "value" and created by the class
// method "new" with no argument, an initial value, or a buffer and an initial value.
// A class T derives from OvCrcObject<T, Word> and gives its type name, its class-info
// getter, its default initial value and its step:
//
//   class OvCRC8 : public OvCrcObject<OvCRC8, ovU8> {
//       static constexpr ovU8 defaultInitial = 0xFF;
//       static constexpr ovU8 step(ovU8 r, ovU8 byte) noexcept { return table[r ^ byte]; }
//   };
//
// No lock: one thread at a time; only the reference count is atomic.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvReflectedImpl.h"

#include <cstdint>

// Signature ids of the members whose type follows the register's width.
template <class Word> struct OvCrcSignatures;
template <> struct OvCrcSignatures<ovU8> {
    static constexpr std::int32_t valueGet = 137;
    static constexpr std::int32_t newInitial = 32063;
    static constexpr std::int32_t newData = 32066;
};
template <> struct OvCrcSignatures<ovU16> {
    static constexpr std::int32_t valueGet = 138;
    static constexpr std::int32_t newInitial = 32064;
    static constexpr std::int32_t newData = 32067;
};
template <> struct OvCrcSignatures<ovU32> {
    static constexpr std::int32_t valueGet = 139;
    static constexpr std::int32_t newInitial = 32065;
    static constexpr std::int32_t newData = 32068;
};

template <class T, class Word> class OvCrcObject : public OvReflectedRc<T> {
public:
    // The register holds the initial value.
    explicit OvCrcObject(Word initial = T::defaultInitial) noexcept : register_(initial) {}
    // The register holds the initial value advanced over the length bytes at data.
    OvCrcObject(const ovU8* data, std::uint32_t length, Word initial) noexcept
        : register_(initial) {
        update(data, length);
    }
    OvCrcObject(const OvBinBuffer& data, Word initial) noexcept : register_(initial) {
        update(data);
    }

    // Advances the register over the bytes, first to last; no data or no length changes nothing.
    void update(const ovU8* data, std::uint32_t length) noexcept {
        if (data == nullptr) {
            return;
        }
        Word r = register_;
        for (std::uint32_t i = 0; i < length; ++i) {
            r = T::step(r, data[i]);
        }
        register_ = r;
    }
    void update(const OvBinBuffer& data) noexcept { update(data.data(), data.length()); }

    // The register itself: no final XOR, and reading it ends nothing.
    virtual Word valueGet() const { return register_; }

protected:
    // The class's own members after the standard ones: value, the three new, update.
    static void ownMembersDeclare(OvClassRegistration& r) {
        using Signatures = OvCrcSignatures<Word>;
        r.property(u"value", OvString(), u"Current CRC accumulator value", OvVariant(),
                   OvPropertyAccessor::reader<Signatures::valueGet>(&OvCrcObject::valueGet),
                   OvPropertyAccessor::none(), OvVariant(), false);
        r.classMethod<32002>(u"new", static_cast<OvBaseIntfPtr (*)()>(&OvCrcObject::create));
        r.classMethod<Signatures::newInitial>(
            u"new", static_cast<OvBaseIntfPtr (*)(Word)>(&OvCrcObject::create));
        r.classMethod<Signatures::newData>(
            u"new", static_cast<OvBaseIntfPtr (*)(const OvBinBuffer&, Word)>(&OvCrcObject::create));
        r.method<135>(u"update",
                      static_cast<void (OvCrcObject::*)(const OvBinBuffer&)>(&OvCrcObject::update));
    }

private:
    static OvBaseIntfPtr create() { return ovCreate<OvBaseIntf, T>(); }
    static OvBaseIntfPtr create(Word initial) { return ovCreate<OvBaseIntf, T>(initial); }
    static OvBaseIntfPtr create(const OvBinBuffer& data, Word initial) {
        return ovCreate<OvBaseIntf, T>(data, initial);
    }

    Word register_;
};
