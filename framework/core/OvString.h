#pragma once
// UTF-16 text of the framework with a cached 64-bit FNV-1a hash of its units.
// Surrogate pairs are not interpreted; a zero unit inside the text is allowed.

#include "framework/core/OvHash.h"
#include "framework/core/OvTypes.h"

#include <cstdint>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

class OvString;
using OvStringArray = std::vector<OvString>;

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

    OvString(const OvString& other) = default;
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

    // Hashes the units when the cache is stale, then returns the cached hash.
    std::uint64_t hashGet() const noexcept;
    bool hashStale() const noexcept { return hashStale_; }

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
    static std::int32_t compareUnits(std::u16string_view a, std::u16string_view b);

    std::u16string text_;
    mutable bool hashStale_ = true;
    mutable OvHashFNV_1a_64 hash_;
};

OvString operator+(const OvString& a, const char16_t* b);
OvString operator+(const OvString& a, const OvString& b);

template <> struct std::hash<OvString> {
    std::size_t operator()(const OvString& text) const noexcept { return text.hashGet(); }
};
