#pragma once
// UTF-16 text of the framework with a cached 64-bit FNV-1a hash of its units.
// Surrogate pairs are not interpreted; a zero unit inside the text is allowed.

#include "framework/core/OvHash.h"
#include "framework/core/OvTypes.h"

#include <atomic>
#include <cstdint>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

class OvString;
class OvVariant;
class OvBinBuffer;
using OvStringArray = std::vector<OvString>;

// Flag bits of OvString::escape and OvString::unescape; other bits are ignored.
struct OvEscapeFlag {
    // Escape: wrap in double quotes. Unescape: drop one pair of enclosing double or single quotes.
    static constexpr std::uint32_t Quoted = 1;
    // Entity and character references instead of backslash escapes.
    static constexpr std::uint32_t XmlForm = 2;
    // Escape: also the double quote, "&", "<", ">" and every control character, numerically.
    // Unescape: "&" starts a reference.
    static constexpr std::uint32_t Special = 4;
    // Backslash form: leading and trailing spaces are not written as "\x20".
    static constexpr std::uint32_t KeepSpaces = 8;
};

class OvString {
public:
    OvString() = default;
    // Copies the units before the first zero unit; a null pointer gives the empty text.
    OvString(const char16_t* text);
    // Copies the units before the first zero unit of the standard string.
    OvString(const std::u16string& text);
    // Built from a zero-terminated text and hashed at once: for shared constant names.
    static OvString hashed(const char16_t* text);
    // Every unit of the view, zero units included.
    static OvString fromUnits(std::u16string_view units);

    OvString(const OvString& other);
    OvString& operator=(const OvString& other);
    OvString(OvString&& other) noexcept;
    OvString& operator=(OvString&& other) noexcept;
    // Takes over the source's units, flag and hash; the source gets this string's former ones.
    void swap(OvString& source) noexcept;

    std::uint32_t length() const noexcept { return static_cast<std::uint32_t>(text_.size()); }
    bool empty() const noexcept { return text_.empty(); }
    const char16_t* c_str() const noexcept { return text_.c_str(); }
    const char16_t* data() const noexcept { return text_.data(); }
    char16_t operator[](std::uint32_t index) const { return text_[index]; }
    const std::u16string& units() const noexcept { return text_; }
    std::u16string_view view() const noexcept { return text_; }

    // Changes to the text; each marks the cached hash stale.
    OvString& append(std::u16string_view units);
    OvString& append(const OvString& other) { return append(other.view()); }
    OvString& operator+=(const OvString& other) { return append(other.view()); }
    OvString& operator+=(const char16_t* text);
    OvString& operator+=(char16_t unit);
    void clear() noexcept;
    void resize(std::uint32_t count, char16_t fill = 0);
    void unitSet(std::uint32_t index, char16_t unit);

    // Hashes the units when the cache is stale, then returns the cached hash. Threads may
    // hash one shared text at once: each computes the same value and stores it whole.
    std::uint64_t hashGet() const noexcept {
        const std::uint64_t cached = hash_.load(std::memory_order_relaxed);
        return cached != hashNotCached ? cached : hashCompute();
    }
    bool hashStale() const noexcept {
        return hash_.load(std::memory_order_relaxed) == hashNotCached;
    }

    // -1, 0 or 1, comparing up to the first zero unit of each side.
    static std::int32_t compare(const OvString& a, const OvString& b, bool ignoreCase,
                                const std::locale& locale);
    static std::int32_t compare(const OvString& a, const char16_t* b, bool ignoreCase,
                                const std::locale& locale);

    std::uint32_t find(char16_t unit, std::uint32_t start = 0) const noexcept;
    std::uint32_t find(const char16_t* text, std::uint32_t start = 0) const noexcept;
    std::uint32_t find(const OvString& text, std::uint32_t start = 0) const noexcept;
    std::uint32_t findFirstOf(const char16_t* set, std::uint32_t start = 0) const noexcept;
    std::uint32_t findFirstOf(const OvString& set, std::uint32_t start = 0) const noexcept;
    std::uint32_t rfind(char16_t unit, std::uint32_t start = ovNpos) const noexcept;
    // Throws std::out_of_range "invalid string position" when start is beyond the length.
    OvString substr(std::uint32_t start, std::uint32_t count = ovNpos) const;

    // Each unit mapped through the locale's wide upper-case mapping; the length never changes.
    static OvString toUpper(const OvString& text, const std::locale& locale);

    // Numbers to text in radix 2 to 16 (other radixes than 8 and 16 write decimal).
    static OvString fromLong(std::int32_t value, std::int32_t radix, const std::locale& locale);
    static OvString fromULong(std::uint32_t value, std::int32_t radix, const std::locale& locale);
    static OvString fromInt64(std::int64_t value, std::int32_t radix, const std::locale& locale);
    static OvString fromUInt64(std::uint64_t value, std::int32_t radix, const std::locale& locale);
    static OvString fromDouble(double value, const std::locale& locale);
    // Text to numbers; radix 0 detects it from the text; the whole text must be the number.
    static std::int32_t toLong(const OvString& text, std::int32_t radix, const std::locale& locale);
    static std::uint32_t toULong(const OvString& text, std::int32_t radix,
                                 const std::locale& locale);
    static std::int64_t toInt64(const OvString& text, std::int32_t radix,
                                const std::locale& locale);
    static std::uint64_t toUInt64(const OvString& text, std::int32_t radix,
                                  const std::locale& locale);
    static double toDouble(const OvString& text, const std::locale& locale);

