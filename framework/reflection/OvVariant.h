#pragma once
// The framework's dynamically typed value: a type tag and one payload of that type.
// Scalars are stored widened to 64 bits; texts, buffers and collections are owned and
// copied deeply; objects are shared through their reference counts (an owning reference
// holds one count, a weak one none); untyped pointers are never owned. No lock.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <locale>
#include <type_traits>
#include <vector>

class OvReflectedClassIntf;

class OvVariant {
public:
    enum Type : std::uint32_t {
        VAR_EMPTY = 0,
        VAR_BOOL,
        VAR_BYTE,
        VAR_CHAR,
        VAR_UINT,
        VAR_INT,
        VAR_UINT64,
        VAR_INT64,
        VAR_DOUBLE,
        VAR_BIN_BUFFER,
        VAR_STRING,
        VAR_STRING_COLLECTION,
        VAR_POINTER,
        VAR_OBJECT,
        VAR_VARIANT_COLLECTION
    };
    // Given to typeReset: keep the current type.
    static constexpr Type typeCurrent = static_cast<Type>(0xFFFFFFFFu);

    using Collection = std::vector<OvVariant>;

    OvVariant() noexcept : type_(VAR_EMPTY) {}
    // The empty value of the type (a code is never taken as a number).
    OvVariant(Type type);

    OvVariant(bool value) noexcept : OvVariant(VAR_BOOL, value ? 1u : 0u) {}
    OvVariant(unsigned char value) noexcept : OvVariant(VAR_BYTE, value) {}
    OvVariant(char16_t value) noexcept : OvVariant(VAR_CHAR, value) {}
    OvVariant(unsigned short value) noexcept : OvVariant(VAR_UINT, value) {}
    OvVariant(unsigned int value) noexcept : OvVariant(VAR_UINT, value) {}
    OvVariant(signed char value) noexcept : OvVariant(VAR_INT, widen(value)) {}
    OvVariant(short value) noexcept : OvVariant(VAR_INT, widen(value)) {}
    OvVariant(int value) noexcept : OvVariant(VAR_INT, widen(value)) {}
    OvVariant(unsigned long value) noexcept : OvVariant(VAR_UINT64, value) {}
    OvVariant(unsigned long long value) noexcept : OvVariant(VAR_UINT64, value) {}
    OvVariant(long value) noexcept : OvVariant(VAR_INT64, widen(value)) {}
    OvVariant(long long value) noexcept : OvVariant(VAR_INT64, widen(value)) {}
    OvVariant(double value) noexcept;
    OvVariant(float value) noexcept : OvVariant(static_cast<double>(value)) {}
    OvVariant(const OvBinBuffer& buffer);
    OvVariant(const OvString& text);
    OvVariant(const char16_t* text);
    OvVariant(const OvStringArray& texts);
    OvVariant(const Collection& items);
    // Not owned: the variant only remembers the address.
    OvVariant(void* pointer) noexcept;
    OvVariant(const OvBaseIntfPtr& object);
    // A typed pointer is held by the object's OvBaseIntf pointer, strong or weak as the source.
    template <class I> OvVariant(const OvIntfPtr<I>& object) : OvVariant(OvBaseIntfPtr(object)) {}

    // Narrow texts and the plain char never convert silently; a const pointer never
    // becomes a bool.
    OvVariant(const char* text) = delete;
    OvVariant(char value) = delete;
    OvVariant(wchar_t value) = delete;
    OvVariant(const void* pointer) = delete;

    OvVariant(const OvVariant& other);
    // Member by member, never a bit copy: a library string may point into itself. The
    // source is left VAR_EMPTY.
    OvVariant(OvVariant&& other) noexcept;
    ~OvVariant();

