// The block tree's rules: names, nesting, object type names, types, payloads, versions,
// indexes, child lookup and the deep copy.

#include "framework/streams/OvStreamBlock.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Block = OvStreamBlock;

OvString failureOf(const std::function<void()>& call) {
    return ovThrownMessage(call);
}

std::unique_ptr<Block> rootMake() {
    return std::make_unique<Block>(nullptr, Block::CONTEXT, u"ROOT");
}

struct ConstructionCase {
    const char* label;
    std::int32_t parentId; // NONE: no parent
    std::int32_t id;
    const char16_t* name;
    const char16_t* failure; // null: accepted
};

// A parent block of the id under a root, so that every id can stand as a parent.
Block* parentMake(Block& root, std::int32_t id) {
    switch (id) {
    case Block::CONTEXT:
        return &root;
    case Block::FIELD:
        return root.childAdd(u"o", Block::OBJECT)
            ->childAdd(OvString(), Block::FIELDS)
            ->childAdd(u"f", Block::FIELD);
    case Block::ITEMS:
        return root.childAdd(u"v", Block::VALUE)->childAdd(OvString(), Block::ITEMS);
    case Block::VALUE:
        return root.childAdd(u"v", Block::VALUE);
    default:
        return root.childAdd(u"o", Block::OBJECT);
    }
}

TEST(OvStreamBlockTest, NameAndNestingRules) {
    const ConstructionCase cases[] = {
        {"root unnamed", Block::NONE, Block::CONTEXT, u"", nullptr},
        {"root", Block::NONE, Block::CONTEXT, u"ROOT", nullptr},
        {"root Main", Block::NONE, Block::CONTEXT, u"Main",
         u"Root Block must have a name 'ROOT', got 'Main'"},
        {"context ROOT", Block::CONTEXT, Block::CONTEXT, u"ROOT",
         u"Only Root Block may have a name 'ROOT'"},
        {"context root", Block::CONTEXT, Block::CONTEXT, u"root", nullptr},
        {"context unnamed", Block::CONTEXT, Block::CONTEXT, u"",
         u"Block 'CONTEXT' should have a name"},
        {"property unnamed", Block::OBJECT, Block::PROPERTIES, u"", nullptr},
        {"field unnamed", Block::NONE, Block::FIELD, u"", u"Block 'FIELD' should have a name"},
        {"items named", Block::NONE, Block::ITEMS, u"x", u"Block 'ITEMS' may not have a name"},
        {"object unnamed", Block::CONTEXT, Block::OBJECT, u"",
         u"Block 'OBJECT' should have a name"},
        {"field without parent", Block::NONE, Block::FIELD, u"f",
         u"Block 'FIELD' may not be added to Block ''"},
        {"fields alone", Block::NONE, Block::FIELDS, u"", nullptr},
        {"value alone", Block::NONE, Block::VALUE, u"v", nullptr},
        {"object alone", Block::NONE, Block::OBJECT, u"o", nullptr},
        {"value under field", Block::FIELD, Block::VALUE, u"v",
         u"Block 'VALUE' may not be added to Block 'FIELD'"},
        {"items under value", Block::VALUE, Block::ITEMS, u"", nullptr},
        {"object under items", Block::ITEMS, Block::OBJECT, u"o", nullptr},
        {"item under value", Block::VALUE, Block::ITEM, u"",
         u"Block 'ITEM' may not be added to Block 'VALUE'"},
        {"id zero", Block::NONE, 0, u"", u"Block ID is not valid"},
        {"id ten", Block::NONE, 10, u"x", u"Block ID is not valid"},
        {"id negative", Block::NONE, -1, u"", u"Block ID is not valid"},
    };
    for (const ConstructionCase& item : cases) {
        SCOPED_TRACE(item.label);
        const auto root = rootMake();
        Block* parent = item.parentId == Block::NONE ? nullptr : parentMake(*root, item.parentId);
        const auto build = [&] {
            if (parent == nullptr) {
                Block alone(nullptr, item.id, item.name);
            } else {
                parent->childAdd(item.name, item.id);
            }
        };
        if (item.failure == nullptr) {
            build();
        } else {
            const std::uint32_t before = parent != nullptr ? parent->childCountGet() : 0;
            EXPECT_EQ(failureOf(build), item.failure);
            EXPECT_EQ(parent != nullptr ? parent->childCountGet() : 0, before);
        }
    }
}

