// The tokenizer: splitting in both separator modes, the cursor, the setters that re-split,
// and the reflected class.

#include "framework/core/OvStringTokenizer.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// Every token, handed out one after the other.
OvStringArray tokensOf(OvStringTokenizer& tokenizer) {
    OvStringArray tokens;
    while (tokenizer.moreTokens()) {
        tokens.push_back(tokenizer.nextToken());
    }
    return tokens;
}

TEST(OvStringTokenizerSplit, InBothSeparatorModes) {
    struct Case {
        const char16_t* text;
        const char16_t* separators;
        OvStringArray skipping;
        OvStringArray everySeparator;
    } cases[] = {
        {u"a,,b", u",", ovTexts({u"a", u"b"}), ovTexts({u"a", u"", u"b"})},
        {u",a", u",", ovTexts({u"", u"a"}), ovTexts({u"", u"a"})},
        {u"a,", u",", ovTexts({u"a", u""}), ovTexts({u"a", u""})},
        {u",,a", u",", ovTexts({u"", u"a"}), ovTexts({u"", u"", u"a"})},
        {u"a,,", u",", ovTexts({u"a", u""}), ovTexts({u"a", u"", u""})},
        {u",", u",", ovTexts({u"", u""}), ovTexts({u"", u""})},
        {u",,", u",", ovTexts({u"", u""}), ovTexts({u"", u"", u""})},
        {u"abc", u",", ovTexts({u"abc"}), ovTexts({u"abc"})},
        {u"a;b,c", u",;", ovTexts({u"a", u"b", u"c"}), ovTexts({u"a", u"b", u"c"})},
        {u"a;,b", u",;,", ovTexts({u"a", u"b"}), ovTexts({u"a", u"", u"b"})},
        {u"", u",", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + ovTestText(c.text) + "' at '" + ovTestText(c.separators) + "'");
        OvStringTokenizer tokenizer(c.text, c.separators);
        EXPECT_TRUE(tokenizer.skipMultipleSeparatorsGet());
        EXPECT_EQ(tokenizer.tokensCount(), c.skipping.size());
        EXPECT_EQ(tokensOf(tokenizer), c.skipping);
        tokenizer.skipMultipleSeparatorsSet(false);
        EXPECT_EQ(tokensOf(tokenizer), c.everySeparator);
    }
}

TEST(OvStringTokenizerSplit, EmptyTextHasNoTokens) {
    OvStringTokenizer tokenizer(OvString(), u",");
    EXPECT_EQ(tokenizer.tokensCount(), 0u);
    EXPECT_FALSE(tokenizer.moreTokens());
    EXPECT_EQ(tokenizer.remainingTokens(), 0u);
    EXPECT_EQ(tokenizer.nextToken(), OvString());
    EXPECT_EQ(tokenizer.tokenGetAt(0), OvString());
    EXPECT_EQ(tokenizer.remainingTokens(), 0u);
}

TEST(OvStringTokenizerSplit, EmptySeparatorsSelectTheDefaultsOnlyInTheConstructor) {
    OvStringTokenizer tokenizer(u"one two\tthree\r\nfour", OvString());
    EXPECT_EQ(tokenizer.separatorsGet(), u" \n\r\t");
    EXPECT_EQ(tokensOf(tokenizer), ovTexts({u"one", u"two", u"three", u"four"}));

    tokenizer.separatorsSet(OvString());
    EXPECT_EQ(tokenizer.separatorsGet(), OvString());
    EXPECT_EQ(tokensOf(tokenizer), ovTexts({u"one two\tthree\r\nfour"}));
    tokenizer.textSet(OvString());
    EXPECT_EQ(tokenizer.tokensCount(), 0u);
}

