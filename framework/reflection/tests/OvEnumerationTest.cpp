#include "framework/reflection/OvEnumeration.h"

#include "ReflectionTestClasses.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/reflection/OvAttributes.h"
#include "framework/reflection/OvMetaclass.h"

#include <gtest/gtest.h>

using namespace reflecttest;

namespace {

class TestColor : public OvEnumerationImpl<TestColor> {
public:
    static constexpr const char16_t* ovTypeName = u"TestColor";
    static constexpr const char16_t* ovDescription = u"Colours for tests";
    TestColor() {
        itemAdd(u"Red", 1u, u"Warm");
        itemAdd(u"Blue", 2u, OvString());
    }
};

class Enumeration : public ::testing::Test {
protected:
    void SetUp() override {
        numbers->itemAdd(u"A", 1, u"First");
        numbers->itemAdd(u"B", 2, OvString());
    }
    void TearDown() override { OvCoreHooks::translatorSet(nullptr); }

    OvEnumerationIntfPtr numbers = ovCreate<OvEnumerationIntf, OvEnumeration>(OvString(u"Numbers"));
    OvIntfPtr<OvReflectedClassIntf> reflectedNumbers{numbers};
};

} // namespace

TEST_F(Enumeration, TranslatesBetweenSymbolsValuesLabelsAndIndexes) {
    EXPECT_EQ(numbers->countGet(), 2);
    EXPECT_EQ(numbers->itemGet(1).asLong(), 2);
    EXPECT_EQ(numbers->valueGet(u"A").asLong(), 1);
    EXPECT_EQ(numbers->valueIndexGet(2), 1u);
    EXPECT_EQ(numbers->valueSymbolGet(1), u"A");
    EXPECT_EQ(numbers->valueLabelGet(1), u"First");
    EXPECT_EQ(numbers->symbolLabelGet(u"B"), u"B");
    EXPECT_EQ(numbers->labelsGet(), texts({u"First", u"B"}));
    EXPECT_EQ(numbers->symbolsGet(), texts({u"A", u"B"}));
    EXPECT_TRUE(numbers->valuesGet() == collection({1, 2}));
    EXPECT_TRUE(numbers->hasSymbol(u"A"));
    EXPECT_FALSE(numbers->hasSymbol(u"a"));
    EXPECT_TRUE(numbers->valueExists(OvVariant(u"2")));
}

TEST_F(Enumeration, Errors) {
    EXPECT_EQ(thrownMessage([&] { numbers->itemAdd(u"A", 3, OvString()); }),
              u"Item 'A' already exists in 'Numbers'");
    EXPECT_EQ(numbers->countGet(), 2);
    for (const OvVariant& missing : {OvVariant(7), OvVariant(u"x")}) {
        EXPECT_FALSE(numbers->valueExists(missing));
        EXPECT_EQ(thrownMessage([&] { numbers->valueIndexGet(missing); }),
                  u"Could not find value index in enumeration 'Numbers'");
        EXPECT_THROW(numbers->valueSymbolGet(missing), OvException);
        EXPECT_THROW(numbers->valueLabelGet(missing), OvException);
    }
    EXPECT_EQ(thrownMessage([&] { numbers->valueGet(u"C"); }),
              u"Item 'C' does not exist in 'Numbers'");
    EXPECT_THROW(numbers->symbolLabelGet(u"C"), OvException);
    EXPECT_THROW(numbers->itemGet(2), OvException);
    EXPECT_THROW(numbers->itemGet(-1), OvException);
}

TEST_F(Enumeration, RepeatedValuesAnswerForTheFirstAndEmptySymbolsStayUnnamed) {
    numbers->itemAdd(u"C", 1, u"Again");
    numbers->itemAdd(OvString(), 9, OvString());
    EXPECT_EQ(numbers->valueSymbolGet(1), u"A");
    EXPECT_EQ(numbers->valueLabelGet(1), u"First");
    EXPECT_EQ(numbers->countGet(), 4);
    EXPECT_EQ(numbers->itemGet(3).asLong(), 9);
    EXPECT_EQ(numbers->valueIndexGet(9), 3u);
    EXPECT_FALSE(numbers->hasSymbol(OvString()));
    EXPECT_EQ(numbers->symbolsGet(), texts({u"A", u"B", u"C"}));
    EXPECT_EQ(numbers->labelsGet(), texts({u"First", u"B", u"Again", u""}));
}

TEST_F(Enumeration, LabelsAreTranslatedSymbolsNever) {
    OvCoreHooks::translatorSet([](const OvString& source) { return OvString(u"T:") + source; });
    EXPECT_EQ(numbers->symbolLabelGet(u"A"), u"T:First");
    EXPECT_EQ(numbers->valueLabelGet(1), u"T:First");
    EXPECT_EQ(numbers->labelsGet(), texts({u"T:First", u"B"}));
    EXPECT_EQ(numbers->valueSymbolGet(1), u"A");
}

