#include "framework/reflection/OvMethodKey.h"

#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"

namespace {

bool isAsciiLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// Whole text of the form ^([_a-zA-Z][0-9_a-zA-Z]*)\|([0-9])$; the bar's position or npos.
std::uint32_t barPositionOfValidText(const OvString& text) {
    const std::uint32_t length = text.length();
    if (length < 3) {
        return ovNpos;
    }
    const std::uint32_t bar = length - 2;
    if (text[bar] != u'|' || !isDigit(text[length - 1])) {
        return ovNpos;
    }
    if (!isAsciiLetter(text[0]) && text[0] != u'_') {
        return ovNpos;
    }
    for (std::uint32_t i = 1; i < bar; ++i) {
        const char16_t unit = text[i];
        if (!isAsciiLetter(unit) && !isDigit(unit) && unit != u'_') {
            return ovNpos;
        }
    }
    return bar;
}

} // namespace

OvMethodKey::OvMethodKey(std::uint32_t paramCount, const OvString& name)
    : paramCount_(paramCount), name_(name) {
    name_.hashGet();
}

OvMethodKey::OvMethodKey(const OvString& text) : paramCount_(0) {
    fromString(text);
}

OvMethodKey::OvMethodKey(const OvMethodKey& other)
    : paramCount_(other.paramCount_), name_(other.name_) {
    name_.hashGet();
}

OvMethodKey& OvMethodKey::operator=(const OvMethodKey& other) {
    paramCount_ = other.paramCount_;
    name_ = other.name_;
    name_.hashGet();
    return *this;
}

OvString OvMethodKey::asString() const {
    OvString text = name_;
    text += u'|';
    text += OvString::fromULong(paramCount_, 10, OvLocale::defaultGet());
    return text;
}

void OvMethodKey::fromString(const OvString& text) {
    const std::uint32_t bar = barPositionOfValidText(text);
    if (bar == ovNpos) {
        OvException::Throw(u"Invalid method mangled name '%s'", text);
    }
    OvString name = text.substr(0, bar);
    name.hashGet();
    paramCount_ = static_cast<std::uint32_t>(text[bar + 1] - u'0');
    name_.swap(name);
}

bool OvMethodKey::operator<(const OvMethodKey& other) const {
    const std::int32_t byName =
        OvString::compare(name_, other.name_, false, OvLocale::defaultGet());
    return byName < 0 || (byName == 0 && paramCount_ < other.paramCount_);
}

bool OvMethodKey::operator==(const OvMethodKey& other) const {
    return paramCount_ == other.paramCount_ && name_ == other.name_;
}