    OvVariant& operator=(const OvVariant& other);
    // Moving onto itself leaves the variant VAR_EMPTY.
    OvVariant& operator=(OvVariant&& other) noexcept;
    OvVariant& operator=(double value) noexcept;
    OvVariant& operator=(const OvString& text);
    OvVariant& operator=(const char16_t* text) { return *this = OvString(text); }
    OvVariant& operator=(const OvStringArray& texts);
    OvVariant& operator=(const OvBaseIntfPtr& object);
    template <class I> OvVariant& operator=(const OvIntfPtr<I>& object) {
        return *this = OvBaseIntfPtr(object);
    }
    // Keeps a heap block the variant already has.
    OvVariant& operator=(const OvBinBuffer& buffer);
    OvVariant& operator=(void* pointer) noexcept;
    // A mutable narrow text would otherwise become a VAR_POINTER.
    OvVariant& operator=(const char* text) = delete;
    // The other numbers, with the tag and widening of their constructors.
    template <class T>
    requires std::is_integral_v<T> || std::is_same_v<T, float> OvVariant& operator=(T value) {
        return *this = OvVariant(value);
    }

    Type typeGet() const noexcept { return type_; }
    // The empty value of the type; typeCurrent keeps the current type.
    void typeReset(Type type = typeCurrent);
    // Stores raw as the 64-bit scalar under the tag, unchecked: for already widened scalars.
    OvVariant& simpleValueSet(std::uint64_t raw, Type type);

    // The shared empty value and the shared null object reference.
    static const OvVariant& nullGet();
    static const OvVariant& nullObjectGet();

    // Numbers and characters. All but asBool throw "No value exists" for VAR_EMPTY;
    // objects stand for their "value" property. asLong and asULong refuse a 64-bit value
    // outside their 32-bit range like any other range error.
    bool asBool() const;
    char16_t asChar(const std::locale& locale = OvLocale::defaultGet()) const;
    ovU8 asByte(const std::locale& locale = OvLocale::defaultGet()) const;
    // Bit patterns for the bitwise operators.
    std::uint32_t asDWord(const std::locale& locale = OvLocale::defaultGet()) const;
    std::uint64_t asQWord(const std::locale& locale = OvLocale::defaultGet()) const;
    std::int32_t asLong(const std::locale& locale = OvLocale::defaultGet()) const;
    std::uint32_t asULong(const std::locale& locale = OvLocale::defaultGet()) const;
    std::int64_t asLLong(const std::locale& locale = OvLocale::defaultGet()) const;
    std::uint64_t asULLong(const std::locale& locale = OvLocale::defaultGet()) const;
    double asDouble(const std::locale& locale = OvLocale::defaultGet()) const;

    // Texts: numbers in decimal, buffers in hexadecimal, collections joined with ";",
    // objects through their "asString" method or "value" property.
    OvString asString(const std::locale& locale = OvLocale::defaultGet()) const;
    // asString passed through OvString::escape with the flags (not applied to a character).
    // This is the storage form of settings and files: a double is written with the fewest
    // digits, six or more, that read back equal (asString writes at most six).
    OvString asEscapedString(std::uint32_t flags,
                             const std::locale& locale = OvLocale::defaultGet()) const;
    OvString asEscapedString(const std::locale& locale = OvLocale::defaultGet()) const;
    OvStringArray asStringCollection(const std::locale& locale = OvLocale::defaultGet()) const;
    Collection asVariantCollection() const;
    OvBinBuffer asBinBuffer() const;
    // The held reference (null for VAR_EMPTY); other types throw.
    OvBaseIntfPtr asObject() const;
    // As asObject, but a null reference throws "No value exists".
    OvBaseIntfPtr asExistingObject() const;
    // The address, or the held interface pointer without a reference taken.
    void* asPointer() const;

    // Compared in the kind of the higher type code (a number and a text as texts, a value
    // and a collection as collections, anything and an object through the object's
    // "compare"); empty values sort first.
    // Not a total order: within one kind it is a strict weak order, except that a NaN has
    // no relation to anything, itself included; across kinds it is not transitive
    // (9 < 10 and 10 < "9", yet "9" == 9); objects order only as their "compare" says.
    // A sorted container or index must therefore not rely on operator< alone when its
    // keys may mix kinds or hold a NaN: give it a total order of its own (for instance the
    // type code first, NaN placed explicitly).
    bool operator==(const OvVariant& other) const;
    bool operator<(const OvVariant& other) const;
    bool operator>(const OvVariant& other) const;

    // Combined in the kind of the higher type code.
    OvVariant operator|(const OvVariant& right) const;
    OvVariant operator&(const OvVariant& right) const;
    OvVariant operator^(const OvVariant& right) const;

