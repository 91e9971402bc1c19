// Keys: which values may be keys, which keys are one key, object keys ordered by their own
// "compare", and an index that stays sound whatever the keys.

#include "ContainerTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace containertest;

namespace {

TEST(OvAssocContainerKeys, NumbersTextsAndComparableObjectsAreKeys) {
    const OvVariant keys[] = {
        true,
        static_cast<unsigned char>(200),
        char16_t(u'k'),
        7u,
        -7,
        std::uint64_t(1) << 63,
        std::int64_t(-1) << 40,
        2.5,
        std::numeric_limits<double>::infinity(),
        u"text",
        u"",
        NumberKey::make(1),
        ScriptKey::make(2, true),
    };
    const ContainerPtr container = containerNew();
    std::int32_t position = 0;
    for (const OvVariant& key : keys) {
        SCOPED_TRACE(describe(key));
        container->newValueSet(key, position);
        EXPECT_TRUE(container->keyExists(key));
        EXPECT_EQ(container->valueGet(key).asLong(), position);
        EXPECT_EQ(container->indexGet(key).asLong(), position);
        ++position;
    }
    EXPECT_EQ(container->countGet(), std::size(keys));
}

TEST(OvAssocContainerKeys, EveryKeyOperationRefusesAnInvalidKey) {
    const OvVariant weakNull(OvBaseIntfPtr(nullptr, false, false));
    struct Key {
        OvVariant key;
        const char16_t* message;
    } keys[] = {
        {OvVariant(), u"Item key must not be empty"},
        {OvVariant::nullObjectGet(), u"Item key must not be empty"},
        {weakNull, u"Item key must not be empty"},
        {std::numeric_limits<double>::quiet_NaN(), u"Item key must not be NaN"},
        {OvBinBuffer(1), u"Key must be either numeric, string, or existing object"},
        {ovTexts({u"a"}), u"Key must be either numeric, string, or existing object"},
        {collection({1}), u"Key must be either numeric, string, or existing object"},
        {static_cast<void*>(nullptr), u"Key must be either numeric, string, or existing object"},
        {UncomparableKey::make(), u"Key object must implement 'compare|1' service"},
        {PlainObject::make(), u"Key object must implement 'compare|1' service"},
        {ScriptKey::make(3, false), u"Key object must be root"},
    };
    using Call = std::function<void(OvAssocContainerIntf&, const OvVariant&)>;
    struct Operation {
        const char* name;
        Call call;
    } operations[] = {
        {"newValueSet", [](auto& c, const OvVariant& k) { c.newValueSet(k, 1); }},
        {"itemAppend",
         [](auto& c, const OvVariant& k) {
             c.itemAppend(collection({k, 1}));
         }},
        {"keyChange", [](auto& c, const OvVariant& k) { c.keyChange(u"a", k); }},
        {"valueGet", [](auto& c, const OvVariant& k) { c.valueGet(k); }},
        {"valueGetDef", [](auto& c, const OvVariant& k) { c.valueGetDef(k, 0); }},
        {"indexGet", [](auto& c, const OvVariant& k) { c.indexGet(k); }},
        {"keyExists", [](auto& c, const OvVariant& k) { c.keyExists(k); }},
        {"valueSet", [](auto& c, const OvVariant& k) { c.valueSet(k, 1); }},
        {"valueDelete", [](auto& c, const OvVariant& k) { c.valueDelete(k); }},
    };
    const ContainerPtr container = containerNew();
    container->newValueSet(u"a", 0);
    for (const Key& k : keys) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(describe(k.key) + " in " + operation.name);
            EXPECT_EQ(ovThrownMessage([&] { operation.call(*container.get(), k.key); }), k.message);
            EXPECT_EQ(keyTexts(*container.get()), ovTexts({u"a"}));
        }
    }
}

// One key is one key whatever the type it is given in; a text that spells a number is that
// number, and letter case counts.
TEST(OvAssocContainerKeys, AKeyGivenInAnotherTypeIsTheSameKey) {
    const ContainerPtr container = containerNew();
    container->newValueSet(1u, u"v");
    container->newValueSet(u"a", u"small a");
    container->newValueSet(u"A", u"capital A");
    const OvVariant sameKeys[] = {1.0, u"1", true, std::int64_t(1), char16_t(1)};
    for (const OvVariant& key : sameKeys) {
        SCOPED_TRACE(describe(key));
        EXPECT_EQ(ovThrownMessage([&] { container->newValueSet(key, u"w"); }),
                  u"Item with key '" + key.asString() + u"' already exists");
        EXPECT_EQ(container->valueGet(key).asString(), u"v");
        EXPECT_EQ(container->indexGet(key).asULLong(), 0u);
    }
    EXPECT_EQ(container->valueGet(u"A").asString(), u"capital A");
    EXPECT_EQ(container->countGet(), 3u);
}

