#pragma once
// The engine behind OvRegEx: compiles a pattern, searches and replaces from an offset and
// keeps the outcome of the last search. Owned and driven by one OvRegEx only.

#include "framework/core/OvRegEx.h"
#include "framework/core/OvString.h"

#include <cstdint>

class OvRegEx::Impl {
public:
    virtual ~Impl() = default;

    // Always true when it returns; a rejected pattern raises the standard regex_error and
    // leaves no compiled expression. Forgets the last search.
    virtual bool compile(const OvString& pattern, std::uint32_t flags) = 0;
    // Sub-match index of the last search: start counted from the search offset, and length
    // (0 for a group that took no part). True only for a non-empty sub-match.
    virtual bool matchRangeGet(std::uint32_t& start, std::uint32_t& length,
                               std::uint32_t index) const = 0;
    // Sub-matches of the last search (whole match plus one per group), or 0.
    virtual std::uint32_t matchCountGet() const = 0;
    // Whether the last compile completed.
    virtual bool okGet() const = 0;
    // Searches the text from the offset to its end, as if that range were the whole text.
    virtual bool match(const OvString& text, std::uint32_t offset, std::uint32_t flags) = 0;
    // The text from the offset on with every match replaced by the format.
    virtual OvString replace(const OvString& text, std::uint32_t offset, const OvString& format,
                             std::uint32_t flags) const = 0;
    // Forgets the last search, as after a failed one.
    virtual void matchForget() = 0;
};