    // Sequences: byte buffers, texts, string arrays, collections and indexed objects.
    // A negative position counts from the end.
    bool isIndexed() const;
    std::int32_t countGet() const;
    // The items of a VAR_VARIANT_COLLECTION, unchecked: for callers that tested the type.
    const Collection& collectionItemsGet() const noexcept { return value_.items; }
    void countSet(std::int32_t count);
    OvVariant itemGet(const OvVariant& position) const;
    // The locale converts the value only.
    void itemSet(const OvVariant& position, const OvVariant& value,
                 const std::locale& locale = OvLocale::defaultGet());

    // Whether the value holds the item; a collection item asks for each of its elements.
    bool has(const OvVariant& item) const;
    // Appends (or puts in front) a copy to this VAR_VARIANT_COLLECTION.
    OvVariant& itemAdd(const OvVariant& item, bool toFront = false);

    // Calls on a held reflected object; the tests answer false for anything else.
    bool isKindOf(const OvString& className) const;
    bool hasMethod(const OvString& name, std::int32_t parameterCount) const;
    OvVariant call(const OvString& name, const OvVariant& argument) const;

private:
    friend struct OvVariantTestAccess;

    struct ObjectRef {
        OvBaseIntf* intf;
        bool own;
    };

    OvVariant(Type type, std::uint64_t raw) noexcept : type_(type) { value_.scalar = raw; }
    template <class T> static std::uint64_t widen(T value) noexcept {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    }

    // Builds the empty payload of the current tag over dead bytes.
    void emptyPayloadBuild();
    // Frees what the tag owns and destroys the payload; the bytes become dead.
    void payloadDestroy() noexcept;
    void copyConstructFrom(const OvVariant& other);
    void moveConstructFrom(OvVariant& other) noexcept;
    void objectStore(OvBaseIntf* intf, bool own) noexcept;

    // Throws the conversion's type message, filled with this value's type symbol.
    [[noreturn]] void typeFail(const char16_t* pattern) const;
    // The held object's "value" property, or the conversion's type message thrown.
    OvVariant objectValueForConversion(const char16_t* pattern) const;
    // The byte buffer's 1 to maximum bytes, first byte lowest; other lengths throw.
    std::uint64_t littleEndianGet(std::uint32_t maximum, const char16_t* lengthPattern) const;

    // The "value" property of a held reflected object; the message is thrown otherwise.
    static OvVariant objectValueGet(const OvVariant& value, const OvString& message);
    // Three-way comparison when an object takes part, through a "compare" method.
    static std::int32_t objectCompare(const OvVariant& left, const OvVariant& right,
                                      bool checkMethod);
    // The reflected interface of a held object, or null; mustExist makes null a failure.
    static OvIntfPtr<OvReflectedClassIntf> reflectedIntfGet(const OvVariant& value, bool mustExist);
    // The held object's reflected interface: "No value exists" for a null reference,
    // "Object is not of reflected kind" for an object without the interface.
    static OvIntfPtr<OvReflectedClassIntf> heldObjectGet(const OvVariant& value);
    // Operation 0 is or, a negative one and, a positive one exclusive or.
    static OvVariant binBufferBitwise(const OvVariant& left, const OvVariant& right,
                                      std::int32_t operation);
    static OvVariant objectValueBitwise(const OvVariant& left, const OvVariant& right,
                                        std::int32_t operation);
    OvVariant bitwise(const OvVariant& right, std::int32_t operation) const;

    union Payload {
        Payload() noexcept : scalar(0) {}
        ~Payload() {}
        std::uint64_t scalar;
        double real;
        void* pointer;
        ObjectRef object;
        OvBinBuffer buffer;
        OvString text;
        OvStringArray texts;
        Collection items;
    };

    Payload value_;
    Type type_;
};

// The symbol of a type code given as a number of any type ("VAR_STRING" for 10);
// throws "Could not find value index in enumeration 'OvVariantType'" for a value that is
// no type code.
OvString variantTypeSymbolGet(const OvVariant& code);
// The symbol of a type ("VAR_STRING" for VAR_STRING), for messages about a value's type.
OvString variantTypeSymbolGet(OvVariant::Type type);