// With the variant ordering alone, 9 would be a new key once 10 and "9" sit in the index, and
// the outcome would hang on the order of insertion. Every order gives one answer here.
TEST(OvAssocContainerKeys, MixedKindsGiveTheSameAnswersInEveryOrder) {
    const OvVariant spellings[] = {10, u"9", u"10a", 2.5, u"b"};
    std::vector<std::size_t> order = {0, 1, 2, 3, 4};
    do {
        const ContainerPtr container = containerNew();
        std::string trace;
        for (std::size_t i : order) {
            container->newValueSet(spellings[i], static_cast<std::int32_t>(i));
            trace += describe(spellings[i]) + "; ";
        }
        SCOPED_TRACE(trace);
        struct Case {
            OvVariant key;
            std::int32_t value;
        } cases[] = {{9, 1}, {u"10", 0}, {10.0, 0}, {u"2.5", 3}, {u"10a", 2}, {u"b", 4}};
        for (const Case& c : cases) {
            EXPECT_EQ(container->valueGet(c.key).asLong(), c.value);
            EXPECT_EQ(ovThrownMessage([&] { container->newValueSet(c.key, 0); }),
                      u"Item with key '" + c.key.asString() + u"' already exists");
        }
        EXPECT_FALSE(container->keyExists(u"9a"));
        EXPECT_FALSE(container->keyExists(11));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(OvAssocContainerKeys, ObjectKeysAreOrderedByTheirCompare) {
    const ContainerPtr container = containerNew();
    container->newValueSet(NumberKey::make(5), u"five");
    container->newValueSet(ScriptKey::make(6, true), u"six");
    EXPECT_EQ(container->valueGet(NumberKey::make(5)).asString(), u"five");
    EXPECT_EQ(container->valueGet(ScriptKey::make(6, true)).asString(), u"six");
    EXPECT_FALSE(container->keyExists(NumberKey::make(7)));
    EXPECT_EQ(ovThrownMessage([&] { container->newValueSet(NumberKey::make(5), 0); }),
              u"Item with key '5' already exists");
    container->keyChange(NumberKey::make(5), NumberKey::make(7));
    EXPECT_EQ(container->indexGet(NumberKey::make(7)).asULLong(), 0u);
    // Objects are keys of their own kind: the number 7 is another key.
    EXPECT_FALSE(container->keyExists(7));
    container->newValueSet(7, u"number seven");
    EXPECT_EQ(container->countGet(), 3u);
}

// A key given through a weak reference stays alive as long as its item.
TEST(OvAssocContainerKeys, AnObjectKeyLivesAsLongAsItsItem) {
    const int before = NumberKey::liveCount;
    const ContainerPtr container = containerNew();
    {
        const OvVariant owner = NumberKey::make(4);
        container->newValueSet(OvVariant(owner.asObject().weakGet()), u"four");
    }
    EXPECT_EQ(NumberKey::liveCount, before + 1);
    EXPECT_EQ(container->valueGet(NumberKey::make(4)).asString(), u"four");
    EXPECT_EQ(container->allKeysGet().itemGet(0).asString(), u"4");
    container->itemDelete(0u);
    EXPECT_EQ(NumberKey::liveCount, before);
}

// Keys whose "compare" answers at random are told apart only as it says, but they cannot
// disturb the other keys, and positions stay right.
TEST(OvAssocContainerKeys, AKeyWithoutAnOrderCannotCorruptTheIndex) {
    const ContainerPtr container = containerNew();
    std::vector<OvVariant> chaotic;
    for (std::int32_t i = 0; i < 12; ++i) {
        container->newValueSet(i, i);
        const OvVariant key = ChaoticKey::make();
        chaotic.push_back(key);
        try {
            container->newValueSet(key, -1);
        } catch (const OvException&) {
            // Refused when its compare happened to call it an existing key.
        }
    }
    for (const OvVariant& key : chaotic) {
        try {
            container->valueDelete(key);
        } catch (const OvException&) {
            // Not found when its compare happened to deny every key.
        }
    }
    for (std::uint32_t i = 0; i < container->countGet();) {
        const OvVariant item = container->itemGet(i);
        if (item.itemGet(0).typeGet() == OvVariant::VAR_OBJECT) {
            container->itemDelete(i);
        } else {
            ++i;
        }
    }
    EXPECT_EQ(container->countGet(), 12u);
    for (std::int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(container->indexGet(i).asLong(), i);
        EXPECT_EQ(container->itemGet(i).itemGet(0).asLong(), i);
    }
}

} // namespace
