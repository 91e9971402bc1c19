#pragma once
// A reflected class that registers one recording member under every signature id of the
// catalogue: instance ids as "m<id>", class ids as class methods "c<id>". Each recorder has
// exactly its signature's type, keeps what it received (one capture per argument) and
// returns a fixed result for its result word. Sample<W> gives, for every argument word, an
// argument variant that needs converting and the native value the member must receive.

#include "ReflectionTestClasses.h"

#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvMethodSignatureCatalogue.h"

#include <any>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace dispatchtest {

using reflecttest::collection;
using reflecttest::Gadget;
using reflecttest::thrownMessage;

// What the recorders received, in argument order, and how often they ran.
struct Received {
    std::vector<std::any> args;
    int calls = 0;
};
Received& received();

// What a member keeps of an argument: a copy of the native value, the bytes of a byte view,
// the pointer and own flag of an object reference.
struct ObjectSeen {
    OvBaseIntf* object;
    bool own;
    bool operator==(const ObjectSeen&) const = default;
};
template <class W> std::any captured(typename W::Param value) {
    return std::decay_t<typename W::Param>(value);
}
template <> inline std::any captured<OvCallWord::ByteView>(ovBA view) {
    return OvBinBuffer(view);
}
template <> inline std::any captured<OvCallWord::CrObject>(const OvBaseIntfPtr& value) {
    return ObjectSeen{value.get(), value.ownGet()};
}

// The object that samples and results refer to.
const OvBaseIntfPtr& sampleObject();

// An argument of word W: a variant that must be converted, and the value that matches it.
template <class W> struct Sample;

// The result that result word W's recorders return, and the variant it must become.
template <class W> struct Canned;

template <class R, class... A> typename R::Returned recorded(typename A::Param... params) {
    Received& seen = received();
    seen.args = {captured<A>(params)...};
    ++seen.calls;
    return Canned<R>::value();
}

class Probe : public OvReflectedRc<Probe> {
public:
    static constexpr const char16_t* ovTypeName = u"DispatchProbe";
    static const OvClassDescriptor& classInfoGetStatic();

    template <class R, class... A>
    static typename R::Returned record(Probe&, typename A::Param... params) {
        return recorded<R, A...>(params...);
    }
    template <class R, class... A>
    static typename R::Returned recordConst(const Probe&, typename A::Param... params) {
        return recorded<R, A...>(params...);
    }
};

// An object with a "value" property that logs each read by its tag, to see the order in
// which arguments are converted.
class Meter : public OvReflectedRc<Meter> {
public:
    static constexpr const char16_t* ovTypeName = u"DispatchMeter";
    static const OvClassDescriptor& classInfoGetStatic();
    static OvBaseIntfPtr create(char16_t tag, std::int32_t number);
    static std::u16string& log();

    std::int32_t valueGet() const;

private:
    char16_t tag_ = u'?';
    std::int32_t number_ = 0;
};

// Members whose results or behaviour the recorders cannot show.
class Keeper : public OvReflectedRc<Keeper> {
public:
    static constexpr const char16_t* ovTypeName = u"DispatchKeeper";
    static const OvClassDescriptor& classInfoGetStatic();

    enum class Made { owning, none, weak };

    OvString emptyText() const { return OvString(); }
    OvStringArray emptyTexts() const { return {}; }
    OvBinBuffer emptyBytes() const { return OvBinBuffer(); }
    const OvString& keptText() const { return text_; }
    void keptTextSet(const OvString& text) { text_ = text; }
    const OvVariant& keptValue() const { return value_; }
    void keptValueSet(const OvVariant& value) { value_ = value; }
    OvVariant nothing() { return OvVariant(); }
    // A new gadget referenced only by the result, no object, or a weak reference.
    OvBaseIntfPtr made() const;
    // Writes over the bytes it is given.
    void scribble(ovU16, ovBA view);
    // Notes the reference count and the own flag of what it is given.
    void look(const OvBaseIntfPtr& object);

    Made madeKind = Made::owning;
    std::uint32_t viewLength = 0;
    bool viewNull = false;
    std::int32_t lookedCount = 0;
    bool lookedNull = false;
    bool lookedOwn = false;

private:
    OvString text_;
    OvVariant value_;
};