TEST(OvStreamBlockTest, AnObjectGivesItsHolderItsTypeName) {
    const auto root = rootMake();
    Block* value = root->childAdd(u"v", Block::VALUE);
    value->payloadSet(OvVariant(5));
    value->childAdd(u"A", Block::OBJECT);
    EXPECT_EQ(value->typeGet(), 13u);
    EXPECT_EQ(value->payloadGet(), nullptr);
    EXPECT_EQ(value->typeNameGet(), u"A");
    value->childAdd(u"A", Block::OBJECT);
    EXPECT_EQ(value->childCountGet(), 2u);
    EXPECT_EQ(failureOf([&] { value->childAdd(u"B", Block::OBJECT); }),
              u"Nested Object Block type name does not match parent specs. Got 'B', expected 'A'.");

    // A mismatch leaves the holder as it was.
    Block* other = root->childAdd(u"w", Block::VALUE);
    other->payloadSet(OvVariant(u"kept"));
    other->typeNameSet(u"A");
    EXPECT_EQ(failureOf([&] { other->childAdd(u"B", Block::OBJECT); }),
              u"Nested Object Block type name does not match parent specs. Got 'B', expected 'A'.");
    EXPECT_EQ(other->typeGet(), 10u);
    ASSERT_NE(other->payloadGet(), nullptr);
    EXPECT_EQ(other->payloadGet()->asString(), u"kept");

    Block* outer = root->childAdd(u"A", Block::OBJECT);
    EXPECT_EQ(failureOf([&] { outer->childAdd(u"B", Block::OBJECT); }),
              u"Nested Object Block type name does not match parent specs. Got 'B', expected 'A'.");
    EXPECT_FALSE(outer->hasType());
    Block* properties = outer->childAdd(OvString(), Block::PROPERTIES);
    properties->childAdd(u"B", Block::OBJECT);
    EXPECT_FALSE(properties->hasAttribute(u"TYPE"));
}

TEST(OvStreamBlockTest, TypeNamesOfObjectsAreTheirNames) {
    const auto root = rootMake();
    Block* object = root->childAdd(u"A", Block::OBJECT);
    EXPECT_EQ(failureOf([&] { object->typeNameSet(u"B"); }),
              u"Type name of the object block may not be changed");
    object->typeNameSet(u"A");
    EXPECT_EQ(failureOf([&] { root->typeNameSet(OvString()); }),
              u"Type name must not be an empty string");
    EXPECT_EQ(failureOf([&] { root->typeNameSet(u"A"); }),
              u"Block 'CONTEXT' does not support type name");
    object->versionSet(3);
    object->reset();
    EXPECT_EQ(object->versionGet(), 3u);
    EXPECT_FALSE(object->hasAttribute(u"TYPENAME"));
    EXPECT_EQ(object->typeNameGet(), u"A");
}

