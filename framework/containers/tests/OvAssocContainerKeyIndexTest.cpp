// The key index: which keys are one key, how entries are reached through their handles, and
// how object keys are held.

#include "framework/containers/OvAssocContainerKeyIndex.h"
#include "ContainerTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace containertest;

namespace {

constexpr std::uint32_t storedPosition = 7;

std::optional<std::uint32_t> foundAfterStoring(const OvVariant& stored, const OvVariant& sought) {
    OvAssocContainerKeyIndex index;
    index.insert(stored, storedPosition);
    return index.positionFind(sought);
}

TEST(OvAssocContainerKeyIndexIdentity, WhichKeysAreOneKey) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::uint64_t twoTo63 = std::uint64_t(1) << 63;
    const OvVariant sharedKey = NumberKey::make(3);
    struct Case {
        OvVariant a;
        OvVariant b;
        bool same;
    } cases[] = {
        {1u, 1.0, true},
        {1u, u"1", true},
        {1u, std::int64_t(1), true},
        {1.5, u"1.5", true},
        {-5, u"-5", true},
        {u"1e+20", 1e20, true},
        {-0.0, 0, true},
        {true, 1u, true},
        {false, 0, true},
        {true, u"1", true},
        {char16_t(u'A'), 65, true},
        {std::numeric_limits<std::uint64_t>::max(), u"18446744073709551615", true},
        {std::numeric_limits<std::int64_t>::min(), u"-9223372036854775808", true},
        {u"a", u"a", true},
        {u"", u"", true},
        {nan, -nan, true},
        {u"nan", u"nan", true},
        {NumberKey::make(3), NumberKey::make(3), true},
        {sharedKey, sharedKey, true},
        {OvBinBuffer(2), OvBinBuffer(2), true},
        // Neither rounding nor a text form that merely looks alike makes two keys one.
        {twoTo63, twoTo63 + 1, false},
        {std::int64_t(9007199254740993), 9007199254740992.0, false},
        {0.1234567, u"0.123457", false},
        {u"1.0", 1u, false},
        {u"01", 1u, false},
        {u" 1", 1u, false},
        {u"+1", 1u, false},
        {u"a", u"A", false},
        {u"a", OvString::fromUnits(std::u16string_view(u"a\0b", 3)), false},
        {u"", 0, false},
        {char16_t(u'A'), u"A", false},
        {u"nan", nan, false},
        {u"true", true, false},
        {NumberKey::make(3), NumberKey::make(4), false},
        {NumberKey::make(3), 3, false},
        {NumberKey::make(3), u"3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.a) + " and " + describe(c.b));
        const std::optional<std::uint32_t> expected =
            c.same ? std::optional<std::uint32_t>(storedPosition) : std::nullopt;
        EXPECT_EQ(foundAfterStoring(c.a, c.b), expected);
        EXPECT_EQ(foundAfterStoring(c.b, c.a), expected);
    }
}

// Under the variant ordering 9 < 10 and 10 < "9", yet 9 is "9": an index ordered by it loses
// track of "9" once 10 sits beside it.
TEST(OvAssocContainerKeyIndexIdentity, KeysOfMixedKindsAreFoundWhateverTheirNeighbours) {
    OvAssocContainerKeyIndex index;
    index.insert(10, 0);
    index.insert(u"9", 1);
    index.insert(u"10a", 2);
    index.insert(NumberKey::make(9), 3);
    struct Case {
        OvVariant sought;
        std::optional<std::uint32_t> position;
    } cases[] = {
        {9, 1},      {9.0, 1},   {u"9", 1},
        {10u, 0},    {u"10", 0}, {u"10a", 2},
        {u"9a", {}}, {11, {}},   {NumberKey::make(9), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.sought));
        EXPECT_EQ(index.positionFind(c.sought), c.position);
    }
}

TEST(OvAssocContainerKeyIndexEntries, HandlesReachTheirOwnEntries) {
    OvAssocContainerKeyIndex index;
    const OvVariant keys[] = {5, u"five", NumberKey::make(5)};
    OvAssocContainerKeyIndex::Entry entries[3];
    for (std::uint32_t i = 0; i < 3; ++i) {
        entries[i] = index.insert(keys[i], i);
    }
    for (std::uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(describe(keys[i]));
        OvAssocContainerKeyIndex::positionSet(entries[i], 10 + i);
        EXPECT_EQ(index.positionFind(keys[i]), 10 + i);
    }

    EXPECT_EQ(index.erase(entries[1]).typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_FALSE(index.positionFind(u"five"));
    EXPECT_EQ(index.erase(entries[0]).typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_FALSE(index.positionFind(5));
    EXPECT_EQ(index.positionFind(keys[2]), 12u);
}

// The index calls its object keys, so it keeps them alive however they were given.
TEST(OvAssocContainerKeyIndexEntries, ObjectKeysAreHeldByTheIndex) {
    const int before = NumberKey::liveCount;
    OvAssocContainerKeyIndex index;
    OvAssocContainerKeyIndex::Entry entry;
    {
        const OvVariant owner = NumberKey::make(8);
        entry = index.insert(OvVariant(owner.asObject().weakGet()), 0);
    }
    EXPECT_EQ(NumberKey::liveCount, before + 1);
    EXPECT_EQ(index.positionFind(NumberKey::make(8)), 0u);

    OvVariant released = index.erase(entry);
    EXPECT_EQ(released.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_EQ(NumberKey::liveCount, before + 1);
    released = OvVariant();
    EXPECT_EQ(NumberKey::liveCount, before);
}

} // namespace