TEST_F(Enumeration, ReflectedMembersAndOwnAttributes) {
    EXPECT_TRUE(reflectedNumbers->isIndexed());
    EXPECT_FALSE(reflectedNumbers->isScripted());
    EXPECT_EQ(reflectedNumbers->classNameGet(), u"Numbers");
    EXPECT_EQ(reflectedNumbers->call(u"countGet").typeGet(), OvVariant::VAR_INT);
    EXPECT_EQ(reflectedNumbers->call(u"valueIndexGet", 2).typeGet(), OvVariant::VAR_UINT);
    EXPECT_EQ(reflectedNumbers->call(u"valueSymbolGet", 2).asString(), u"B");
    reflectedNumbers->call(u"itemAdd", OvVariant(u"Z"), 26, OvVariant(u"Last"));
    EXPECT_EQ(reflectedNumbers->propertyGet(u"labels").asStringCollection(),
              texts({u"First", u"B", u"Last"}));
    EXPECT_TRUE(OvVariant(numbers).has(26));

    reflectedNumbers->attributeAdd(u"x", 5);
    EXPECT_EQ(reflectedNumbers->attributeGet(u"x").asLong(), 5);
    EXPECT_TRUE(reflectedNumbers->hasAttribute(u"x"));
    EXPECT_EQ(reflectedNumbers->propertyGet(u"attributeNames").asStringCollection(), texts({u"x"}));
    EXPECT_FALSE(OvEnumeration::classInfoGetStatic().attributesGet()->hasAttribute(u"x"));
    EXPECT_EQ(thrownMessage([&] { reflectedNumbers->attributeGet(u"y"); }),
              u"Item 'y' does not exist in 'Numbers'");
    EXPECT_THROW(reflectedNumbers->attributesSet(OvAttributesIntfPtr()), OvException);
    EXPECT_TRUE(reflectedNumbers->hasAttribute(u"x"));
}

TEST(EnumerationSubclass, AnswersFromItsOwnClass) {
    const OvEnumerationIntfPtr instance = TestColor::instanceGet();
    EXPECT_EQ(instance.get(), TestColor::instanceGet().get());
    const OvIntfPtr<OvReflectedClassIntf> color(instance);
    EXPECT_EQ(color->typeNameGet(), u"TestColor");
    EXPECT_EQ(color->propertyGet(u"type").asString(), u"TestColor");
    EXPECT_TRUE(color->isKindOf(OvString(u"TestColor")));
    EXPECT_TRUE(color->isKindOf(OvString(u"OvEnumeration")));
    EXPECT_TRUE(color->hasClassMethod(OvMethodKey(0, u"instance")));
    EXPECT_TRUE(color->call(u"hasClassMethod", OvVariant(u"instance"), 0u).asBool());
    EXPECT_EQ(color->classCall(u"instance").asPointer(), OvBaseIntfPtr(instance).get());
    EXPECT_EQ(color->propertyGet(u"symbols").asStringCollection(), texts({u"Red", u"Blue"}));

    const OvClassDescriptor& cls = TestColor::classInfoGetStatic();
    EXPECT_EQ(cls.ancestorGet(), &OvEnumeration::classInfoGetStatic());
    EXPECT_EQ(cls.descriptionGet(), u"Colours for tests");
    EXPECT_EQ(cls.classMethodDescriptorGet(OvMethodKey(0, u"instance"), false)
                  ->attributesGet()
                  ->attributeGet(u"help")
                  .asString(),
              u"Access TestColor enumeration instance");

    // Releasing every pointer never frees the static instance.
    const std::int32_t count = instance.get()->refCountGet();
    { const OvEnumerationIntfPtr again = TestColor::instanceGet(); }
    EXPECT_EQ(instance.get()->refCountGet(), count);
    EXPECT_EQ(instance->countGet(), 2);
}

TEST(EnumerationSubclass, CopyAcceptsOnlyItsKind) {
    const OvIntfPtr<OvReflectedClassIntf> color(TestColor::instanceGet());
    EXPECT_NO_THROW(color->copyFrom(TestColor::instanceGet()));
    const OvBaseIntfPtr plain = ovCreate<OvBaseIntf, OvEnumeration>(OvString(u"Plain"));
    EXPECT_EQ(thrownMessage([&] { color->copyFrom(plain); }),
              u"Could not copy from object of different type");
    EXPECT_NO_THROW(reflected(plain)->copyFrom(TestColor::instanceGet()));
}
