#include "framework/core/OvRegExEccImpl.h"

#include "framework/core/OvLocale.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/OvRegExMatchFlag.h"

#include <iterator>
#include <string>
#include <string_view>

namespace {

using OvReflection::OvRegExCompileFlag;
using OvReflection::OvRegExMatchFlag;
namespace rc = std::regex_constants;

// wchar_t is 32-bit here: one UTF-16 unit becomes one wide character, surrogates included.
std::wstring widen(std::u16string_view units) {
    return std::wstring(units.begin(), units.end());
}

// Every character came from one UTF-16 unit, so the cast loses nothing.
OvString narrow(const std::wstring& wide) {
    std::u16string units;
    units.reserve(wide.size());
    for (wchar_t ch : wide) {
        units.push_back(static_cast<char16_t>(ch));
    }
    return OvString::fromUnits(units);
}

// The remaining compile bits are accepted and change nothing.
rc::syntax_option_type syntaxOptions(std::uint32_t flags) {
    rc::syntax_option_type options = rc::ECMAScript;
    if ((flags & OvRegExCompileFlag::ICASE) != 0) {
        options |= rc::icase;
    }
    if ((flags & OvRegExCompileFlag::NOSUB) != 0) {
        options |= rc::nosubs;
    }
    if ((flags & OvRegExCompileFlag::OPTIMIZE) != 0) {
        options |= rc::optimize;
    }
    return options;
}

// Serves the replace flags too: they are match-flag bits.
rc::match_flag_type matchOptions(std::uint32_t flags) {
    rc::match_flag_type options = rc::match_default;
    if ((flags & OvRegExMatchFlag::NOT_BOL) != 0) {
        options |= rc::match_not_bol;
    }
    if ((flags & OvRegExMatchFlag::NOT_EOL) != 0) {
        options |= rc::match_not_eol;
    }
    if ((flags & OvRegExMatchFlag::NOT_NULL) != 0) {
        options |= rc::match_not_null;
    }
    return options;
}

} // namespace

bool OvEccRegExImpl::compile(const OvString& pattern, std::uint32_t flags) {
    ok_ = false;
    matched_ = false;
    // The expression is dropped before the new one is built, so a rejected pattern leaves none.
    expression_ = std::wregex();
    expression_.imbue(OvLocale::defaultGet());
    expression_.assign(widen(pattern.view()), syntaxOptions(flags));
    ok_ = true;
    return true;
}

bool OvEccRegExImpl::match(const OvString& text, std::uint32_t offset, std::uint32_t flags) {
    matched_ = false;
    if (!ok_ || offset >= text.length()) {
        return false;
    }
    const std::wstring range = widen(text.view().substr(offset));
    std::wsmatch results;
    if (!std::regex_search(range, results, expression_, matchOptions(flags))) {
        return false;
    }
    subMatches_.clear();
    for (const auto& subMatch : results) {
        // A group that took no part stands at the end of the range.
        subMatches_.push_back({static_cast<std::uint32_t>(subMatch.first - range.begin()),
                               static_cast<std::uint32_t>(subMatch.length()), subMatch.matched});
    }
    matched_ = true;
    return true;
}

bool OvEccRegExImpl::matchRangeGet(std::uint32_t& start, std::uint32_t& length,
                                   std::uint32_t index) const {
    if (!matched_ || index >= subMatches_.size()) {
        return false;
    }
    const SubMatch& subMatch = subMatches_[index];
    length = subMatch.matched ? subMatch.length : 0;
    start = subMatch.start;
    return length != 0;
}

std::uint32_t OvEccRegExImpl::matchCountGet() const {
    return matched_ ? static_cast<std::uint32_t>(subMatches_.size()) : 0;
}

OvString OvEccRegExImpl::replace(const OvString& text, std::uint32_t offset, const OvString& format,
                                 std::uint32_t flags) const {
    if (offset >= text.length()) {
        return OvString();
    }
    if (!ok_) {
        return text.substr(offset);
    }
    const std::wstring range = widen(text.view().substr(offset));
    std::wstring result;
    std::regex_replace(std::back_inserter(result), range.begin(), range.end(), expression_,
                       widen(format.view()), matchOptions(flags));
    return narrow(result);
}
