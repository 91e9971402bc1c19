// The ECMAScript engine: flag conversion, searching and replacing from an offset, the kept
// outcome of the last search, and a rejected pattern.

#include "framework/core/OvRegExEccImpl.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/OvRegExMatchFlag.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

namespace {

using OvReflection::OvRegExCompileFlag;
using OvReflection::OvRegExMatchFlag;

constexpr std::uint32_t defaultMatch = OvRegExMatchFlag::DEFAULT;

struct Range {
    bool found;
    std::uint32_t start;
    std::uint32_t length;
};

Range rangeOf(const OvEccRegExImpl& engine, std::uint32_t index) {
    Range range{false, 0xDEADu, 0xDEADu};
    range.found = engine.matchRangeGet(range.start, range.length, index);
    return range;
}

OvEccRegExImpl compiled(const char16_t* pattern, std::uint32_t flags = 0) {
    OvEccRegExImpl engine;
    engine.compile(pattern, flags);
    return engine;
}

TEST(OvEccRegExImpl, NothingCompiledFindsNothing) {
    OvEccRegExImpl engine;
    EXPECT_FALSE(engine.okGet());
    EXPECT_FALSE(engine.match(u"abc", 0, 0));
    EXPECT_EQ(engine.matchCountGet(), 0u);
    EXPECT_EQ(engine.replace(u"abc", 1, u"-", 0), OvString(u"bc"));
}

TEST(OvEccRegExImpl, SearchFromOffsetCountsFromTheOffset) {
    OvEccRegExImpl engine = compiled(u"^abc");
    EXPECT_TRUE(engine.okGet());
    ASSERT_TRUE(engine.match(u"xyzabc", 3, defaultMatch));
    const Range whole = rangeOf(engine, 0);
    EXPECT_TRUE(whole.found);
    EXPECT_EQ(whole.start, 0u);
    EXPECT_EQ(whole.length, 3u);
    // Not the beginning of a line: '^' no longer matches at the search start.
    EXPECT_FALSE(engine.match(u"xyzabc", 3, defaultMatch | OvRegExMatchFlag::NOT_BOL));
    EXPECT_EQ(engine.matchCountGet(), 0u);
}

TEST(OvEccRegExImpl, NotEolKeepsDollarFromTheEnd) {
    OvEccRegExImpl engine = compiled(u"c$");
    EXPECT_TRUE(engine.match(u"abc", 0, defaultMatch));
    EXPECT_FALSE(engine.match(u"abc", 0, defaultMatch | OvRegExMatchFlag::NOT_EOL));
}

TEST(OvEccRegExImpl, WordBoundaryAtTheOffsetIsTheTextStart) {
    OvEccRegExImpl engine = compiled(u"\\bcd");
    EXPECT_FALSE(engine.match(u"abcd", 0, defaultMatch));
    EXPECT_TRUE(engine.match(u"abcd", 2, defaultMatch));
}

TEST(OvEccRegExImpl, OffsetAtOrPastTheEndSearchesNothing) {
    OvEccRegExImpl engine = compiled(u"x*");
    for (const std::uint32_t offset : {3u, 4u}) {
        EXPECT_FALSE(engine.match(u"abc", offset, 0)) << offset;
        EXPECT_EQ(engine.replace(u"abc", offset, u"-", 0), OvString()) << offset;
    }
    EXPECT_FALSE(engine.match(OvString(), 0, 0));
    EXPECT_EQ(engine.replace(OvString(), 0, u"-", 0), OvString());
}

TEST(OvEccRegExImpl, NotNullRefusesEmptyMatches) {
    EXPECT_FALSE(compiled(u"").match(u"abc", 0, defaultMatch));

    OvEccRegExImpl star = compiled(u"a*");
    ASSERT_TRUE(star.match(u"baa", 0, defaultMatch));
    const Range found = rangeOf(star, 0);
    EXPECT_EQ(found.start, 1u);
    EXPECT_EQ(found.length, 2u);

    // Without it the empty pattern matches at the search start, with an empty entry 0.
    OvEccRegExImpl empty = compiled(u"");
    ASSERT_TRUE(empty.match(u"abc", 1, 0));
    EXPECT_EQ(empty.matchCountGet(), 1u);
    const Range nothing = rangeOf(empty, 0);
    EXPECT_FALSE(nothing.found);
    EXPECT_EQ(nothing.length, 0u);
}

TEST(OvEccRegExImpl, SubMatchesThatAreAbsentOrEmpty) {
    OvEccRegExImpl optional = compiled(u"(x)?b");
    ASSERT_TRUE(optional.match(u"ab", 0, defaultMatch));
    EXPECT_EQ(optional.matchCountGet(), 2u);
    const Range absent = rangeOf(optional, 1);
    EXPECT_FALSE(absent.found);
    EXPECT_EQ(absent.length, 0u);
    // An absent group stands at the end of the searched range.
    EXPECT_EQ(absent.start, 2u);

    const Range beyond = rangeOf(optional, 2);
    EXPECT_FALSE(beyond.found);
    EXPECT_EQ(beyond.start, 0xDEADu);
    EXPECT_EQ(beyond.length, 0xDEADu);
}

TEST(OvEccRegExImpl, CompileFlags) {
    OvEccRegExImpl nosub = compiled(u"(a)(b)", OvRegExCompileFlag::NOSUB);
    ASSERT_TRUE(nosub.match(u"ab", 0, defaultMatch));
    EXPECT_EQ(nosub.matchCountGet(), 1u);
    EXPECT_FALSE(rangeOf(nosub, 1).found);

    EXPECT_TRUE(compiled(u"ABC", OvRegExCompileFlag::ICASE).match(u"abc", 0, defaultMatch));
    EXPECT_FALSE(compiled(u"ABC").match(u"abc", 0, defaultMatch));

    // Accepted and without effect.
    const std::uint32_t inert = OvRegExCompileFlag::SINGLE_LINE |
                                OvRegExCompileFlag::MATCH_AT_START | OvRegExCompileFlag::UNGREEDY |
                                OvRegExCompileFlag::IGNORE_WHITESPACE |
                                OvRegExCompileFlag::OPTIMIZE;
    OvEccRegExImpl greedy = compiled(u"a.+b", inert);
    ASSERT_TRUE(greedy.match(u"zaxbxb", 0, defaultMatch));
    EXPECT_EQ(rangeOf(greedy, 0).start, 1u);
    EXPECT_EQ(rangeOf(greedy, 0).length, 5u);
    EXPECT_FALSE(compiled(u"a b", inert).match(u"ab", 0, defaultMatch));
}

TEST(OvEccRegExImpl, RecompileForgetsTheLastSearch) {
    OvEccRegExImpl engine = compiled(u"b");
    ASSERT_TRUE(engine.match(u"abc", 0, defaultMatch));
    engine.compile(u"c", 0);
    EXPECT_EQ(engine.matchCountGet(), 0u);
    EXPECT_FALSE(rangeOf(engine, 0).found);

    ASSERT_TRUE(engine.match(u"abc", 0, defaultMatch));
    engine.matchForget();
    EXPECT_EQ(engine.matchCountGet(), 0u);
}

TEST(OvEccRegExImpl, ReplaceCoversTheRangeFromTheOffset) {
    EXPECT_EQ(compiled(u"b").replace(u"xyzabc", 3, u"B", defaultMatch), OvString(u"aBc"));
    EXPECT_EQ(compiled(u"x*").replace(u"abc", 0, u"-", defaultMatch), OvString(u"abc"));
    EXPECT_EQ(compiled(u"x*").replace(u"abc", 0, u"-", 0), OvString(u"-a-b-c-"));
    EXPECT_EQ(compiled(u"^a").replace(u"aaa", 1, u"-", defaultMatch), OvString(u"-a"));
    EXPECT_EQ(compiled(u"^a").replace(u"aaa", 1, u"-", defaultMatch | OvRegExMatchFlag::NOT_BOL),
              OvString(u"aa"));
}

TEST(OvEccRegExImpl, ReplaceLeavesTheLastSearchAlone) {
    OvEccRegExImpl engine = compiled(u"(b)");
    ASSERT_TRUE(engine.match(u"abc", 0, defaultMatch));
    engine.replace(u"bbb", 0, u"x", defaultMatch);
    EXPECT_EQ(engine.matchCountGet(), 2u);
    EXPECT_EQ(rangeOf(engine, 1).start, 1u);
}

TEST(OvEccRegExImpl, FormatsOfTheReplacement) {
    struct Case {
        const char16_t* format;
        const char16_t* expected;
    } cases[] = {
        {u"[$&]", u"x[ab]y"},
        {u"<$1>", u"x<a>y"},
        {u"$$", u"x$y"},
        {u"$2$1", u"xbay"},
    };
    OvEccRegExImpl engine = compiled(u"(a)(b)");
    for (const Case& c : cases) {
        EXPECT_EQ(engine.replace(u"xaby", 0, c.format, defaultMatch), OvString(c.expected))
            << ovTestText(c.format);
    }
}

TEST(OvEccRegExImpl, RejectedPatternRaisesTheStandardErrorAndLeavesNothingCompiled) {
    OvEccRegExImpl engine = compiled(u"b");
    ASSERT_TRUE(engine.match(u"abc", 0, defaultMatch));
    try {
        engine.compile(u"(", 0);
        ADD_FAILURE() << "no regex_error";
    } catch (const std::regex_error& error) {
        EXPECT_EQ(error.code(), std::regex_constants::error_paren);
    }
    EXPECT_FALSE(engine.okGet());
    EXPECT_EQ(engine.matchCountGet(), 0u);
    EXPECT_FALSE(engine.match(u"abc", 0, defaultMatch));
    EXPECT_EQ(engine.replace(u"abc", 1, u"-", defaultMatch), OvString(u"bc"));

    for (const char16_t* pattern : {u"[a", u"a{2,1}", u"*a", u"\\"}) {
        EXPECT_THROW(engine.compile(pattern, 0), std::regex_error) << ovTestText(pattern);
    }
}

TEST(OvEccRegExImpl, UnitsOutsideTheBasicPlaneCountTwice) {
    // U+1F600 is two UTF-16 units.
    const OvString text = OvString::fromUnits(u"a\U0001F600b");
    ASSERT_EQ(text.length(), 4u);
    OvEccRegExImpl engine = compiled(u"a(.)");
    ASSERT_TRUE(engine.match(text, 0, defaultMatch));
    EXPECT_EQ(rangeOf(engine, 0).length, 2u);
    EXPECT_EQ(rangeOf(engine, 1).start, 1u);
    EXPECT_EQ(rangeOf(engine, 1).length, 1u);

    OvEccRegExImpl tail = compiled(u"b");
    ASSERT_TRUE(tail.match(text, 0, defaultMatch));
    EXPECT_EQ(rangeOf(tail, 0).start, 3u);
    EXPECT_EQ(compiled(u"..").replace(text, 1, u"<$&>", defaultMatch),
              OvString::fromUnits(u"<\U0001F600>b"));
}

TEST(OvEccRegExImpl, ZeroUnitsArePartOfPatternAndText) {
    const OvString text = OvString::fromUnits(std::u16string_view(u"a\0b", 3));
    OvEccRegExImpl engine;
    engine.compile(OvString::fromUnits(std::u16string_view(u"\0b", 2)), 0);
    ASSERT_TRUE(engine.match(text, 0, defaultMatch));
    EXPECT_EQ(rangeOf(engine, 0).start, 1u);
    EXPECT_EQ(rangeOf(engine, 0).length, 2u);
}

} // namespace
