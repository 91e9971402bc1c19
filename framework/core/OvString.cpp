#include "framework/core/OvString.h"

#include <stdexcept>

namespace {

std::u16string_view beforeFirstZero(std::u16string_view units) {
    return units.substr(0, units.find(u'\0'));
}

std::u16string_view zeroTerminated(const char16_t* text) {
    return text ? std::u16string_view(text) : std::u16string_view();
}

} // namespace

void OvHashFNV_1a_64::update(const OvString& text) noexcept {
    updateUnits(text.view());
}

OvString::OvString(const char16_t* text) : text_(zeroTerminated(text)) {}

OvString::OvString(const std::u16string& text) : text_(beforeFirstZero(text)) {}

OvString OvString::hashed(const char16_t* text) {
    OvString result(text);
    result.hashGet();
    return result;
}

OvString OvString::fromUnits(std::u16string_view units) {
    OvString result;
    result.text_.assign(units);
    return result;
}

OvString::OvString(const OvString& other) : text_(other.text_) {
    hashCopyFrom(other);
}

OvString& OvString::operator=(const OvString& other) {
    if (this != &other) {
        text_ = other.text_;
        hashCopyFrom(other);
    }
    return *this;
}

OvString::OvString(OvString&& other) noexcept : text_(std::move(other.text_)) {
    hashCopyFrom(other);
    other.clear();
}

OvString& OvString::operator=(OvString&& other) noexcept {
    swap(other);
    return *this;
}

void OvString::swap(OvString& source) noexcept {
    text_.swap(source.text_);
    const std::uint64_t hash = hash_.load(std::memory_order_relaxed);
    hashCopyFrom(source);
    source.hash_.store(hash, std::memory_order_relaxed);
}

void OvString::hashCopyFrom(const OvString& other) noexcept {
    hash_.store(other.hash_.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

void OvString::markChanged() noexcept {
    hash_.store(hashNotCached, std::memory_order_relaxed);
}

OvString& OvString::append(std::u16string_view units) {
    text_.append(units);
    markChanged();
    return *this;
}

OvString& OvString::operator+=(const char16_t* text) {
    return append(zeroTerminated(text));
}

OvString& OvString::operator+=(char16_t unit) {
    text_.push_back(unit);
    markChanged();
    return *this;
}

void OvString::clear() noexcept {
    text_.clear();
    markChanged();
}

void OvString::resize(std::uint32_t count, char16_t fill) {
    text_.resize(count, fill);
    markChanged();
}

void OvString::unitSet(std::uint32_t index, char16_t unit) {
    text_.at(index) = unit;
    markChanged();
}

std::uint64_t OvString::hashCompute() const noexcept {
    OvHashFNV_1a_64 hash;
    hash.updateUnits(text_);
    hash_.store(hash.value(), std::memory_order_relaxed);
    return hash.value();
}

std::int32_t OvString::compareUnits(std::u16string_view a, std::u16string_view b) {
    // One pass as over zero-terminated texts: the end of either side reads as a zero unit.
    for (std::size_t i = 0;; ++i) {
        const char16_t unitA = i < a.size() ? a[i] : u'\0';
        const char16_t unitB = i < b.size() ? b[i] : u'\0';
        if (unitA != unitB) {
            return unitA < unitB ? -1 : 1;
        }
        if (unitA == u'\0') {
            return 0;
        }
    }
}

std::int32_t OvString::compare(const OvString& a, const OvString& b, bool ignoreCase,
                               const std::locale& locale) {
    if (ignoreCase) {
        return compare(toUpper(a, locale), toUpper(b, locale), false, locale);
    }
    if (a.empty()) {
        return b.empty() ? 0 : -1;
    }
    if (b.empty()) {
        return 1;
    }
    if (&a == &b) {
        return 0;
    }
    // Equal cached hashes prove nothing: the units always decide.
    return compareUnits(a.text_, b.text_);
}

std::int32_t OvString::compare(const OvString& a, const char16_t* b, bool ignoreCase,
                               const std::locale& locale) {
    return compare(a, OvString(b), ignoreCase, locale);
}

namespace {

std::uint32_t findUnits(std::u16string_view text, std::u16string_view needle, std::uint32_t start) {
    if (start > text.size()) {
        return ovNpos;
    }
    const std::size_t position = text.find(needle, start);
    return position == std::u16string_view::npos ? ovNpos : static_cast<std::uint32_t>(position);
}

std::uint32_t findFirstOfUnits(std::u16string_view text, std::u16string_view set,
                               std::uint32_t start) {
    if (set.empty() || start >= text.size()) {
        return ovNpos;
    }
    const std::size_t position = text.find_first_of(set, start);
    return position == std::u16string_view::npos ? ovNpos : static_cast<std::uint32_t>(position);
}

} // namespace

std::uint32_t OvString::find(char16_t unit, std::uint32_t start) const noexcept {
    return findUnits(text_, std::u16string_view(&unit, 1), start);
}

std::uint32_t OvString::find(const char16_t* text, std::uint32_t start) const noexcept {
    return findUnits(text_, zeroTerminated(text), start);
}

std::uint32_t OvString::find(const OvString& text, std::uint32_t start) const noexcept {
    return findUnits(text_, text.text_, start);
}

std::uint32_t OvString::findFirstOf(const char16_t* set, std::uint32_t start) const noexcept {
    return findFirstOfUnits(text_, zeroTerminated(set), start);
}

std::uint32_t OvString::findFirstOf(const OvString& set, std::uint32_t start) const noexcept {
    return findFirstOfUnits(text_, set.text_, start);
}

std::uint32_t OvString::rfind(char16_t unit, std::uint32_t start) const noexcept {
    if (text_.empty()) {
        return ovNpos;
    }
    std::size_t i = std::min<std::size_t>(start, text_.size() - 1);
    for (;; --i) {
        if (text_[i] == unit) {
            return static_cast<std::uint32_t>(i);
        }
        if (i == 0) {
            return ovNpos;
        }
    }
}

OvString OvString::substr(std::uint32_t start, std::uint32_t count) const {
    if (start > text_.size()) {
        throw std::out_of_range("invalid string position");
    }
    const std::size_t taken = std::min<std::size_t>(count, text_.size() - start);
    return OvString(text_.substr(start, taken));
}

OvString OvString::toUpper(const OvString& text, const std::locale& locale) {
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(locale);
    OvString result;
    result.text_.reserve(text.text_.size());
    for (char16_t unit : text.text_) {
        const wchar_t upper = ctype.toupper(static_cast<wchar_t>(unit));
        result.text_.push_back(upper <= 0xFFFF ? static_cast<char16_t>(upper) : unit);
    }
    return result;
}

const OvString& OvString::null() {
    static const OvString shared;
    return shared;
}

const OvStringArray& OvString::nullArray() {
    static const OvStringArray shared;
    return shared;
}

const char* OvString::internalEncodingName() {
    return "UTF-16";
}

bool operator==(const OvString& a, const OvString& b) {
    if (&a == &b) {
        return true;
    }
    const std::uint64_t hashA = a.hash_.load(std::memory_order_relaxed);
    const std::uint64_t hashB = b.hash_.load(std::memory_order_relaxed);
    if (hashA != hashB && hashA != OvString::hashNotCached && hashB != OvString::hashNotCached) {
        return false;
    }
    return a.text_ == b.text_;
}

OvString operator+(const OvString& a, const char16_t* b) {
    OvString result(a);
    result += b;
    return result;
}

OvString operator+(const OvString& a, const OvString& b) {
    OvString result(a);
    result += b;
    return result;
}
