#include "framework/core/OvString.h"
#include "framework/core/OvLocale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

const std::locale& loc() {
    return OvLocale::defaultGet();
}

TEST(OvStringHash, KnownValues) {
    EXPECT_EQ(OvString().hashGet(), 0xCBF29CE484222325ull);
    EXPECT_EQ(OvString(u"abc").hashGet(), 0xCEC64E155111225Dull);
    EXPECT_EQ(OvString::hashed(u"abc").hashGet(), 0xCEC64E155111225Dull);
    EXPECT_FALSE(OvString::hashed(u"abc").hashStale());
    EXPECT_TRUE(OvString(u"abc").hashStale());
}

TEST(OvStringHash, ZeroUnitsCountInLengthAndHash) {
    const OvString withZero = OvString::fromUnits(std::u16string_view(u"ab\0c", 4));
    EXPECT_EQ(withZero.length(), 4u);
    EXPECT_NE(withZero.hashGet(), OvString(u"ab").hashGet());
    EXPECT_EQ(OvString::compare(withZero, OvString(u"ab"), false, loc()), 0);
    EXPECT_FALSE(withZero == OvString(u"ab"));
}

TEST(OvStringHash, ChangesMarkTheCacheStale) {
    OvString text(u"ab");
    const auto before = text.hashGet();
    text += u'c';
    EXPECT_TRUE(text.hashStale());
    EXPECT_NE(text.hashGet(), before);
    EXPECT_EQ(text.hashGet(), OvString(u"abc").hashGet());
}

// Every way a shared const text reads or fills its cached hash, from several threads at once;
// ThreadSanitizer reports an unsynchronised cache.
TEST(OvStringHash, SharedTextHashedFromSeveralThreads) {
    const std::uint64_t expected = OvString(u"shared name").hashGet();
    const OvString other = OvString::hashed(u"other name");
    const std::vector<std::function<std::uint64_t(const OvString&)>> readers = {
        [](const OvString& text) { return text.hashGet(); },
        [](const OvString& text) { return OvString(text).hashGet(); },
        [&](const OvString& text) { return text == other ? 0 : text.hashGet(); },
        [](const OvString& text) { return std::hash<OvString>{}(text); },
    };
    for (int round = 0; round < 20; ++round) {
        const OvString shared(u"shared name");
        std::vector<std::uint64_t> seen(readers.size());
        std::vector<std::thread> threads;
        for (std::size_t index = 0; index < readers.size(); ++index) {
            threads.emplace_back([&, index] { seen[index] = readers[index](shared); });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (const std::uint64_t hash : seen) {
            EXPECT_EQ(hash, expected);
        }
        EXPECT_FALSE(shared.hashStale());
    }
}

TEST(OvStringHash, ConstructionFromStandardStringStopsAtZero) {
    const std::u16string units(u"ab\0cd", 5);
    EXPECT_EQ(OvString(units).length(), 2u);
}

struct CompareCase {
    const char16_t* a;
    const char16_t* b;
    bool ignoreCase;
    int expected;
};

TEST(OvStringCompare, Table) {
    const CompareCase cases[] = {
        {u"", u"", false, 0},       {u"", u"a", false, -1},      {u"a", u"", false, 1},
        {u"a", u"b", false, -1},    {u"ab", u"a", false, 1},     {u"abc", u"ABC", true, 0},
        {u"abc", u"ABC", false, 1}, {u"\xFFFF", u"a", false, 1}, {u"abd", u"abc", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(OvString::compare(OvString(c.a), OvString(c.b), c.ignoreCase, loc()), c.expected);
        EXPECT_EQ(OvString::compare(OvString(c.a), c.b, c.ignoreCase, loc()), c.expected);
    }
}

TEST(OvStringSearch, Find) {
    const OvString text(u"abcabc");
    const std::uint32_t L = text.length();
    EXPECT_EQ(text.find(u"", L), L);
    EXPECT_EQ(text.find(u"", L + 1), ovNpos);
    EXPECT_EQ(text.find(u'a', L), ovNpos);
    EXPECT_EQ(text.find(u'c', 3), 5u);
    EXPECT_EQ(text.find(u"bc", 2), 4u);
    EXPECT_EQ(text.find(OvString(u"cab")), 2u);
    EXPECT_EQ(text.find(u"abcd"), ovNpos);
}

TEST(OvStringSearch, FindFirstOfAndRfind) {
    const OvString text(u"hello world");
    EXPECT_EQ(text.findFirstOf(u""), ovNpos);
    EXPECT_EQ(text.findFirstOf(u"ow", 0), 4u);
    EXPECT_EQ(text.findFirstOf(OvString(u"dw"), 5), 6u);
    EXPECT_EQ(text.findFirstOf(u"h", text.length()), ovNpos);
    EXPECT_EQ(text.rfind(u'o'), 7u);
    EXPECT_EQ(text.rfind(u'o', 6), 4u);
    EXPECT_EQ(text.rfind(u'h', 0), 0u);
    EXPECT_EQ(text.rfind(u'z'), ovNpos);
    EXPECT_EQ(OvString().rfind(u'a'), ovNpos);
}

TEST(OvStringSubstr, Bounds) {
    const OvString text(u"abcdef");
    EXPECT_TRUE(text.substr(6, 3).empty());
    EXPECT_THROW(text.substr(7, 1), std::out_of_range);
    EXPECT_EQ(text.substr(2), OvString(u"cdef"));
    EXPECT_EQ(text.substr(2, 2), OvString(u"cd"));
    EXPECT_TRUE(text.substr(1).hashStale());
    try {
        text.substr(7);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid string position");
    }
}

TEST(OvStringConcat, EmptyRightOperandStillMarksStale) {
    OvString left(u"abc");
    left.hashGet();
    const OvString joined = left + u"";
    EXPECT_TRUE(joined.hashStale());
    EXPECT_EQ(joined.hashGet(), left.hashGet());
}

TEST(OvStringSwap, TakesOverUnitsAndHash) {
    OvString target(u"old");
    target.hashGet();
    OvString fresh(u"new text");
    target.swap(fresh);
    EXPECT_EQ(target.hashGet(), OvString(u"new text").hashGet());
    EXPECT_EQ(fresh, OvString(u"old"));
}

TEST(OvStringCopy, SelfAssignmentKeepsText) {
    OvString text(u"same");
    const OvString& alias = text;
    text = alias;
    EXPECT_EQ(text, OvString(u"same"));
}

TEST(OvStringUpper, MapsUnitsOneByOne) {
    EXPECT_EQ(OvString::toUpper(OvString(u"abz09"), loc()), OvString(u"ABZ09"));
    const OvString sharpS(u"\u00DF");
    EXPECT_EQ(OvString::toUpper(sharpS, loc()).length(), 1u);
}

TEST(OvLocale, SharedAndGlobalOnce) {
    const std::locale& first = OvLocale::defaultGet();
    EXPECT_EQ(&first, &OvLocale::defaultGet());
    EXPECT_EQ(std::locale().name(), "C");
}

TEST(OvStringShared, BuiltOnceAcrossThreads) {
    const OvString* seen[2] = {};
    std::thread a([&] { seen[0] = &OvString::null(); });
    std::thread b([&] { seen[1] = &OvString::null(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(OvString::nullArray().empty());
    EXPECT_STREQ(OvString::internalEncodingName(), "UTF-16");
}

} // namespace
