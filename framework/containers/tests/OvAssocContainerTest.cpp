// The container's operations: insertion order, lookups by key and by position, renaming,
// removal with renumbering, pairs, and the all-or-nothing rule of failed calls.

#include "ContainerTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace containertest;

namespace {

class AssocContainer : public ::testing::Test {
protected:
    // Items "key" -> "key value" in the order given.
    void fill(std::initializer_list<const char16_t*> keys) {
        for (const char16_t* key : keys) {
            container->newValueSet(key, OvString(key) + u" value");
        }
    }
    OvStringArray keys() const { return keyTexts(*container.get()); }
    OvStringArray values() const { return container->allValuesGet().asStringCollection(); }
    // Every key's index entry gives the key's own position.
    void expectPositionsMatch() const {
        const OvStringArray all = keys();
        for (std::uint32_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(ovTestText(all[i]));
            const OvVariant position = container->indexGet(all[i]);
            EXPECT_EQ(position.typeGet(), OvVariant::VAR_UINT64);
            EXPECT_EQ(position.asULLong(), i);
        }
    }

    ContainerPtr container = containerNew();
};

TEST_F(AssocContainer, ANewContainerHasNoItems) {
    EXPECT_TRUE(container->isEmpty());
    EXPECT_EQ(container->countGet(), 0u);
    for (const OvVariant& all : {container->allKeysGet(), container->allValuesGet()}) {
        EXPECT_EQ(all.typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
        EXPECT_EQ(all.countGet(), 0);
    }
    EXPECT_EQ(container->indexGet(u"a").typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_FALSE(container->keyExists(5));
    const OvVariant fallback(u"fallback");
    EXPECT_EQ(&container->valueGetDef(5, fallback), &fallback);
}

TEST_F(AssocContainer, ItemsKeepTheOrderOfInsertion) {
    fill({u"c", u"a", u"b"});
    EXPECT_FALSE(container->isEmpty());
    EXPECT_EQ(container->countGet(), 3u);
    EXPECT_EQ(keys(), ovTexts({u"c", u"a", u"b"}));
    EXPECT_EQ(values(), ovTexts({u"c value", u"a value", u"b value"}));
    expectPositionsMatch();
    EXPECT_EQ(container->valueGet(u"a").asString(), u"a value");
    EXPECT_EQ(container->valueGetDef(u"b", u"none").asString(), u"b value");

    const OvVariant item = container->itemGet(0u);
    EXPECT_EQ(item.typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
    EXPECT_EQ(item.asStringCollection(), ovTexts({u"c", u"c value"}));
}

TEST_F(AssocContainer, AStoredValueIsHandedOutByReferenceUntilItChanges) {
    fill({u"a"});
    const OvVariant& stored = container->valueGet(u"a");
    EXPECT_EQ(&container->valueGetDef(u"a", OvVariant()), &stored);
    container->valueSet(u"a", 42);
    EXPECT_EQ(stored.asLong(), 42);
    // Setting a value from its own stored reference keeps it.
    container->valueSet(u"a", container->valueGet(u"a"));
    container->itemSet(0u, container->valueGet(u"a"));
    EXPECT_EQ(container->valueGet(u"a").asLong(), 42);
}

TEST_F(AssocContainer, KeyChangeKeepsPositionAndValue) {
    fill({u"a", u"b", u"c"});
    container->keyChange(u"b", u"z");
    EXPECT_EQ(keys(), ovTexts({u"a", u"z", u"c"}));
    EXPECT_EQ(values(), ovTexts({u"a value", u"b value", u"c value"}));
    EXPECT_FALSE(container->keyExists(u"b"));
    expectPositionsMatch();

    // The old key is free again, the new one taken.
    container->newValueSet(u"b", u"new b");
    EXPECT_EQ(ovThrownMessage([&] { container->newValueSet(u"z", 0); }),
              u"Item with key 'z' already exists");
    expectPositionsMatch();
}

TEST_F(AssocContainer, RemovalRenumbersTheLaterItems) {
    fill({u"a", u"b", u"c", u"d", u"e"});
    container->valueDelete(u"a");
    EXPECT_EQ(keys(), ovTexts({u"b", u"c", u"d", u"e"}));
    expectPositionsMatch();
    container->itemDelete(1u);
    EXPECT_EQ(keys(), ovTexts({u"b", u"d", u"e"}));
    expectPositionsMatch();
    container->itemDelete(2u);
    EXPECT_EQ(keys(), ovTexts({u"b", u"d"}));
    container->newValueSet(u"c", 0);
    EXPECT_EQ(keys(), ovTexts({u"b", u"d", u"c"}));
    expectPositionsMatch();
    EXPECT_EQ(values(), ovTexts({u"b value", u"d value", u"0"}));
}

TEST_F(AssocContainer, ClearingStartsThePositionsAgain) {
    const std::function<void(OvAssocContainerIntf&)> clears[] = {
        [](OvAssocContainerIntf& c) { c.clear(); },
        [](OvAssocContainerIntf& c) { c.itemsClear(); },
    };
    for (const auto& clearAll : clears) {
        clearAll(*container.get());
        EXPECT_TRUE(container->isEmpty());
        fill({u"a", u"b"});
        clearAll(*container.get());
        EXPECT_TRUE(container->isEmpty());
        EXPECT_FALSE(container->keyExists(u"a"));
        fill({u"b"});
        EXPECT_EQ(container->indexGet(u"b").asULLong(), 0u);
        clearAll(*container.get());
    }
}

TEST_F(AssocContainer, IndexArgumentsAreReadAsUnsignedNumbers) {
    fill({u"a", u"b", u"c"});
    struct Case {
        OvVariant index;
        const char16_t* key;
    } cases[] = {
        {2u, u"c"}, {1.6, u"c"}, {1.4, u"b"}, {u"1", u"b"}, {true, u"b"}, {std::int64_t(0), u"a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.index));
        EXPECT_EQ(container->itemGet(c.index).itemGet(0).asString(), c.key);
    }
}

TEST_F(AssocContainer, FailedCallsLeaveTheContainerAsItWas) {
    fill({u"a", u"b", u"c"});
    using Call = std::function<void(OvAssocContainerIntf&)>;
    struct Case {
        const char* name;
        Call call;
        const char16_t* message;
    } cases[] = {
        {"newValueSet of an existing key", [](auto& c) { c.newValueSet(u"b", 0); },
         u"Item with key 'b' already exists"},
        {"keyChange onto itself", [](auto& c) { c.keyChange(u"a", u"a"); },
         u"Item with key 'a' already exists"},
        {"keyChange onto another key", [](auto& c) { c.keyChange(u"a", u"c"); },
         u"Item with key 'c' already exists"},
        {"keyChange of a missing key", [](auto& c) { c.keyChange(u"x", u"y"); },
         u"Item with key 'x' could not be found"},
        {"keyChange of an empty key", [](auto& c) { c.keyChange(OvVariant(), u"y"); },
         u"No value exists"},
        {"keyChange to an empty key", [](auto& c) { c.keyChange(u"a", OvVariant()); },
         u"Item key must not be empty"},
        {"valueGet", [](auto& c) { c.valueGet(u"x"); }, u"Item with key 'x' could not be found"},
        {"valueSet", [](auto& c) { c.valueSet(u"x", 1); }, u"Item with key 'x' could not be found"},
        {"valueDelete", [](auto& c) { c.valueDelete(7); }, u"Item with key '7' could not be found"},
        {"itemGet", [](auto& c) { c.itemGet(3u); },
         u"Associative container item index 3 out of bounds"},
        {"itemSet", [](auto& c) { c.itemSet(4, 0); },
         u"Associative container item index 4 out of bounds"},
        {"itemDelete", [](auto& c) { c.itemDelete(3u); },
         u"Associative container item index 3 out of bounds"},
        {"itemDelete of a negative index", [](auto& c) { c.itemDelete(-1); },
         u"Could not convert '-1' to unsigned integer"},
        {"itemDelete of an index beyond 32 bits", [](auto& c) { c.itemDelete(5e9); },
         u"Could not convert '5000000000' to unsigned integer"},
        {"itemAppend of one item", [](auto& c) { c.itemAppend(collection({u"x"})); },
         u"Key-value pair is expected"},
        {"itemAppend of three items",
         [](auto& c) {
             c.itemAppend(collection({u"x", 1, 2}));
         },
         u"Key-value pair is expected"},
        {"itemAppend of a number", [](auto& c) { c.itemAppend(5); },
         u"Item is not of indexed type"},
        {"itemAppend of an existing key",
         [](auto& c) {
             c.itemAppend(collection({u"a", 1}));
         },
         u"Item with key 'a' already exists"},
        {"itemAppend of an empty key",
         [](auto& c) {
             c.itemAppend(collection({OvVariant(), 1}));
         },
         u"Item key must not be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage([&] { c.call(*container.get()); }), c.message);
        EXPECT_EQ(keys(), ovTexts({u"a", u"b", u"c"}));
        EXPECT_EQ(values(), ovTexts({u"a value", u"b value", u"c value"}));
        expectPositionsMatch();
    }
}

TEST_F(AssocContainer, ItemAppendTakesAnyIndexedValueOfTwoItems) {
    fill({u"a"});
    const ContainerPtr copy = containerNew();
    copy->itemAppend(container->itemGet(0u));
    EXPECT_EQ(copy->valueGet(u"a").asString(), u"a value");

    struct Case {
        OvVariant pair;
        OvVariant key;
        OvVariant::Type keyType;
        const char16_t* value;
    } cases[] = {
        {collection({u"k1", u"v1"}), u"k1", OvVariant::VAR_STRING, u"v1"},
        {ovTexts({u"k2", u"v2"}), u"k2", OvVariant::VAR_STRING, u"v2"},
        {u"xy", char16_t(u'x'), OvVariant::VAR_CHAR, u"y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.pair));
        copy->itemAppend(c.pair);
        const OvVariant added = copy->itemGet(copy->countGet() - 1);
        EXPECT_EQ(added.itemGet(0).typeGet(), c.keyType);
        EXPECT_TRUE(added.itemGet(0) == c.key);
        EXPECT_EQ(added.itemGet(1).asString(), c.value);
    }
}

// Values released by the container run their own code; by then the container is whole.
TEST_F(AssocContainer, ReleasedValuesFindTheContainerWhole) {
    using Call = std::function<void(OvAssocContainerIntf&)>;
    struct Case {
        const char* name;
        Call release;
        std::int32_t countSeen;
    } cases[] = {
        {"valueDelete", [](auto& c) { c.valueDelete(u"w"); }, 2},
        {"itemDelete", [](auto& c) { c.itemDelete(1u); }, 2},
        {"valueSet", [](auto& c) { c.valueSet(u"w", 0); }, 3},
        {"itemSet", [](auto& c) { c.itemSet(1u, 0); }, 3},
        {"clear", [](auto& c) { c.clear(); }, 0},
        {"itemsClear", [](auto& c) { c.itemsClear(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContainerPtr watched = containerNew();
        std::int32_t seen = -1;
        watched->newValueSet(u"a", 1);
        watched->newValueSet(u"w", ContainerWatcher::make(*watched.get(), &seen));
        watched->newValueSet(u"b", 2);
        c.release(*watched.get());
        EXPECT_EQ(seen, c.countSeen);
    }
}

// Every check, the item check and the removal of all items run through the overridable
// operations.
class CheckedContainer : public OvAssocContainer {
public:
    static OvIntfPtr<CheckedContainer> make() {
        CheckedContainer* container = new CheckedContainer();
        container->onHeapSet();
        return OvIntfPtr<CheckedContainer>(container, true, false);
    }

    mutable int keyChecks = 0;
    mutable int itemChecks = 0;
    int removals = 0;

protected:
    void keyCheck(const OvVariant& key) const override {
        ++keyChecks;
        OvAssocContainer::keyCheck(key);
    }
    void itemCheck(const OvVariant&, const OvVariant& value) const override {
        ++itemChecks;
        if (value.typeGet() == OvVariant::VAR_STRING && value.asString() == u"refused") {
            OvException::Throw(u"Value refused");
        }
    }
    void itemsRemoveAll() override {
        ++removals;
        OvAssocContainer::itemsRemoveAll();
    }

private:
    CheckedContainer() : OvAssocContainer(OvBaseIntfPtr()) {}
};

TEST(OvAssocContainerChecks, EveryOperationRunsTheOverridableChecks) {
    using Call = std::function<void(OvAssocContainerIntf&)>;
    struct Case {
        const char* name;
        Call call;
        int keyChecks;
        int itemChecks;
        int removals;
    } cases[] = {
        {"newValueSet", [](auto& c) { c.newValueSet(u"n", 1); }, 1, 1, 0},
        {"itemAppend",
         [](auto& c) {
             c.itemAppend(collection({u"n", 1}));
         },
         1, 1, 0},
        {"keyChange", [](auto& c) { c.keyChange(u"a", u"n"); }, 1, 0, 0},
        {"valueGet", [](auto& c) { c.valueGet(u"a"); }, 1, 0, 0},
        {"valueGetDef", [](auto& c) { c.valueGetDef(u"x", 0); }, 1, 0, 0},
        {"indexGet", [](auto& c) { c.indexGet(u"x"); }, 1, 0, 0},
        {"keyExists", [](auto& c) { c.keyExists(u"x"); }, 1, 0, 0},
        {"valueSet", [](auto& c) { c.valueSet(u"a", u"refused"); }, 1, 0, 0},
        {"valueDelete", [](auto& c) { c.valueDelete(u"a"); }, 1, 0, 0},
        {"itemGet", [](auto& c) { c.itemGet(0u); }, 0, 0, 0},
        {"itemSet", [](auto& c) { c.itemSet(0u, u"refused"); }, 0, 0, 0},
        {"itemDelete", [](auto& c) { c.itemDelete(0u); }, 0, 0, 0},
        {"clear", [](auto& c) { c.clear(); }, 0, 0, 1},
        {"itemsClear", [](auto& c) { c.itemsClear(); }, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OvIntfPtr<CheckedContainer> container = CheckedContainer::make();
        container->newValueSet(u"a", 0);
        container->keyChecks = container->itemChecks = 0;
        c.call(*container.get());
        EXPECT_EQ(container->keyChecks, c.keyChecks);
        EXPECT_EQ(container->itemChecks, c.itemChecks);
        EXPECT_EQ(container->removals, c.removals);
    }
}

TEST(OvAssocContainerChecks, ARefusedItemIsNotAdded) {
    const OvIntfPtr<CheckedContainer> container = CheckedContainer::make();
    EXPECT_EQ(ovThrownMessage([&] { container->newValueSet(u"a", u"refused"); }), u"Value refused");
    EXPECT_TRUE(container->isEmpty());
    EXPECT_FALSE(container->keyExists(u"a"));
}

} // namespace
