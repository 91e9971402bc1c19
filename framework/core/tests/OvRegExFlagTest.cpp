// The three flag enumerations of OvRegEx: items, look-ups, descriptions and the one
// instance reached directly and through the class method "instance".

#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/OvRegExMatchFlag.h"
#include "framework/core/OvRegExReplaceFlag.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvEnumerationIntf.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using namespace OvReflection;

struct Item {
    const char16_t* symbol;
    std::uint32_t value;
};

struct FlagEnumeration {
    const char* label;
    const char16_t* name;
    const char16_t* description;
    OvEnumerationIntfPtr (*instanceGet)();
    const OvClassDescriptor& (*classInfoGet)();
    std::vector<Item> items;
};

const std::vector<Item> matchItems = {
    {u"DEFAULT", 4}, {u"NOT_NULL", 4}, {u"NOT_BOL", 1}, {u"NOT_EOL", 2}};

const std::vector<FlagEnumeration>& flagEnumerations() {
    static const std::vector<FlagEnumeration> all = {
        {"compile",
         u"OvRegExCompileFlag",
         u"Regular expression flags used in pattern compilation",
         &OvRegExCompileFlag::instanceGet,
         &OvRegExCompileFlag::classInfoGetStatic,
         {{u"DEFAULT", 0},
          {u"ICASE", 1},
          {u"SINGLE_LINE", 2},
          {u"NOSUB", 4},
          {u"MATCH_AT_START", 8},
          {u"UNGREEDY", 16},
          {u"IGNORE_WHITESPACE", 32},
          {u"OPTIMIZE", 64}}},
        {"match", u"OvRegExMatchFlag", u"Regular expression flags used in pattern matching",
         &OvRegExMatchFlag::instanceGet, &OvRegExMatchFlag::classInfoGetStatic, matchItems},
        {"replace", u"OvRegExReplaceFlag", u"Regular expression replace string format parser flags",
         &OvRegExReplaceFlag::instanceGet, &OvRegExReplaceFlag::classInfoGetStatic, matchItems},
    };
    return all;
}

OvString notFound(const char16_t* name) {
    return OvString(u"Could not find value index in enumeration '") + name + u"'";
}

TEST(OvRegExFlag, ItemsInOrderWithUnsignedValuesAndNoLabels) {
    for (const FlagEnumeration& e : flagEnumerations()) {
        SCOPED_TRACE(e.label);
        const OvEnumerationIntfPtr flags = e.instanceGet();
        ASSERT_EQ(flags->countGet(), static_cast<std::int32_t>(e.items.size()));
        OvStringArray symbols;
        for (const Item& item : e.items) {
            symbols.emplace_back(item.symbol);
            const OvVariant value = flags->valueGet(item.symbol);
            EXPECT_EQ(value.typeGet(), OvVariant::VAR_UINT) << ovTestText(item.symbol);
            EXPECT_EQ(value.asULong(), item.value) << ovTestText(item.symbol);
            EXPECT_EQ(flags->symbolLabelGet(item.symbol), OvString(item.symbol));
        }
        EXPECT_EQ(flags->symbolsGet(), symbols);
        const OvVariant values = flags->valuesGet();
        ASSERT_EQ(values.countGet(), static_cast<std::int32_t>(e.items.size()));
        for (std::int32_t i = 0; i < values.countGet(); ++i) {
            EXPECT_EQ(values.itemGet(OvVariant(i)).asULong(), e.items[i].value);
        }
    }
}

TEST(OvRegExFlag, TypeAndClassNameAreTheBareClassName) {
    for (const FlagEnumeration& e : flagEnumerations()) {
        SCOPED_TRACE(e.label);
        const OvEnumerationIntfPtr flags = e.instanceGet();
        EXPECT_EQ(flags->typeNameGet(), OvString(e.name));
        EXPECT_EQ(flags->classNameGet(), OvString(e.name));
        const OvClassDescriptor& info = e.classInfoGet();
        EXPECT_EQ(info.nameGet(), OvString(e.name));
        ASSERT_NE(info.ancestorGet(), nullptr);
        EXPECT_EQ(info.ancestorGet()->nameGet(), OvString(u"OvEnumeration"));
        EXPECT_EQ(info.attributesGet()->attributeGet(u"help").asString(), OvString(e.description));
        EXPECT_EQ(OvClassRegistry::find(e.name, false), &info);
    }
}

TEST(OvRegExFlag, FirstItemOfAValueAnswersTheReverseLookUps) {
    for (const FlagEnumeration& e : {flagEnumerations()[1], flagEnumerations()[2]}) {
        SCOPED_TRACE(e.label);
        const OvEnumerationIntfPtr flags = e.instanceGet();
        EXPECT_EQ(flags->valueIndexGet(OvVariant(4u)), 0u);
        EXPECT_EQ(flags->valueSymbolGet(OvVariant(4u)), OvString(u"DEFAULT"));
        EXPECT_EQ(flags->valueSymbolGet(OvVariant(2u)), OvString(u"NOT_EOL"));
        EXPECT_FALSE(flags->valueExists(OvVariant(0u)));
        EXPECT_EQ(ovThrownMessage([&] { flags->valueIndexGet(OvVariant(0u)); }), notFound(e.name));
    }
    const OvEnumerationIntfPtr compile = OvRegExCompileFlag::instanceGet();
    EXPECT_EQ(compile->valueSymbolGet(OvVariant(4u)), OvString(u"NOSUB"));
    EXPECT_EQ(compile->valueSymbolGet(OvVariant(0u)), OvString(u"DEFAULT"));
}

TEST(OvRegExFlag, CombinedBitsAreNoItem) {
    const OvEnumerationIntfPtr compile = OvRegExCompileFlag::instanceGet();
    const OvVariant icaseSingleLine(OvRegExCompileFlag::ICASE | OvRegExCompileFlag::SINGLE_LINE);
    EXPECT_FALSE(compile->valueExists(icaseSingleLine));
    EXPECT_EQ(ovThrownMessage([&] { compile->valueIndexGet(icaseSingleLine); }),
              notFound(u"OvRegExCompileFlag"));
}

TEST(OvRegExFlag, InstanceClassMethodGivesTheOneLastingObject) {
    for (const FlagEnumeration& e : flagEnumerations()) {
        SCOPED_TRACE(e.label);
        const OvClassDescriptor& info = e.classInfoGet();
        ASSERT_TRUE(info.hasClassMethod(OvMethodKey(0, u"instance"), false));
        EXPECT_EQ(info.classMethodsGet().size(), 1u);
        const OvEnumerationIntfPtr direct = e.instanceGet();
        {
            const OvVariant first = info.classCall(u"instance");
            const OvVariant second = info.classCall(u"instance");
            ASSERT_EQ(first.typeGet(), OvVariant::VAR_OBJECT);
            EXPECT_EQ(first.asPointer(), second.asPointer());
            EXPECT_EQ(OvBaseIntfPtr(direct).get(), first.asObject().get());
        }
        // Every reference handed out is back: the static object and its items remain.
        const OvVariant third = info.classCall(u"instance");
        const OvReflectedClassIntfPtr reflected = third.asObject();
        ASSERT_FALSE(reflected.isNull());
        EXPECT_EQ(reflected->call(u"countGet").asLong(), static_cast<std::int32_t>(e.items.size()));
        EXPECT_EQ(reflected->propertyGet(u"symbols").asStringCollection(), direct->symbolsGet());
        EXPECT_EQ(reflected->call(u"valueGet", OvVariant(e.items.back().symbol)).asULong(),
                  e.items.back().value);
    }
}

} // namespace