// The recorder of a signature's shape.
template <bool Const, class R, class... A>
constexpr auto recorderOf(const OvInstanceShape<Const, R, A...>*) {
    if constexpr (Const) {
        return &Probe::recordConst<R, A...>;
    } else {
        return &Probe::record<R, A...>;
    }
}
template <class R, class... A> constexpr auto recorderOf(const OvClassShape<R, A...>*) {
    return &recorded<R, A...>;
}

// Per id: the sample arguments in order, their checks, and the expected result.
struct SignatureSample {
    std::int32_t id;
    std::vector<OvVariant> args;
    std::vector<std::function<bool(const std::any&)>> matches;
    OvVariant result;
};
const std::vector<SignatureSample>& signatureSamples();
const SignatureSample& signatureSample(std::int32_t id);

// The member name of a signature id in Probe.
OvString memberName(std::int32_t id);
// Calls the recorder of the id by name with the argument variant.
OvVariant probeCall(std::int32_t id, const OvVariant& params);
// Calls the recorder with the id's samples, the one at position replaced by value.
OvVariant probeCallWith(std::int32_t id, std::size_t position, const OvVariant& value);
// The converted value that the recorder received at the position.
template <class T> T receivedAt(std::size_t position) {
    return std::any_cast<T>(received().args.at(position));
}
// Exactly equal type code and payload.
bool sameValue(const OvVariant& a, const OvVariant& b);

// ---- samples of the argument words ----

template <class T> bool equalTo(const std::any& value, const T& expected) {
    return std::any_cast<T>(value) == expected;
}