    // Two upper-case hexadecimal digits per byte, and back.
    static OvString fromBinBuffer(const OvBinBuffer& buffer);
    static OvBinBuffer toBinBuffer(const OvString& text);

    // The pattern with its printf-like specifiers filled from the arguments in order;
    // without arguments the pattern comes back unchanged.
    static OvString format(const std::locale& locale, const char16_t* pattern);
    static OvString format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1);
    static OvString format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                           const OvVariant& a2);
    static OvString format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                           const OvVariant& a2, const OvVariant& a3);
    static OvString format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                           const OvVariant& a2, const OvVariant& a3, const OvVariant& a4);
    static OvString format(const std::locale& locale, const char16_t* pattern, const OvVariant& a1,
                           const OvVariant& a2, const OvVariant& a3, const OvVariant& a4,
                           const OvVariant& a5);
    // The format core: arguments is a VAR_VARIANT_COLLECTION, or the empty variant for none.
    static OvString formatArguments(const std::locale& locale, const char16_t* pattern,
                                    const OvVariant& arguments);

    // The text in the notation that the OvEscapeFlag bits choose, and back. unescape raises
    // OvException at the first malformed escape or reference.
    static OvString escape(const OvString& text, std::uint32_t flags);
    static OvString unescape(const OvString& text, std::uint32_t flags, const std::locale& locale);

    // prefix, then the items with the separator between neighbours, then suffix.
    static OvString fromStringArray(const OvStringArray& items, const OvString& separator,
                                    const OvString& prefix, const OvString& suffix);
    // The text without its leading (trailing) units that occur in the set.
    static OvString trimLeft(const OvString& text, const OvString& set);
    static OvString trimRight(const OvString& text, const OvString& set);
    // -1, 0 or 1 over two zero-terminated texts; a null text sorts first.
    static std::int32_t cstrCompare(const char16_t* a, const char16_t* b, bool ignoreCase);

    // One byte per unit, its low eight bits; no code page.
    static std::string toNarrow(const OvString& text);
    // One unit per byte, bytes 0x80 to 0xFF sign-extended; no code page.
    static OvString fromNarrow(std::string_view bytes);
    // A null pointer gives the empty text; a length of ovNpos reads up to the first zero byte.
    static OvString fromNarrow(const char* bytes, std::uint32_t length);

    // Conversions to and from byte encodings; characters that the target cannot hold and
    // input that is not valid in the source raise OvException.
    static std::string toUtf8(const OvString& text);
    static OvString fromUtf8(std::string_view bytes);
    static std::string toCp1251(const OvString& text);

    static const OvString& null();
    static const OvStringArray& nullArray();
    static const char* internalEncodingName();

    // Whole-text equality, every unit compared; equal hashes alone never decide it.
    friend bool operator==(const OvString& a, const OvString& b);
    friend bool operator==(const OvString& a, const char16_t* b) { return a.view() == b; }
    // Unit order over the whole text, for ordered containers.
    friend bool operator<(const OvString& a, const OvString& b) { return a.text_ < b.text_; }

private:
    void markChanged() noexcept;
    std::uint64_t hashCompute() const noexcept;
    // Takes over the other's cache as it stands.
    void hashCopyFrom(const OvString& other) noexcept;
    static std::int32_t compareUnits(std::u16string_view a, std::u16string_view b);

    // A text whose hash is this value itself is hashed again at every request.
    static constexpr std::uint64_t hashNotCached = 0;

    std::u16string text_;
    // The cached hash, or hashNotCached: one word, so a thread sees a whole value or none.
    // Changes to the text run on the owning thread alone.
    mutable std::atomic<std::uint64_t> hash_{hashNotCached};
};

OvString operator+(const OvString& a, const char16_t* b);
OvString operator+(const OvString& a, const OvString& b);

// The value of a hexadecimal digit of either case, or -1 for any other unit.
std::int32_t ovHexDigitValue(char16_t unit);
// Decodes pairs of hexadecimal digits of either case into at most capacity bytes and stops at
// the first non-digit. Returns the units consumed, or the offending unit's index plus one;
// 0 when nothing could be read (odd count, null pointers, negative sizes).
std::int32_t ovHexToBin(const char16_t* text, std::int32_t length, ovU8* out,
                        std::int32_t capacity);
// Replaces out by two upper-case digits per byte and returns count; with no bytes returns 0
// and leaves out alone.
std::int32_t ovBinToHex(const ovU8* data, std::int32_t count, OvString& out);

template <> struct std::hash<OvString> {
    std::size_t operator()(const OvString& text) const noexcept { return text.hashGet(); }
};
