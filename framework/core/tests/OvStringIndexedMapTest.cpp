// The indexed map: insertion order and renumbering, names matched exactly (also on equal
// hashes), its messages, index checks, copies, byte-string lookups and sharing between threads.

#include "framework/core/OvStringIndexedMap.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace {

// Two different names with one 64-bit FNV-1a hash: the first ten units of each leave hash
// states that differ only in their low byte, which the low byte of the last unit cancels.
const OvString collidingAscii(u"Edca2uHNrAA");
const OvString collidingOther(u"n69eS1C3MC\u00B0");

class IndexedMap : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char16_t* name : {u"a", u"b", u"c"}) {
            abc.itemAddOrValueSet(name, OvVariant(name), true);
        }
    }

    OvStringIndexedMap abc{u"Letters"};
};

TEST_F(IndexedMap, KeepsInsertionOrder) {
    EXPECT_FALSE(abc.isEmpty());
    EXPECT_EQ(abc.countGet(), 3u);
    EXPECT_EQ(abc.namesGet(), ovTexts({u"a", u"b", u"c"}));
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(abc.itemFind(abc.nameGet(i)), i);
        EXPECT_EQ(abc.valueGet(i).asString(), abc.nameGet(i));
    }
    EXPECT_EQ(abc.itemAddOrValueSet(u"d", 4, true), 3u);
    EXPECT_TRUE(OvStringIndexedMap(u"x").isEmpty());
}

TEST_F(IndexedMap, DeletingMovesLaterItemsDown) {
    abc.itemDelete(0u);
    EXPECT_EQ(abc.countGet(), 2u);
    EXPECT_EQ(abc.itemFind(u"a"), OvStringIndexedMap::npos);
    EXPECT_EQ(abc.itemFind(u"b"), 0u);
    EXPECT_EQ(abc.itemFind(u"c"), 1u);
    EXPECT_EQ(abc.nameGet(1), u"c");
    EXPECT_EQ(abc.valueGet(u"c").asString(), u"c");

    abc.itemDelete(u"b", true);
    EXPECT_EQ(abc.namesGet(), ovTexts({u"c"}));
    EXPECT_EQ(abc.itemFind(u"c"), 0u);
    EXPECT_EQ(abc.itemAddOrValueSet(u"a", 1, true), 1u);
}

TEST_F(IndexedMap, AddOrValueSetReplacesInPlaceUnlessTold) {
    EXPECT_EQ(abc.itemAddOrValueSet(u"b", 42, false), 1u);
    EXPECT_EQ(abc.countGet(), 3u);
    EXPECT_EQ(abc.valueGet(u"b").asLong(), 42);
    EXPECT_EQ(abc.namesGet(), ovTexts({u"a", u"b", u"c"}));

    const OvException failure = ovThrownBy([&] { abc.itemAddOrValueSet(u"b", 7, true); });
    EXPECT_EQ(failure.messageGet(), u"Item 'b' already exists in 'Letters'");
    EXPECT_EQ(failure.codeGet(), 0u);
    EXPECT_EQ(failure.severityGet(), 1u);
    EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
    EXPECT_EQ(abc.valueGet(u"b").asLong(), 42);
    EXPECT_EQ(abc.countGet(), 3u);

    abc.valueSet(u"c", 3);
    EXPECT_EQ(abc.valueGet(2).asLong(), 3);
}