TEST(OvStreamBlockTest, TypesAndPayloads) {
    const auto root = rootMake();
    Block* value = root->childAdd(u"v", Block::VALUE);
    value->payloadSet(OvVariant(u"text"));
    value->typeSet(10);
    EXPECT_EQ(value->payloadGet()->asString(), u"text");
    value->typeSet(5);
    EXPECT_EQ(value->payloadGet()->typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(value->payloadGet()->asLong(), 0);
    value->typeSet(13);
    EXPECT_EQ(value->payloadGet(), nullptr);

    value->childAdd(OvString(), Block::ITEMS);
    value->childAdd(OvString(), Block::ITEMS);
    value->payloadSet(OvVariant(u"s"));
    EXPECT_EQ(value->childCountGet(), 0u);
    EXPECT_EQ(value->childFirstGet(), nullptr);
    EXPECT_EQ(value->typeGet(), 10u);
    EXPECT_EQ(failureOf([&] { value->payloadSet(OvVariant(ovTexts({u"a"}))); }),
              u"Only POD types supported as stream block payload. Storage of "
              u"'VAR_STRING_COLLECTION' type is attempted");
    EXPECT_EQ(value->payloadGet()->asString(), u"s");
    EXPECT_EQ(failureOf([&] { root->payloadSet(OvVariant(1)); }),
              u"Payload is not supported for Block 'CONTEXT'");
    EXPECT_EQ(failureOf([&] { root->typeSet(1); }), u"Block 'CONTEXT' does not support types");
    EXPECT_FALSE(root->hasType());
}

TEST(OvStreamBlockTest, AttributesVersionsAndIndexes) {
    const auto root = rootMake();
    Block* context = root->childAdd(u"c", Block::CONTEXT);
    context->versionSet(0);
    EXPECT_EQ(context->attributesGet(), nullptr);
    EXPECT_EQ(context->versionGet(), 0u);
    Block* value = root->childAdd(u"v", Block::VALUE);
    EXPECT_EQ(failureOf([&] { value->versionGet(); }),
              u"Block 'VALUE' does not support versioning");
    EXPECT_EQ(failureOf([&] { value->indexGet(); }), u"Block 'VALUE' does not support indexing");
    EXPECT_EQ(value->attributeGet(u"X", false).typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_EQ(failureOf([&] { value->attributeGet(u"X", true); }),
              u"Block 'VALUE' attributes are not initialized");
    EXPECT_EQ(failureOf([&] { value->attributeSet(u"X", OvVariant(OvBaseIntfPtr())); }),
              u"Attributes of type 'VAR_OBJECT' are not supported");
    EXPECT_EQ(failureOf([&] { value->typeGet(); }), u"Block 'VALUE' attributes are empty");
    value->attributeSet(u"LABEL", OvVariant(u"l"));
    EXPECT_EQ(failureOf([&] { value->typeGet(); }),
              u"Item 'TYPE' does not exist in 'OvStreamBlock'");

    Block* items = value->childAdd(OvString(), Block::ITEMS);
    Block* item = items->childAdd(OvString(), Block::ITEM);
    EXPECT_EQ(failureOf([&] { item->indexGet(); }), u"No value exists");
    Block* first = items->itemAdd(3);
    Block* second = items->itemAdd(3);
    EXPECT_EQ(items->itemFind(3), first);
    EXPECT_EQ(second->indexGet(), 3u);
    EXPECT_EQ(items->itemFind(4), nullptr);
    EXPECT_EQ(failureOf([&] { value->itemAdd(1); }),
              u"Block 'ITEM' may not be added to Block 'VALUE'");
}

// Widths on both sides of the switch from a search in order to the index of names.
TEST(OvStreamBlockTest, AttributesKeepTheirOrderAndOneValuePerNameAtAnyWidth) {
    const auto decimal = [](std::uint32_t i) {
        return OvString::fromULong(i, 10, OvLocale::defaultGet());
    };
    const auto nameOf = [&decimal](std::uint32_t i) { return OvString(u"a") + decimal(i); };
    for (std::uint32_t width : {3u, 9u, 300u}) {
        SCOPED_TRACE(width);
        const auto root = rootMake();
        Block* context = root->childAdd(u"c", Block::CONTEXT);
        for (std::uint32_t i = 0; i < width; ++i) {
            if (i == width / 2) {
                context->versionSet(7);
            }
            context->attributeSet(nameOf(i), OvVariant(i));
        }
        context->attributeSet(u"a1", OvVariant(u"again"));
        EXPECT_EQ(context->versionGet(), 7u);
        // Gone from the middle: the later attributes move up and are still found.
        context->versionSet(0);
        const auto copy = rootMake();
        copy->copyFrom(*root);
        for (const Block* block : {context, copy->childFind(u"c", Block::CONTEXT)}) {
            const OvStreamBlockAttributes& attributes = *block->attributesGet();
            ASSERT_EQ(attributes.countGet(), width);
            for (std::uint32_t i = 0; i < width; ++i) {
                EXPECT_EQ(attributes.nameGet(i), nameOf(i));
                EXPECT_EQ(block->attributeGet(nameOf(i), true).asString(),
                          i == 1 ? OvString(u"again") : decimal(i));
            }
            EXPECT_FALSE(block->hasAttribute(nameOf(width)));
            EXPECT_FALSE(block->hasAttribute(u"VERSION"));
        }
    }
}

TEST(OvStreamBlockTest, ChildLookupByNameAndId) {
    const auto root = rootMake();
    Block* object = root->childAdd(u"o", Block::OBJECT);
    Block* value = object->childAdd(u"x", Block::VALUE);
    Block* twin = object->childAdd(u"x", Block::VALUE);
    Block* fields = object->childAdd(OvString(), Block::FIELDS);
    Block* field = fields->childAdd(u"x", Block::FIELD);
    EXPECT_EQ(fields->childFind(u"x", Block::VALUE), nullptr);
    EXPECT_EQ(fields->childFind(u"x", Block::FIELD), field);
    EXPECT_EQ(object->childFind(u"x", Block::VALUE), value);
    EXPECT_EQ(object->childFind(u"X", Block::VALUE), nullptr);
    object->childRemove(u"x", Block::VALUE);
    EXPECT_EQ(object->childFind(u"x", Block::VALUE), twin);
    EXPECT_EQ(object->childFirstGet(), twin);
    object->childRemove(u"x", Block::VALUE);
    object->childRemove(u"x", Block::VALUE);
    EXPECT_EQ(object->childFirstGet(), fields);
    EXPECT_EQ(object->childFirstGet(Block::VALUE), nullptr);
    EXPECT_TRUE(field->isWithin(object));
    EXPECT_FALSE(object->isWithin(field));
}

TEST(OvStreamBlockTest, ManyChildrenAreFoundThroughTheIndex) {
    const auto root = rootMake();
    Block* object = root->childAdd(u"o", Block::OBJECT);
    std::vector<Block*> values;
    for (int i = 0; i < 20; ++i) {
        values.push_back(
            object->childAdd(OvString(u"v") + OvVariant(i % 10).asString(), Block::VALUE));
    }
    EXPECT_EQ(object->childFind(u"v3", Block::VALUE), values[3]);
    Block* late = object->childAdd(u"late", Block::VALUE);
    EXPECT_EQ(object->childFind(u"late", Block::VALUE), late);
    object->childRemove(u"v3", Block::VALUE);
    EXPECT_EQ(object->childFind(u"v3", Block::VALUE), values[13]);
    object->childRemove(values[13]);
    EXPECT_EQ(object->childFind(u"v3", Block::VALUE), nullptr);
    EXPECT_EQ(object->childCountGet(), 19u);
    EXPECT_EQ(object->childFirstGet(), values[0]);

    Block* items = object->childFind(u"v0", Block::VALUE)->childAdd(OvString(), Block::ITEMS);
    for (std::uint32_t i = 0; i < 12; ++i) {
        items->itemAdd(i % 6);
    }
    const Block* sixth = items->itemFind(5);
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(sixth->siblingNextGet()->indexGet(), 0u);
    items->childRemove(sixth);
    EXPECT_NE(items->itemFind(5), nullptr);
    EXPECT_EQ(items->itemFind(6), nullptr);
    EXPECT_EQ(items->childCountGet(), 11u);
}

TEST(OvStreamBlockTest, IdNames) {
    EXPECT_EQ(Block::idByNameGet(u"ITEMS"), Block::ITEMS);
    EXPECT_EQ(Block::idByNameGet(u"Items"), Block::NONE);
    EXPECT_EQ(Block::idByNameGet(OvString()), Block::NONE);
    EXPECT_EQ(Block::idByNameGet("VALUE", 5), Block::VALUE);
    EXPECT_EQ(Block::idByNameGet("VALUES", 6), Block::NONE);
    EXPECT_EQ(Block::idNameGet(0), OvString());
    EXPECT_EQ(Block::idNameGet(9), u"VALUE");
    EXPECT_EQ(failureOf([] { Block::idNameGet(10); }), u"Unknown block ID, 10");
}

TEST(OvStreamBlockTest, CopyBetweenRootsIsDeep) {
    const auto source = rootMake();
    source->versionSet(4);
    Block* value = source->childAdd(u"v", Block::VALUE);
    value->payloadSet(OvVariant(u"p"));
    value->attributeSet(u"LABEL", OvVariant(u"l"));
    Block* context = source->childAdd(u"c", Block::CONTEXT);
    Block* items = context->childAdd(u"w", Block::VALUE)->childAdd(OvString(), Block::ITEMS);
    items->itemAdd(7)->payloadSet(OvVariant(7));

    const auto copy = rootMake();
    copy->childAdd(u"old", Block::CONTEXT);
    copy->copyFrom(*source);
    value->payloadSet(OvVariant(u"changed"));
    EXPECT_EQ(copy->versionGet(), 4u);
    EXPECT_EQ(copy->childFind(u"old", Block::CONTEXT), nullptr);
    const Block* copiedValue = copy->childFirstGet();
    ASSERT_NE(copiedValue, nullptr);
    EXPECT_EQ(copiedValue->payloadGet()->asString(), u"p");
    EXPECT_EQ(copiedValue->attributeGet(u"LABEL", true).asString(), u"l");
    const Block* copiedItem = copy->childFind(u"c", Block::CONTEXT)
                                  ->childFind(u"w", Block::VALUE)
                                  ->childFind(OvString(), Block::ITEMS)
                                  ->itemFind(7);
    ASSERT_NE(copiedItem, nullptr);
    EXPECT_EQ(copiedItem->payloadGet()->asLong(), 7);
    EXPECT_EQ(failureOf([&] { copy->copyFrom(*context); }),
              u"Stream Block copyFrom call is only allowed for Root-level blocks");
    EXPECT_EQ(failureOf([&] { context->copyFrom(*copy); }),
              u"Stream Block copyFrom call is only allowed for Root-level blocks");
}

} // namespace
