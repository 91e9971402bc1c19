#pragma once
// The ECMAScript engine of OvRegEx over the standard wide regular expressions. Each UTF-16
// unit is one wide character (surrogates are not decoded), so every position and length
// counts UTF-16 units.

#include "framework/core/OvRegExImpl.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <regex>
#include <vector>

class OvEccRegExImpl : public OvRegEx::Impl {
public:
    OvEccRegExImpl() = default;

    bool compile(const OvString& pattern, std::uint32_t flags) override;
    bool matchRangeGet(std::uint32_t& start, std::uint32_t& length,
                       std::uint32_t index) const override;
    std::uint32_t matchCountGet() const override;
    bool okGet() const override { return ok_; }
    bool match(const OvString& text, std::uint32_t offset, std::uint32_t flags) override;
    OvString replace(const OvString& text, std::uint32_t offset, const OvString& format,
                     std::uint32_t flags) const override;
    void matchForget() override { matched_ = false; }

private:
    // One entry of the last search; start counted from the search offset.
    struct SubMatch {
        std::uint32_t start;
        std::uint32_t length;
        bool matched;
    };

    std::wregex expression_;
    std::vector<SubMatch> subMatches_;
    bool ok_ = false;
    bool matched_ = false;
};