template <> struct Sample<OvCallWord::Bool> {
    static OvVariant argument() { return OvVariant(u"False"); }
    static bool matches(const std::any& v) { return equalTo(v, true); }
};
template <> struct Sample<OvCallWord::CrBool> {
    static OvVariant argument() { return OvVariant(u"false"); }
    static bool matches(const std::any& v) { return equalTo(v, false); }
};
template <> struct Sample<OvCallWord::OvBL> {
    static OvVariant argument() { return OvVariant(2); }
    static bool matches(const std::any& v) { return equalTo(v, static_cast<ovBL>(1)); }
};
template <> struct Sample<OvCallWord::Long> {
    static OvVariant argument() { return OvVariant(u"-12"); }
    static bool matches(const std::any& v) { return equalTo(v, std::int32_t{-12}); }
};
template <> struct Sample<OvCallWord::CrLong> {
    static OvVariant argument() { return OvVariant(-2.5); }
    static bool matches(const std::any& v) { return equalTo(v, std::int32_t{-3}); }
};
template <> struct Sample<OvCallWord::ULong> {
    static OvVariant argument() { return OvVariant(2.5); }
    static bool matches(const std::any& v) { return equalTo(v, std::uint32_t{3}); }
};
template <> struct Sample<OvCallWord::CrULong> {
    static OvVariant argument() { return OvVariant(u"0x10"); }
    static bool matches(const std::any& v) { return equalTo(v, std::uint32_t{16}); }
};
template <> struct Sample<OvCallWord::OvU8> {
    static OvVariant argument() { return OvVariant(u"255"); }
    static bool matches(const std::any& v) { return equalTo(v, ovU8{255}); }
};
template <> struct Sample<OvCallWord::OvU16> {
    static OvVariant argument() { return OvVariant(65535); }
    static bool matches(const std::any& v) { return equalTo(v, ovU16{65535}); }
};
template <> struct Sample<OvCallWord::OvU32> {
    static OvVariant argument() { return OvVariant(true); }
    static bool matches(const std::any& v) { return equalTo(v, ovU32{1}); }
};
template <> struct Sample<OvCallWord::CrString> {
    static OvVariant argument() { return OvVariant(-5); }
    static bool matches(const std::any& v) { return equalTo(v, OvString(u"-5")); }
};
template <> struct Sample<OvCallWord::CrStringArray> {
    static OvVariant argument() { return OvVariant(u"x"); }
    static bool matches(const std::any& v) { return equalTo(v, OvStringArray{OvString(u"x")}); }
};
template <> struct Sample<OvCallWord::CrBinBuffer> {
    static OvVariant argument() { return OvVariant(1u); }
    static bool matches(const std::any& v) {
        const ovU8 bytes[] = {1, 0, 0, 0};
        return equalTo(v, OvBinBuffer(bytes, 4));
    }
};
template <> struct Sample<OvCallWord::ByteView> {
    static OvVariant argument() { return OvVariant(u"0aFF"); }
    static bool matches(const std::any& v) {
        const ovU8 bytes[] = {0x0A, 0xFF};
        return equalTo(v, OvBinBuffer(bytes, 2));
    }
};
template <> struct Sample<OvCallWord::CrVariant> {
    static OvVariant argument() { return collection({1, OvVariant(u"a")}); }
    static bool matches(const std::any& v) {
        return sameValue(std::any_cast<OvVariant>(v), argument());
    }
};
template <> struct Sample<OvCallWord::CrObject> {
    static OvVariant argument() { return OvVariant(sampleObject()); }
    static bool matches(const std::any& v) {
        return equalTo(v, ObjectSeen{sampleObject().get(), true});
    }
};
template <> struct Sample<OvCallWord::Pointer> {
    static OvVariant argument() { return OvVariant(static_cast<void*>(&received())); }
    static bool matches(const std::any& v) { return equalTo(v, static_cast<void*>(&received())); }
};
template <> struct Sample<OvCallWord::ConstPointer> {
    static OvVariant argument() { return OvVariant(sampleObject()); }
    static bool matches(const std::any& v) {
        return equalTo(v, static_cast<const void*>(sampleObject().get()));
    }
};
template <> struct Sample<OvCallWord::LLong> {
    static OvVariant argument() { return OvVariant(u"0x10"); }
    static bool matches(const std::any& v) { return equalTo(v, std::int64_t{16}); }
};
template <> struct Sample<OvCallWord::ULLong> {
    static OvVariant argument() { return OvVariant(u"010"); }
    static bool matches(const std::any& v) { return equalTo(v, std::uint64_t{8}); }
};
template <> struct Sample<OvCallWord::CrULLong> {
    static OvVariant argument() { return OvVariant(std::numeric_limits<std::uint64_t>::max()); }
    static bool matches(const std::any& v) {
        return equalTo(v, std::numeric_limits<std::uint64_t>::max());
    }
};
template <> struct Sample<OvCallWord::OvU64> {
    static OvVariant argument() { return OvVariant(2.5); }
    static bool matches(const std::any& v) { return equalTo(v, std::uint64_t{3}); }
};
template <> struct Sample<OvCallWord::Double> {
    static OvVariant argument() { return OvVariant(u"1.5 x"); }
    static bool matches(const std::any& v) { return equalTo(v, 1.5); }
};
template <> struct Sample<OvCallWord::CrDouble> {
    static OvVariant argument() { return OvVariant(7); }
    static bool matches(const std::any& v) { return equalTo(v, 7.0); }
};
template <> struct Sample<OvCallWord::OvF> {
    static OvVariant argument() { return OvVariant(0.1); }
    static bool matches(const std::any& v) {
        return equalTo(v, static_cast<ovF>(static_cast<float>(0.1)));
    }
};
template <> struct Sample<OvCallWord::OvDT> {
    static OvVariant argument() { return OvVariant(u"86400000"); }
    static bool matches(const std::any& v) { return equalTo(v, ovDT{86400000}); }
};

// ---- results of the result words ----

