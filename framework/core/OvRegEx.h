#pragma once
// The framework's regular expression: a pattern with its compile flags, a subject text and a
// search offset, compiled and searched by a private engine (ECMAScript grammar over UTF-16
// units). Positions and lengths count UTF-16 units from the beginning of the text.
// Reflected as "OvRegEx". No lock: one thread at a time.
//
//   OvRegEx number(u"[0-9]+", 0);
//   number.textSet(text);
//   while (number.matchesGet()) {
//       number.matchRangeGet(start, length, 0);
//       ...
//       number.offsetSet(start + length);
//   }

#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <memory>

class OvRegEx : public OvReflectedRc<OvRegEx> {
public:
    static constexpr const char16_t* ovTypeName = u"OvRegEx";

    class Impl;

    // Not compiled yet.
    OvRegEx();
    // Compiled at once; a rejected pattern raises the standard regex_error.
    OvRegEx(const OvString& pattern, std::uint32_t compileFlags);
    ~OvRegEx() override;
    OvRegEx(const OvRegEx&) = delete;
    OvRegEx& operator=(const OvRegEx&) = delete;

    static const OvClassDescriptor& classInfoGetStatic();

    // Compiles unless this pattern and these flags are already compiled. A rejected pattern
    // raises the standard regex_error and leaves the object not compiled.
    bool compile(const OvString& pattern, std::uint32_t flags);

    // Whether the current pattern and flags are compiled.
    bool okGet() const { return ok_; }
    // Sub-matches of the last search: the whole match plus one per group, or 0.
    std::uint32_t matchCountGet() const;
    // Compiles if needed, then searches the text from the offset.
    bool matchesGet();

    OvString patternGet() const { return pattern_; }
    // Both compile with the other half of the pair kept.
    void patternSet(const OvString& pattern);
    std::uint32_t compileFlagsGet() const { return compileFlags_; }
    void compileFlagsSet(std::uint32_t flags);

    OvString textGet() const { return text_; }
    // Also moves the offset to 0 and forgets the last search.
    void textSet(const OvString& text);
    std::uint32_t offsetGet() const { return offset_; }
    // Accepts 0 to the text length ("Text offset" range error otherwise); forgets the last
    // search.
    void offsetSet(std::uint32_t offset);

    // Take effect at the next search / replace.
    std::uint32_t matchFlagsGet() const { return matchFlags_; }
    void matchFlagsSet(std::uint32_t flags) { matchFlags_ = flags; }
    std::uint32_t replaceFlagsGet() const { return replaceFlags_; }
    void replaceFlagsSet(std::uint32_t flags) { replaceFlags_ = flags; }

    // Sub-match index of the last search as [start, end] (VAR_UINT items), or the empty
    // variant when it has none or it is empty.
    OvVariant matchRangeGet(std::uint32_t index) const;
    // The same as start and length; false when there is no non-empty sub-match.
    bool matchRangeGet(std::uint32_t& start, std::uint32_t& length, std::uint32_t index) const;
    // The text of sub-match index (0: the whole match), or empty.
    OvString matchGet(std::uint32_t index) const;

    // The text from the offset on, every match replaced by the format ($&, $1, $$ ...).
    OvString replace(const OvString& format);
    // Keeps the flags as replaceFlags first.
    OvString replace(const OvString& format, std::uint32_t flags);

private:
    // The reflected class methods "new".
    static OvVariant create();
    static OvVariant create(const OvString& pattern, std::uint32_t compileFlags);

    // The engine's answer for the sub-match, start still counted from the offset.
    bool engineRangeGet(std::uint32_t& start, std::uint32_t& length, std::uint32_t index) const;

    std::unique_ptr<Impl> impl_;
    std::uint32_t compileFlags_ = 0;
    std::uint32_t matchFlags_;
    std::uint32_t replaceFlags_;
    bool ok_ = false;
    OvString pattern_;
    OvString text_;
    std::uint32_t offset_ = 0;
};