TEST(IndexedMapMessages, NameTheItemAndTheMapWhenItHasAName) {
    struct Case {
        const char16_t* mapName;
        const char16_t* exists;
        const char16_t* missing;
    } cases[] = {
        {u"Letters", u"Item 'a' already exists in 'Letters'",
         u"Item 'z' does not exist in 'Letters'"},
        {u"", u"Item 'a' already exists", u"Item 'z' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.mapName));
        OvStringIndexedMap map{c.mapName};
        map.itemAddOrValueSet(u"a", 1, true);
        EXPECT_EQ(ovThrownMessage([&] { map.itemAddOrValueSet(u"a", 2, true); }), c.exists);
        const std::function<void()> missingCalls[] = {
            [&] { map.valueGet(u"z"); },
            [&] { map.valueSet(u"z", 1); },
            [&] { map.itemDelete(u"z", true); },
        };
        for (const auto& call : missingCalls) {
            const OvException failure = ovThrownBy(call);
            EXPECT_EQ(failure.messageGet(), c.missing);
            EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
        }
        map.itemDelete(u"z", false);
        EXPECT_FALSE(map.itemExists(u"z"));
        EXPECT_EQ(map.itemFind(u"z"), OvStringIndexedMap::npos);
        EXPECT_EQ(map.countGet(), 1u);
        EXPECT_EQ(map.valueGet(u"a").asLong(), 1);
    }
}

TEST(IndexedMapNames, EmptyNamesAreReachedByIndexOnly) {
    OvStringIndexedMap map{u"m"};
    map.itemAddOrValueSet(u"x", 0, true);
    EXPECT_EQ(map.itemAddOrValueSet(OvString(), 1, true), 1u);
    EXPECT_EQ(map.itemAddOrValueSet(OvString(), 2, true), 2u);
    EXPECT_EQ(map.countGet(), 3u);
    EXPECT_EQ(map.valueGet(2).asLong(), 2);
    EXPECT_EQ(map.nameGet(1), OvString());
    EXPECT_EQ(map.namesGet(), ovTexts({u"x"}));
    EXPECT_EQ(map.itemFind(OvString()), OvStringIndexedMap::npos);
    EXPECT_EQ(ovThrownMessage([&] { map.valueGet(OvString()); }), u"Item '' does not exist in 'm'");
    map.itemDelete(OvString(), false);
    EXPECT_EQ(map.countGet(), 3u);
}

TEST(IndexedMapNames, LetterCaseMakesDifferentNames) {
    OvStringIndexedMap map{u"m"};
    map.itemAddOrValueSet(u"Name", 1, true);
    EXPECT_EQ(map.itemAddOrValueSet(u"name", 2, true), 1u);
    EXPECT_EQ(map.valueGet(u"Name").asLong(), 1);
    EXPECT_EQ(map.valueGet(u"name").asLong(), 2);
    EXPECT_FALSE(map.itemExists(u"NAME"));
}

TEST(IndexedMapNames, EqualHashesOfDifferentNamesAreTwoItems) {
    ASSERT_EQ(collidingAscii.hashGet(), collidingOther.hashGet());
    OvStringIndexedMap map{u"m"};
    map.itemAddOrValueSet(collidingAscii, 1, true);
    EXPECT_FALSE(map.itemExists(collidingOther));
    EXPECT_EQ(map.itemAddOrValueSet(collidingOther, 2, true), 1u);
    EXPECT_EQ(map.valueGet(collidingAscii).asLong(), 1);
    EXPECT_EQ(map.valueGet(collidingOther).asLong(), 2);
    EXPECT_EQ(map.itemFind("Edca2uHNrAA", 0), 0u);
    EXPECT_EQ(map.namesGet(), (OvStringArray{collidingAscii, collidingOther}));

    map.itemDelete(collidingAscii, true);
    EXPECT_FALSE(map.itemExists(collidingAscii));
    EXPECT_EQ(map.itemFind(collidingOther), 0u);
    EXPECT_EQ(map.itemFind("Edca2uHNrAA", 0), OvStringIndexedMap::npos);
}

TEST_F(IndexedMap, IndexesFromTheCountOnAreRefused) {
    OvStringIndexedMap empty{u"e"};
    struct Case {
        OvStringIndexedMap* map;
        std::uint32_t index;
        const char16_t* message;
    } cases[] = {
        {&abc, 3, u"Value 3 is out of [0, 2] range"},
        {&abc, ovNpos, u"Value 4294967295 is out of [0, 2] range"},
        // No index is valid in an empty map.
        {&empty, 0, u"Value 0 is out of [1, 0] range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const std::function<void()> calls[] = {
            [&] { c.map->nameGet(c.index); },
            [&] { c.map->valueGet(c.index); },
            [&] { c.map->itemDelete(c.index); },
        };
        for (const auto& call : calls) {
            const OvException failure = ovThrownBy(call);
            EXPECT_EQ(failure.messageGet(), c.message);
            EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
        }
    }
    EXPECT_EQ(abc.countGet(), 3u);
}

TEST_F(IndexedMap, ClearKeepsTheMapName) {
    abc.clear();
    EXPECT_TRUE(abc.isEmpty());
    EXPECT_TRUE(abc.namesGet().empty());
    EXPECT_FALSE(abc.itemExists(u"a"));
    EXPECT_EQ(abc.itemAddOrValueSet(u"c", 1, true), 0u);
    EXPECT_EQ(abc.mapNameGet(), u"Letters");
    EXPECT_EQ(ovThrownMessage([&] { abc.valueGet(u"a"); }),
              u"Item 'a' does not exist in 'Letters'");
}

TEST_F(IndexedMap, CopyTakesItemsAndKeepsItsOwnName) {
    abc.itemAddOrValueSet(OvString(), u"unnamed", true);
    abc.itemDelete(0u);
    OvStringIndexedMap copy{u"Copy"};
    copy.itemAddOrValueSet(u"old", 0, true);
    copy = abc;

    EXPECT_EQ(copy.mapNameGet(), u"Copy");
    EXPECT_EQ(copy.countGet(), 3u);
    EXPECT_EQ(copy.namesGet(), ovTexts({u"b", u"c"}));
    EXPECT_EQ(copy.nameGet(2), OvString());
    EXPECT_EQ(copy.valueGet(2).asString(), u"unnamed");
    EXPECT_EQ(copy.itemFind(u"c"), 1u);
    EXPECT_FALSE(copy.itemExists(u"old"));

    // The two maps share nothing afterwards.
    abc.valueSet(u"b", 5);
    copy.itemDelete(u"c", true);
    EXPECT_EQ(copy.valueGet(u"b").asString(), u"b");
    EXPECT_EQ(abc.itemFind(u"c"), 1u);
    EXPECT_EQ(ovThrownMessage([&] { copy.valueGet(u"z"); }), u"Item 'z' does not exist in 'Copy'");
}

TEST_F(IndexedMap, CopyOntoItselfChangesNothing) {
    const OvStringIndexedMap& same = abc;
    abc = same;
    EXPECT_EQ(abc.namesGet(), ovTexts({u"a", u"b", u"c"}));
    EXPECT_EQ(abc.valueGet(u"c").asString(), u"c");
}

TEST(IndexedMapBytes, FindsTheWidenedName) {
    OvStringIndexedMap map{u"m"};
    map.itemAddOrValueSet(u"UTF-8", 0, true);
    map.itemAddOrValueSet(u"UTF-16LE", 1, true);
    map.itemAddOrValueSet(OvString::fromNarrow("caf\xE9"), 2, true);
    struct Case {
        const char* bytes;
        std::uint32_t length;
        std::uint32_t found;
    } cases[] = {
        {"UTF-8", 0, 0},           // 0: the whole text
        {"UTF-8//TRANSLIT", 5, 0}, // only the part before "//"
        {"UTF-8//TRANSLIT", 0, OvStringIndexedMap::npos},
        {"UTF-16LE", 99, 1}, // a length past the text stops at its end
        {"UTF-16LE", 6, OvStringIndexedMap::npos},
        {"utf-8", 0, OvStringIndexedMap::npos},
        {"caf\xE9", 0, 2}, // high bytes widen as fromNarrow widens them
        {"", 0, OvStringIndexedMap::npos},
        {nullptr, 3, OvStringIndexedMap::npos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes == nullptr ? "(null)" : c.bytes);
        EXPECT_EQ(map.itemFind(c.bytes, c.length), c.found);
    }
}

TEST(IndexedMapThreads, ReadsAreCopiesThatOutliveChanges) {
    OvStringIndexedMap map{u"m"};
    map.itemAddOrValueSet(u"k", OvString(u"initial value long enough for the heap"), true);
    // Text and number by turns, so that each replacement frees the text before it.
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            map.valueSet(u"k", i % 2 == 0
                                   ? OvVariant(i)
                                   : OvVariant(u"a text long enough to be kept on the heap"));
        }
    });
    for (int i = 0; i < 2000; ++i) {
        // Held by reference on purpose: a read that handed out the stored value itself would
        // dangle here as soon as the writer replaces it.
        const OvVariant& byName = map.valueGet(u"k");
        const OvVariant& byIndex = map.valueGet(0u);
        std::this_thread::yield();
        EXPECT_FALSE(byName.asString().empty());
        EXPECT_FALSE(byIndex.asString().empty());
    }
    writer.join();
    EXPECT_EQ(map.valueGet(u"k").typeGet(), OvVariant::VAR_STRING);
}

TEST(IndexedMapThreads, TwoMapsCopiedIntoEachOtherAtOnce) {
    OvStringIndexedMap left{u"left"};
    OvStringIndexedMap right{u"right"};
    left.itemAddOrValueSet(u"x", 1, true);
    right.itemAddOrValueSet(u"x", 1, true);
    std::thread other([&] {
        for (int i = 0; i < 500; ++i) {
            right = left;
        }
    });
    for (int i = 0; i < 500; ++i) {
        left = right;
    }
    other.join();
    EXPECT_EQ(left.namesGet(), ovTexts({u"x"}));
    EXPECT_EQ(right.namesGet(), ovTexts({u"x"}));
}

} // namespace
