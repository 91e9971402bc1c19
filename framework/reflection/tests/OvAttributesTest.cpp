#include "framework/reflection/OvAttributes.h"

#include "ReflectionTestClasses.h"

#include <gtest/gtest.h>

using namespace reflecttest;

TEST(OvAttributes, ClassNameNamesTheOwner) {
    EXPECT_EQ(OvAttributes::create(u"baud")->classNameGet(), u"OvAttributes of baud");
    EXPECT_EQ(OvAttributes::create(OvString())->classNameGet(), u"OvAttributes");
    EXPECT_EQ(OvAttributes::create(u"baud")->typeNameGet(), u"OvAttributes");
}

TEST(OvAttributes, AddSetAndGet) {
    const OvAttributesIntfPtr set = OvAttributes::create(u"baud");
    set->attributeAdd(u"help", OvVariant(u"Speed"));
    set->attributeSet(u"label", OvVariant(u"Baud"), true);
    set->attributeSet(u"help", OvVariant(u"Line speed"), false);
    EXPECT_EQ(set->attributeNamesGet(), texts({u"help", u"label"}));
    EXPECT_EQ(set->attributeGet(u"help").asString(), u"Line speed");
    const OvVariant fallback(5);
    EXPECT_EQ(set->attributeGet(u"missing", fallback).asLong(), 5);

    EXPECT_EQ(thrownMessage([&] { set->attributeSet(u"missing", 1, false); }),
              u"Attribute 'missing' does not exist in 'baud'");
    EXPECT_EQ(thrownMessage([&] { set->attributeAdd(u"help", 1); }),
              u"Item 'help' already exists in 'baud'");
    EXPECT_EQ(thrownMessage([&] { set->attributeGet(u"missing"); }),
              u"Item 'missing' does not exist in 'baud'");
    EXPECT_EQ(set->attributeGet(u"help").asString(), u"Line speed");
    EXPECT_FALSE(set->hasAttribute(u"missing"));

    const OvAttributesIntfPtr unnamed = OvAttributes::create(OvString());
    unnamed->attributeAdd(u"x", 1);
    EXPECT_EQ(thrownMessage([&] { unnamed->attributeAdd(u"x", 2); }), u"Item 'x' already exists");
    EXPECT_EQ(thrownMessage([&] { unnamed->attributeGet(u"y"); }), u"Item 'y' does not exist");
    EXPECT_EQ(thrownMessage([&] { unnamed->attributeSet(u"y", 1, false); }),
              u"Attribute 'y' does not exist in ''");
}

TEST(OvAttributes, ChainedCallsHoldNoReference) {
    const OvAttributesIntfPtr set = OvAttributes::create(u"owner");
    const OvAttributesIntfPtr chained = set->attributeAdd(u"a", 1);
    EXPECT_FALSE(chained.ownGet());
    EXPECT_EQ(chained.get(), set.get());
    EXPECT_EQ(set.get()->refCountGet(), 1);
}

TEST(OvAttributes, CloneIsIndependent) {
    const OvAttributesIntfPtr set = OvAttributes::create(u"owner");
    set->attributeAdd(u"a", 1);
    set->attributeAdd(u"b", 2);
    const OvAttributesIntfPtr copy = set->clone();
    copy->attributeAdd(u"c", 3);
    copy->attributeSet(u"a", 10, false);
    EXPECT_EQ(copy->ownerNameGet(), u"owner");
    EXPECT_EQ(copy->attributeNamesGet(), texts({u"a", u"b", u"c"}));
    EXPECT_EQ(set->attributeNamesGet(), texts({u"a", u"b"}));
    EXPECT_EQ(set->attributeGet(u"a").asLong(), 1);
}

TEST(OvAttributes, ClearAndEmptyNames) {
    const OvAttributesIntfPtr set = OvAttributes::create(u"owner");
    set->attributeAdd(OvString(), 1);
    EXPECT_FALSE(set->hasAttribute(OvString()));
    EXPECT_TRUE(set->attributeNamesGet().empty());
    EXPECT_FALSE(set->isEmpty());
    set->clear();
    EXPECT_TRUE(set->isEmpty());
    EXPECT_TRUE(set->attributeNamesGet().empty());
}