template <> struct Canned<OvCallWord::Void> {
    static void value() {}
    static OvVariant expected() { return OvVariant(); }
};
template <> struct Canned<OvCallWord::Bool> {
    static bool value() { return true; }
    static OvVariant expected() { return OvVariant().simpleValueSet(1, OvVariant::VAR_BOOL); }
};
template <> struct Canned<OvCallWord::OvBL> {
    static ovBL value() { return static_cast<ovBL>(1); }
    static OvVariant expected() { return OvVariant().simpleValueSet(1, OvVariant::VAR_BOOL); }
};
template <class T, std::uint64_t payload, OvVariant::Type code> struct CannedNumber {
    static T value() { return static_cast<T>(payload); }
    static OvVariant expected() { return OvVariant().simpleValueSet(payload, code); }
};
constexpr std::uint64_t allOnes = ~std::uint64_t{0};
template <>
struct Canned<OvCallWord::Int> : CannedNumber<std::int32_t, allOnes, OvVariant::VAR_INT> {};
template <>
struct Canned<OvCallWord::Long> : CannedNumber<std::int32_t, allOnes, OvVariant::VAR_INT> {};
template <>
struct Canned<OvCallWord::ULong> : CannedNumber<std::uint32_t, 0xFFFFFFFFu, OvVariant::VAR_UINT> {};
template <> struct Canned<OvCallWord::OvU8> : CannedNumber<ovU8, 255, OvVariant::VAR_BYTE> {};
template <> struct Canned<OvCallWord::OvU16> : CannedNumber<ovU16, 65535, OvVariant::VAR_UINT> {};
template <>
struct Canned<OvCallWord::OvU32> : CannedNumber<ovU32, 0xFFFFFFFFu, OvVariant::VAR_UINT> {};
template <>
struct Canned<OvCallWord::OvI8> : CannedNumber<std::int8_t, allOnes, OvVariant::VAR_INT> {};
template <>
struct Canned<OvCallWord::OvI16> : CannedNumber<std::int16_t, allOnes << 15, OvVariant::VAR_INT> {};
template <>
struct Canned<OvCallWord::OvI32> : CannedNumber<std::int32_t, allOnes << 31, OvVariant::VAR_INT> {};
template <>
struct Canned<OvCallWord::LLong> : CannedNumber<std::int64_t, allOnes, OvVariant::VAR_INT64> {};
template <>
struct Canned<OvCallWord::OvI64> : CannedNumber<std::int64_t, allOnes, OvVariant::VAR_INT64> {};
template <>
struct Canned<OvCallWord::ULLong> : CannedNumber<std::uint64_t, allOnes, OvVariant::VAR_UINT64> {};
template <>
struct Canned<OvCallWord::OvU64> : CannedNumber<std::uint64_t, allOnes, OvVariant::VAR_UINT64> {};
template <> struct Canned<OvCallWord::Double> {
    static double value() { return 0.1; }
    static OvVariant expected() { return OvVariant(0.1); }
};
template <> struct Canned<OvCallWord::OvF> {
    static ovF value() { return static_cast<ovF>(0.1f); }
    static OvVariant expected() { return OvVariant(0.100000001490116119384765625); }
};
// Until the date-time library installs its converters, a date-time result is its count.
template <> struct Canned<OvCallWord::OvDT> : CannedNumber<ovDT, 86400000, OvVariant::VAR_INT64> {};
template <> struct Canned<OvCallWord::String> {
    static OvString value() { return OvString(u"text"); }
    static OvVariant expected() { return OvVariant(u"text"); }
};
template <> struct Canned<OvCallWord::CrString> {
    static const OvString& value() {
        static const OvString kept(u"kept");
        return kept;
    }
    static OvVariant expected() { return OvVariant(u"kept"); }
};
template <> struct Canned<OvCallWord::StringArray> {
    static OvStringArray value() { return {OvString(u"a"), OvString(u"b")}; }
    static OvVariant expected() { return OvVariant(value()); }
};
template <> struct Canned<OvCallWord::BinBuffer> {
    static OvBinBuffer value() {
        const ovU8 bytes[] = {0x0A, 0xFF};
        return OvBinBuffer(bytes, 2);
    }
    static OvVariant expected() { return OvVariant(value()); }
};
template <> struct Canned<OvCallWord::Variant> {
    static OvVariant value() { return collection({1, OvVariant(u"b"), 2.5}); }
    static OvVariant expected() { return value(); }
};
template <> struct Canned<OvCallWord::CrVariant> {
    static const OvVariant& value() {
        static const OvVariant kept(u"kept");
        return kept;
    }
    static OvVariant expected() { return OvVariant(u"kept"); }
};
template <> struct Canned<OvCallWord::Object> {
    static OvBaseIntfPtr value() { return sampleObject(); }
    static OvVariant expected() { return OvVariant(sampleObject()); }
};

} // namespace dispatchtest