TEST(OvStringTokenizerCursor, NextTokenMovesOnAndTokenGetAtDoesNot) {
    OvStringTokenizer tokenizer(u"w x y z", OvString());
    EXPECT_EQ(tokenizer.nextToken(), u"w");
    EXPECT_EQ(tokenizer.nextToken(), u"x");
    EXPECT_EQ(tokenizer.remainingTokens(), 2u);
    EXPECT_EQ(tokenizer.tokenGetAt(0), u"w");
    EXPECT_EQ(tokenizer.tokenGetAt(3), u"z");
    EXPECT_EQ(tokenizer.tokenGetAt(4), OvString());
    EXPECT_EQ(tokenizer.tokenGetAt(ovNpos), OvString());
    EXPECT_EQ(tokenizer.remainingTokens(), 2u);
    EXPECT_EQ(tokenizer.nextToken(), u"y");

    tokenizer.rewind();
    EXPECT_EQ(tokenizer.remainingTokens(), 4u);
    EXPECT_EQ(tokensOf(tokenizer), ovTexts({u"w", u"x", u"y", u"z"}));
    // Past the last token nothing moves.
    EXPECT_EQ(tokenizer.nextToken(), OvString());
    EXPECT_EQ(tokenizer.remainingTokens(), 0u);
}

TEST(OvStringTokenizerCursor, OnlyAChangedValueRewinds) {
    struct Case {
        const char* setter;
        std::function<void(OvStringTokenizer&)> same;
        std::function<void(OvStringTokenizer&)> changed;
    } cases[] = {
        {"text", [](OvStringTokenizer& t) { t.textSet(u"a,b,,c"); },
         [](OvStringTokenizer& t) { t.textSet(u"a,b,c"); }},
        {"separators", [](OvStringTokenizer& t) { t.separatorsSet(u","); },
         [](OvStringTokenizer& t) { t.separatorsSet(u",;"); }},
        {"skipMultipleSeparators", [](OvStringTokenizer& t) { t.skipMultipleSeparatorsSet(true); },
         [](OvStringTokenizer& t) { t.skipMultipleSeparatorsSet(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        OvStringTokenizer tokenizer(u"a,b,,c", u",");
        tokenizer.nextToken();
        c.same(tokenizer);
        EXPECT_EQ(tokenizer.remainingTokens(), 2u);
        EXPECT_EQ(tokenizer.nextToken(), u"b");
        c.changed(tokenizer);
        EXPECT_EQ(tokenizer.remainingTokens(), tokenizer.tokensCount());
        EXPECT_EQ(tokenizer.nextToken(), u"a");
    }
}

TEST(OvStringTokenizerCursor, ATextDifferingAfterAZeroUnitIsAChange) {
    OvStringTokenizer tokenizer(u"a b", OvString());
    tokenizer.nextToken();
    tokenizer.textSet(OvString::fromUnits(std::u16string_view(u"a b\0c", 5)));
    EXPECT_EQ(tokenizer.remainingTokens(), 2u);
    EXPECT_EQ(tokenizer.tokenGetAt(1).length(), 3u);
}

const OvClassDescriptor& tokenizerClass() {
    return OvStringTokenizer::classInfoGetStatic();
}

OvReflectedClassIntfPtr reflectedOf(const OvVariant& object) {
    EXPECT_EQ(object.typeGet(), OvVariant::VAR_OBJECT);
    return object.asObject();
}

TEST(OvStringTokenizerReflection, ClassRecord) {
    const OvClassDescriptor& info = tokenizerClass();
    EXPECT_EQ(info.nameGet(), u"OvStringTokenizer");
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));
    EXPECT_EQ(OvClassRegistry::find(u"OvStringTokenizer", false), &info);
    EXPECT_TRUE(info.propertyNamesGet(true, true).empty());

    struct Method {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        std::int32_t signature;
    } methods[] = {
        {u"new", 0, true, 32003}, {u"new", 1, true, 32076},      {u"new", 2, true, 32050},
        {u"rewind", 0, false, 0}, {u"tokenGetAt", 1, false, 32},
    };
    for (const Method& m : methods) {
        SCOPED_TRACE(ovTestText(m.name));
        const OvMethodKey key(m.params, m.name);
        const OvMethodDescriptor* method = m.classMethod
                                               ? info.classMethodDescriptorFind(key, false)
                                               : info.methodDescriptorFind(key, false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), m.signature);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }

    struct Property {
        const char16_t* name;
        std::int32_t reader;
        std::int32_t writer;
        OvVariant defaultValue;
    } properties[] = {
        {u"moreTokens", 2, -1, OvVariant()},
        {u"tokensCount", 31, -1, OvVariant()},
        {u"remainingTokens", 31, -1, OvVariant()},
        {u"nextToken", 5, -1, OvVariant()},
        {u"text", 5, 6, OvVariant()},
        {u"separators", 5, 6, OvVariant(u" \n\r\t")},
        {u"skipMultipleSeparators", 2, 8, OvVariant(true)},
    };
    const OvStringArray own = info.propertyNamesGet(false, false);
    ASSERT_GE(own.size(), std::size(properties));
    for (std::size_t i = 0; i < std::size(properties); ++i) {
        const Property& p = properties[i];
        SCOPED_TRACE(ovTestText(p.name));
        EXPECT_EQ(own[own.size() - std::size(properties) + i], p.name);
        const OvPropertyDescriptor* property = info.propertyDescriptorGet(p.name, false);
        EXPECT_EQ(property->readerSignatureGet(), p.reader);
        EXPECT_EQ(property->writerSignatureGet(), p.writer);
        EXPECT_FALSE(property->isPersistent());
        ASSERT_EQ(property->hasDefault(), p.defaultValue.typeGet() != OvVariant::VAR_EMPTY);
        if (property->hasDefault()) {
            EXPECT_EQ(property->defaultGet().typeGet(), p.defaultValue.typeGet());
            EXPECT_TRUE(property->defaultGet() == p.defaultValue);
        }
    }
}

