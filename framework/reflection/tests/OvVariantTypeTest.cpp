#include "framework/reflection/OvVariantType.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvEnumeration.h"
#include "framework/reflection/tests/OvVariantTestObjects.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace ovtest;

namespace {

TEST(OvVariantTypeSymbol, EveryCodeHasItsSymbol) {
    const char16_t* symbols[] = {u"VAR_EMPTY",      u"VAR_BOOL",   u"VAR_BYTE",
                                 u"VAR_CHAR",       u"VAR_UINT",   u"VAR_INT",
                                 u"VAR_UINT64",     u"VAR_INT64",  u"VAR_DOUBLE",
                                 u"VAR_BIN_BUFFER", u"VAR_STRING", u"VAR_STRING_COLLECTION",
                                 u"VAR_POINTER",    u"VAR_OBJECT", u"VAR_VARIANT_COLLECTION"};
    for (std::uint32_t code = 0; code < 15; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(variantTypeSymbolGet(OvVariant(code)), OvString(symbols[code]));
        EXPECT_EQ(variantTypeSymbolGet(static_cast<OvVariant::Type>(code)),
                  OvString(symbols[code]));
    }
}

TEST(OvVariantTypeSymbol, CodesAreComparedAsValues) {
    EXPECT_EQ(variantTypeSymbolGet(OvVariant(10u)), OvString(u"VAR_STRING"));
    EXPECT_EQ(variantTypeSymbolGet(OvVariant(13)), OvString(u"VAR_OBJECT"));
    EXPECT_EQ(variantTypeSymbolGet(OvVariant(2.0)), OvString(u"VAR_BYTE"));
    EXPECT_EQ(variantTypeSymbolGet(OvVariant(u"5")), OvString(u"VAR_INT"));
}

TEST(OvVariantTypeSymbol, UnknownCodesFail) {
    const OvVariant unknown[] = {OvVariant(15), OvVariant(-1), OvVariant(u"x"), OvVariant()};
    for (const OvVariant& code : unknown) {
        EXPECT_EQ(thrownMessage([&] { variantTypeSymbolGet(code); }),
                  OvString(u"Could not find value index in enumeration 'OvVariantType'"));
    }
}

TEST(OvVariantTypeEnumeration, ItemsAreTheCodesInOrder) {
    const OvEnumerationIntfPtr instance = OvVariantType::instanceGet();
    ASSERT_EQ(instance->countGet(), 15);
    for (std::int32_t code = 0; code < 15; ++code) {
        SCOPED_TRACE(code);
        const OvVariant value = instance->itemGet(code);
        EXPECT_EQ(value.typeGet(), OvVariant::VAR_UINT);
        EXPECT_EQ(value.asLong(), code);
        EXPECT_EQ(instance->valueSymbolGet(value), variantTypeSymbolGet(OvVariant(code)));
    }
    EXPECT_EQ(instance->symbolsGet().front(), OvString(u"VAR_EMPTY"));
    EXPECT_EQ(instance->symbolsGet().back(), OvString(u"VAR_VARIANT_COLLECTION"));
    // Without labels, each item's label reads as its symbol.
    EXPECT_EQ(instance->labelsGet(), instance->symbolsGet());
}

TEST(OvVariantTypeEnumeration, OneStaticInstanceThatIsNeverFreed) {
    OvBaseIntf* first = nullptr;
    {
        const OvBaseIntfPtr a(OvVariantType::instanceGet());
        const OvBaseIntfPtr b(OvVariantType::instanceGet());
        EXPECT_EQ(a.get(), b.get());
        first = a.get();
    }
    for (int i = 0; i < 3; ++i) {
        OvVariantType::instanceGet().reset();
    }
    EXPECT_EQ(OvBaseIntfPtr(OvVariantType::instanceGet()).get(), first);
    EXPECT_EQ(first->typeNameGet(), OvString(u"OvVariantType"));
    EXPECT_EQ(first->classNameGet(), OvString(u"OvVariantType"));
}

TEST(OvVariantTypeEnumeration, ClassMethodInstanceByName) {
    const OvClassDescriptor& descriptor = OvVariantType::classInfoGetStatic();
    EXPECT_EQ(descriptor.nameGet(), OvString(u"OvVariantType"));
    EXPECT_EQ(descriptor.ancestorGet(), &OvEnumeration::classInfoGetStatic());
    const OvVariant instance = descriptor.classCall(u"instance");
    EXPECT_EQ(instance.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_EQ(instance.asExistingObject()->typeNameGet(), OvString(u"OvVariantType"));
    EXPECT_TRUE(instance.isKindOf(u"OvEnumeration"));
    EXPECT_TRUE(instance.isKindOf(u"OvVariantType"));
}

} // namespace
