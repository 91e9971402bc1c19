#include "framework/containers/OvAssocContainerKeyIndex.h"

#include "framework/core/OvLocale.h"
#include "framework/core/OvNumberParse.h"

#include <iterator>
#include <limits>

// Every 64-bit integer and every double must convert exactly.
static_assert(std::numeric_limits<long double>::digits >= 64);

namespace {

// Where a key belongs in the index.
struct KeyForm {
    enum class Kind { number, text, other };
    Kind kind;
    long double number = 0;
    OvString text;
};

const std::locale& defaultLocale() {
    return OvLocale::defaultGet();
}

bool isTextFormOf(const OvVariant& number, const OvString& text) {
    return number.asString(defaultLocale()) == text;
}

// The number whose text form (as the variant writes it) the text is exactly, if any.
std::optional<long double> numberNamedBy(const OvString& text) {
    const OvNumericPunct punct = OvNumericPunct::of(defaultLocale());
    const auto asSigned = OvNumberParse::integralRead<std::int64_t>(text.view(), 10, punct);
    if (asSigned.ok && isTextFormOf(OvVariant(asSigned.value), text)) {
        return static_cast<long double>(asSigned.value);
    }
    const auto asUnsigned = OvNumberParse::integralRead<std::uint64_t>(text.view(), 10, punct);
    if (asUnsigned.ok && isTextFormOf(OvVariant(asUnsigned.value), text)) {
        return static_cast<long double>(asUnsigned.value);
    }
    // A NaN is never written back as the same text, so "nan" stays a text.
    const std::optional<double> real = OvNumberParse::floatingRead(text.view(), punct);
    if (real && !std::isnan(*real) && isTextFormOf(OvVariant(*real), text)) {
        return *real;
    }
    return std::nullopt;
}

// The exact value of a numeric key; a bool counts as 0 or 1, a character by its code.
long double exactNumberOf(const OvVariant& key) {
    switch (key.typeGet()) {
    case OvVariant::VAR_BOOL:
        return key.asBool() ? 1 : 0;
    case OvVariant::VAR_UINT64:
        return static_cast<long double>(key.asULLong(defaultLocale()));
    case OvVariant::VAR_DOUBLE:
        return key.asDouble(defaultLocale());
    default:
        return static_cast<long double>(key.asLLong(defaultLocale()));
    }
}

KeyForm formOf(const OvVariant& key) {
    const OvVariant::Type type = key.typeGet();
    if (type >= OvVariant::VAR_BOOL && type <= OvVariant::VAR_DOUBLE) {
        return KeyForm{KeyForm::Kind::number, exactNumberOf(key), OvString()};
    }
    if (type != OvVariant::VAR_STRING) {
        return KeyForm{KeyForm::Kind::other, 0, OvString()};
    }
    OvString text = key.asString(defaultLocale());
    if (const std::optional<long double> number = numberNamedBy(text)) {
        return KeyForm{KeyForm::Kind::number, *number, OvString()};
    }
    return KeyForm{KeyForm::Kind::text, 0, std::move(text)};
}

OvVariant ownedCopyOf(const OvVariant& key) {
    if (key.typeGet() != OvVariant::VAR_OBJECT) {
        return key;
    }
    return OvVariant(OvBaseIntfPtr(key.asObject().get(), true, true));
}

template <class Map>
std::optional<std::uint32_t> mapped(const Map& entries, const typename Map::key_type& key) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

std::optional<std::uint32_t> OvAssocContainerKeyIndex::positionFind(const OvVariant& key) const {
    const KeyForm form = formOf(key);
    switch (form.kind) {
    case KeyForm::Kind::number:
        return mapped(numbers_, form.number);
    case KeyForm::Kind::text:
        return mapped(texts_, form.text);
    case KeyForm::Kind::other:
        break;
    }
    for (const auto& [stored, position] : others_) {
        if (key == stored) {
            return position;
        }
    }
    return std::nullopt;
}

OvAssocContainerKeyIndex::Entry OvAssocContainerKeyIndex::insert(const OvVariant& key,
                                                                 std::uint32_t position) {
    KeyForm form = formOf(key);
    switch (form.kind) {
    case KeyForm::Kind::number:
        return numbers_.emplace(form.number, position).first;
    case KeyForm::Kind::text:
        return texts_.emplace(std::move(form.text), position).first;
    case KeyForm::Kind::other:
        break;
    }
    others_.emplace_back(ownedCopyOf(key), position);
    return std::prev(others_.end());
}

OvVariant OvAssocContainerKeyIndex::erase(const Entry& entry) noexcept {
    if (const auto* number = std::get_if<NumberEntries::iterator>(&entry)) {
        numbers_.erase(*number);
        return OvVariant();
    }
    if (const auto* text = std::get_if<TextEntries::iterator>(&entry)) {
        texts_.erase(*text);
        return OvVariant();
    }
    const OtherEntries::iterator other = std::get<OtherEntries::iterator>(entry);
    OvVariant key = std::move(other->first);
    others_.erase(other);
    return key;
}

void OvAssocContainerKeyIndex::positionSet(const Entry& entry, std::uint32_t position) noexcept {
    std::visit([position](const auto& stored) { stored->second = position; }, entry);
}