TEST(OvStringTokenizerReflection, NewWithoutArgumentsHasDefaults) {
    const OvVariant made = tokenizerClass().classCall(u"new");
    const OvReflectedClassIntfPtr tokenizer = reflectedOf(made);
    // The variant holds the only reference; the pointer above holds one more.
    EXPECT_EQ(tokenizer.get()->refCountGet(), 2);
    EXPECT_EQ(tokenizer->classNameGet(), u"OvStringTokenizer");
    EXPECT_EQ(tokenizer->typeNameGet(), u"OvStringTokenizer");
    EXPECT_EQ(tokenizer->propertyGet(u"tokensCount").asULong(), 0u);
    EXPECT_FALSE(tokenizer->propertyGet(u"moreTokens").asBool());
    EXPECT_EQ(tokenizer->propertyGet(u"separators").asString(), u" \n\r\t");
    EXPECT_TRUE(tokenizer->propertyGet(u"skipMultipleSeparators").asBool());
    EXPECT_FALSE(tokenizer->isIndexed());
    EXPECT_FALSE(tokenizer->isScripted());
    EXPECT_TRUE(tokenizer->persistentPropertyNamesGet().empty());
}

TEST(OvStringTokenizerReflection, DrivenByName) {
    const OvReflectedClassIntfPtr tokenizer =
        reflectedOf(tokenizerClass().classCall(u"new", OvVariant(u"a b;c"), OvVariant(u";")));
    EXPECT_EQ(tokenizer->propertyGet(u"tokensCount").asULong(), 2u);
    const OvVariant first = tokenizer->propertyGet(u"nextToken");
    EXPECT_EQ(first.typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(first.asString(), u"a b");
    EXPECT_EQ(tokenizer->propertyGet(u"remainingTokens").asULong(), 1u);
    EXPECT_EQ(tokenizer->call(u"tokenGetAt", OvVariant(0u)).asString(), u"a b");
    tokenizer->call(u"rewind");
    EXPECT_EQ(tokenizer->propertyGet(u"remainingTokens").asULong(), 2u);

    tokenizer->propertySet(u"skipMultipleSeparators", OvVariant(false));
    tokenizer->propertySet(u"text", OvVariant(u"x;;y"));
    EXPECT_EQ(tokenizer->propertyGet(u"tokensCount").asULong(), 3u);

    const OvReflectedClassIntfPtr defaults =
        reflectedOf(tokenizerClass().classCall(u"new", OvVariant(u"p q")));
    EXPECT_EQ(defaults->propertyGet(u"tokensCount").asULong(), 2u);
    // Nothing is persistent, so copying from another tokenizer changes nothing.
    defaults->propertyGet(u"nextToken");
    tokenizer->copyFrom(defaults);
    EXPECT_EQ(tokenizer->propertyGet(u"text").asString(), u"x;;y");
    EXPECT_EQ(tokenizer->propertyGet(u"remainingTokens").asULong(), 3u);
}

} // namespace
