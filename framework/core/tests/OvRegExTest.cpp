// OvRegEx used directly: compile caching, searching from the offset, sub-match ranges in
// whole-text positions, replacing, the offset check and a rejected pattern.

#include "framework/core/OvRegEx.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/OvRegExMatchFlag.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

namespace {

using OvReflection::OvRegExCompileFlag;
using OvReflection::OvRegExMatchFlag;

struct Range {
    bool found;
    std::uint32_t start;
    std::uint32_t length;
};

Range rangeOf(const OvRegEx& regex, std::uint32_t index) {
    Range range{false, 0xDEADu, 0xDEADu};
    range.found = regex.matchRangeGet(range.start, range.length, index);
    return range;
}

// Start and end of a reflected range, or {-1, -1} for the empty variant.
std::pair<std::int64_t, std::int64_t> endsOf(const OvVariant& range) {
    if (range.typeGet() == OvVariant::VAR_EMPTY) {
        return {-1, -1};
    }
    EXPECT_EQ(range.typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
    EXPECT_EQ(range.countGet(), 2);
    const OvVariant start = range.itemGet(OvVariant(0));
    const OvVariant end = range.itemGet(OvVariant(1));
    EXPECT_EQ(start.typeGet(), OvVariant::VAR_UINT);
    EXPECT_EQ(end.typeGet(), OvVariant::VAR_UINT);
    return {start.asULong(), end.asULong()};
}

// The caller's loop: every match of the pattern, found by moving the offset past each.
OvStringArray allMatches(OvRegEx& regex, const OvString& text) {
    OvStringArray found;
    regex.textSet(text);
    while (regex.matchesGet()) {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
        EXPECT_TRUE(regex.matchRangeGet(start, length, 0));
        found.push_back(regex.matchGet(0));
        regex.offsetSet(start + length);
    }
    return found;
}

TEST(OvRegEx, NewObjectHoldsTheInitialValues) {
    OvRegEx regex;
    EXPECT_FALSE(regex.okGet());
    EXPECT_EQ(regex.patternGet(), OvString());
    EXPECT_EQ(regex.textGet(), OvString());
    EXPECT_EQ(regex.offsetGet(), 0u);
    EXPECT_EQ(regex.compileFlagsGet(), 0u);
    EXPECT_EQ(regex.matchFlagsGet(), 4u);
    EXPECT_EQ(regex.replaceFlagsGet(), 4u);
    EXPECT_EQ(regex.matchCountGet(), 0u);
    EXPECT_FALSE(rangeOf(regex, 0).found);
    EXPECT_EQ(regex.matchGet(0), OvString());
    // Searching compiles the empty pattern first.
    EXPECT_FALSE(regex.matchesGet());
    EXPECT_TRUE(regex.okGet());
}

TEST(OvRegEx, CompilingTheSamePairAgainKeepsTheLastSearch) {
    OvRegEx regex(u"(b)", 0);
    regex.textSet(u"abc");
    ASSERT_TRUE(regex.matchesGet());
    // An engine compile would forget the search; the cached pair does not reach it.
    EXPECT_TRUE(regex.compile(u"(b)", 0));
    regex.patternSet(u"(b)");
    regex.compileFlagsSet(0);
    EXPECT_EQ(regex.matchCountGet(), 2u);

    EXPECT_TRUE(regex.compile(u"(b)", OvRegExCompileFlag::ICASE));
    EXPECT_EQ(regex.compileFlagsGet(), OvRegExCompileFlag::ICASE);
    EXPECT_EQ(regex.matchCountGet(), 0u);
}

TEST(OvRegEx, SettersCompileAnObjectNotYetCompiled) {
    OvRegEx byPattern;
    byPattern.patternSet(OvString());
    EXPECT_TRUE(byPattern.okGet());

    OvRegEx byFlags;
    byFlags.compileFlagsSet(0);
    EXPECT_TRUE(byFlags.okGet());
}

TEST(OvRegEx, PatternsDifferingAfterAZeroUnitAreNotTheSame) {
    OvRegEx regex(OvString::fromUnits(std::u16string_view(u"a\0b", 3)), 0);
    regex.patternSet(OvString::fromUnits(std::u16string_view(u"a\0c", 3)));
    regex.textSet(OvString::fromUnits(std::u16string_view(u"xa\0c", 4)));
    EXPECT_TRUE(regex.matchesGet());
}

TEST(OvRegEx, RangesAndTextsCountFromTheBeginningOfTheText) {
    OvRegEx regex(u"(\\d+)-(\\d+)", 0);
    regex.textSet(u"12-34 56-78");
    regex.offsetSet(3);
    ASSERT_TRUE(regex.matchesGet());
    EXPECT_EQ(regex.matchCountGet(), 3u);

    const Range whole = rangeOf(regex, 0);
    EXPECT_TRUE(whole.found);
    EXPECT_EQ(whole.start, 6u);
    EXPECT_EQ(whole.length, 5u);
    EXPECT_EQ(endsOf(regex.matchRangeGet(0)), std::make_pair(std::int64_t{6}, std::int64_t{11}));
    EXPECT_EQ(endsOf(regex.matchRangeGet(2)), std::make_pair(std::int64_t{9}, std::int64_t{11}));
    EXPECT_EQ(regex.matchGet(0), OvString(u"56-78"));
    EXPECT_EQ(regex.matchGet(1), OvString(u"56"));
    EXPECT_EQ(regex.matchGet(2), OvString(u"78"));
}

TEST(OvRegEx, SubMatchesWithoutAResult) {
    OvRegEx regex(u"(x)?(y*)b", 0);
    regex.textSet(u"ab");
    ASSERT_TRUE(regex.matchesGet());
    EXPECT_EQ(regex.matchCountGet(), 3u);
    // Absent group, empty group, index at the count.
    for (const std::uint32_t index : {1u, 2u, 3u}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(rangeOf(regex, index).found);
        EXPECT_EQ(regex.matchRangeGet(index).typeGet(), OvVariant::VAR_EMPTY);
        EXPECT_EQ(regex.matchGet(index), OvString());
    }
    EXPECT_EQ(regex.matchGet(0), OvString(u"b"));

    regex.textSet(u"zzz");
    EXPECT_FALSE(regex.matchesGet());
    EXPECT_EQ(regex.matchCountGet(), 0u);
    EXPECT_EQ(regex.matchRangeGet(0).typeGet(), OvVariant::VAR_EMPTY);
}

TEST(OvRegEx, FindingEveryMatchByMovingTheOffset) {
    OvRegEx regex(u"[0-9]+", 0);
    const OvStringArray found = allMatches(regex, u"a1 bb22 ccc333");
    const OvStringArray expected = {OvString(u"1"), OvString(u"22"), OvString(u"333")};
    EXPECT_EQ(found, expected);
    EXPECT_EQ(regex.offsetGet(), 14u);
}

TEST(OvRegEx, OffsetAtTheEndMatchesNothing) {
    OvRegEx regex(u"x*", 0);
    regex.matchFlagsSet(0);
    regex.textSet(u"abc");
    regex.offsetSet(3);
    EXPECT_FALSE(regex.matchesGet());
    regex.offsetSet(2);
    EXPECT_TRUE(regex.matchesGet());
}

TEST(OvRegEx, OffsetIsCheckedAgainstTheTextLength) {
    OvRegEx regex;
    regex.textSet(u"abc");
    regex.offsetSet(3);
    EXPECT_EQ(regex.offsetGet(), 3u);
    const OvException failure = ovThrownBy([&] { regex.offsetSet(4); });
    EXPECT_EQ(failure.messageGet(), OvString(u"Value 'Text offset'=4 is out of [0, 3] range"));
    EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
    EXPECT_EQ(regex.offsetGet(), 3u);

    regex.textSet(OvString());
    regex.offsetSet(0);
    EXPECT_EQ(ovThrownMessage([&] { regex.offsetSet(1); }),
              OvString(u"Value 'Text offset'=1 is out of [0, 0] range"));
}

TEST(OvRegEx, TextSetMovesTheOffsetToTheStart) {
    OvRegEx regex(u"a", 0);
    regex.textSet(u"aaa");
    regex.offsetSet(2);
    regex.textSet(u"aaa");
    EXPECT_EQ(regex.offsetGet(), 0u);
}

TEST(OvRegEx, NewTextOrOffsetForgetsTheLastSearch) {
    OvRegEx regex(u"(c+)", 0);
    regex.textSet(u"abccc");
    ASSERT_TRUE(regex.matchesGet());
    // The old positions would lie beyond the new, shorter text.
    regex.textSet(u"ab");
    EXPECT_EQ(regex.matchCountGet(), 0u);
    EXPECT_FALSE(rangeOf(regex, 1).found);
    EXPECT_EQ(regex.matchGet(1), OvString());

    regex.textSet(u"abccc");
    ASSERT_TRUE(regex.matchesGet());
    regex.offsetSet(1);
    EXPECT_EQ(regex.matchCountGet(), 0u);
    EXPECT_EQ(regex.matchGet(0), OvString());
}

TEST(OvRegEx, MatchFlagsApplyAtTheNextSearch) {
    OvRegEx regex(u"^b", 0);
    regex.textSet(u"ab");
    regex.offsetSet(1);
    ASSERT_TRUE(regex.matchesGet());
    regex.matchFlagsSet(OvRegExMatchFlag::DEFAULT | OvRegExMatchFlag::NOT_BOL);
    EXPECT_EQ(regex.matchCountGet(), 1u);
    EXPECT_FALSE(regex.matchesGet());
}

TEST(OvRegEx, ReplaceReturnsTheTextFromTheOffset) {
    OvRegEx regex(u"b", 0);
    regex.textSet(u"xyzabcb");
    regex.offsetSet(3);
    EXPECT_EQ(regex.replace(u"B"), OvString(u"aBcB"));
    regex.offsetSet(7);
    EXPECT_EQ(regex.replace(u"B"), OvString());
}

TEST(OvRegEx, ReplaceFlagsAreKeptForLaterReplaces) {
    OvRegEx regex(u"x*", 0);
    regex.textSet(u"abc");
    EXPECT_EQ(regex.replace(u"-"), OvString(u"abc"));
    EXPECT_EQ(regex.replace(u"-", 0), OvString(u"-a-b-c-"));
    EXPECT_EQ(regex.replaceFlagsGet(), 0u);
    EXPECT_EQ(regex.replace(u"-"), OvString(u"-a-b-c-"));
}

TEST(OvRegEx, ReplaceCompilesButKeepsTheLastSearch) {
    OvRegEx regex;
    regex.textSet(u"abc");
    EXPECT_EQ(regex.replace(u"-"), OvString(u"abc"));
    EXPECT_TRUE(regex.okGet());

    regex.patternSet(u"(b)");
    ASSERT_TRUE(regex.matchesGet());
    EXPECT_EQ(regex.replace(u"[$1]"), OvString(u"a[b]c"));
    EXPECT_EQ(regex.matchGet(1), OvString(u"b"));
}

TEST(OvRegEx, RejectedPatternNeverReadsAsCompiled) {
    OvRegEx regex(u"b", 0);
    regex.textSet(u"abc");
    ASSERT_TRUE(regex.matchesGet());

    EXPECT_THROW(regex.patternSet(u"("), std::regex_error);
    EXPECT_FALSE(regex.okGet());
    EXPECT_EQ(regex.patternGet(), OvString(u"("));
    EXPECT_EQ(regex.matchCountGet(), 0u);
    EXPECT_FALSE(rangeOf(regex, 0).found);
    // The same pair is tried again, not answered from the cache.
    EXPECT_THROW(regex.compile(u"(", 0), std::regex_error);
    EXPECT_THROW(regex.matchesGet(), std::regex_error);
    EXPECT_THROW(regex.replace(u"-"), std::regex_error);
    EXPECT_FALSE(regex.okGet());

    EXPECT_TRUE(regex.compile(u"c", 0));
    EXPECT_TRUE(regex.matchesGet());
    EXPECT_EQ(regex.matchGet(0), OvString(u"c"));
}

TEST(OvRegEx, RejectedFlagsChangeKeepTheRejectedPair) {
    OvRegEx regex;
    EXPECT_THROW(regex.compile(u"[", OvRegExCompileFlag::ICASE), std::regex_error);
    EXPECT_EQ(regex.compileFlagsGet(), OvRegExCompileFlag::ICASE);
    EXPECT_THROW(regex.compileFlagsSet(0), std::regex_error);
    EXPECT_EQ(regex.compileFlagsGet(), 0u);
    EXPECT_FALSE(regex.okGet());
}

TEST(OvRegEx, ConstructorPassesTheRejectionOn) {
    EXPECT_THROW(OvRegEx(u"a)", 0), std::regex_error);
}

} // namespace
