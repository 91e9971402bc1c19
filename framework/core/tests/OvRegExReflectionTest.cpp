// OvRegEx through reflection: its class record, the "new" class methods, and calls and
// properties by name giving what the direct calls give.

#include "framework/core/OvRegEx.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <vector>

namespace {

using OvReflection::OvRegExCompileFlag;

const OvClassDescriptor& regexClass() {
    return OvRegEx::classInfoGetStatic();
}

OvReflectedClassIntfPtr reflectedOf(const OvVariant& object) {
    EXPECT_EQ(object.typeGet(), OvVariant::VAR_OBJECT);
    return object.asObject();
}

OvReflectedClassIntfPtr newRegEx(const char16_t* pattern, std::uint32_t flags) {
    return reflectedOf(regexClass().classCall(u"new", OvVariant(pattern), OvVariant(flags)));
}

TEST(OvRegExReflection, ClassRecord) {
    const OvClassDescriptor& info = regexClass();
    EXPECT_EQ(info.nameGet(), OvString(u"OvRegEx"));
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));
    EXPECT_EQ(OvClassRegistry::find(u"OvRegEx", false), &info);

    const OvStringArray own = info.propertyNamesGet(false, false);
    const OvStringArray ownTail(own.end() - 9, own.end());
    EXPECT_EQ(ownTail, ovTexts({u"ok", u"matchCount", u"matches", u"text", u"offset", u"pattern",
                                u"compileFlags", u"matchFlags", u"replaceFlags"}));
    EXPECT_EQ(info.propertyNamesGet(true, true),
              ovTexts({u"pattern", u"compileFlags", u"matchFlags", u"replaceFlags"}));
}

TEST(OvRegExReflection, MethodSignatures) {
    struct Case {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        std::int32_t signature;
    } cases[] = {
        {u"new", 0, true, 32003},          {u"new", 2, true, 32057},    {u"compile", 2, false, 156},
        {u"matchRangeGet", 1, false, 157}, {u"matchGet", 1, false, 32}, {u"replace", 1, false, 165},
        {u"replace", 2, false, 166},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvMethodKey key(c.params, c.name);
        const OvMethodDescriptor* method = c.classMethod
                                               ? regexClass().classMethodDescriptorFind(key, false)
                                               : regexClass().methodDescriptorFind(key, false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), c.signature);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }
}

TEST(OvRegExReflection, PropertyAccessorsAndDefaults) {
    struct Case {
        const char16_t* name;
        std::int32_t reader;
        std::int32_t writer;
        std::int64_t defaultValue; // -1: none
        bool persistent;
    } cases[] = {
        {u"ok", 2, -1, -1, false},          {u"matchCount", 31, -1, -1, false},
        {u"matches", 2, -1, -1, false},     {u"text", 5, 6, -1, false},
        {u"offset", 31, 33, 0, false},      {u"pattern", 5, 6, -1, true},
        {u"compileFlags", 31, 33, 0, true}, {u"matchFlags", 31, 33, 4, true},
        {u"replaceFlags", 31, 33, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvPropertyDescriptor* property = regexClass().propertyDescriptorGet(c.name, false);
        EXPECT_EQ(property->readerSignatureGet(), c.reader);
        EXPECT_EQ(property->writerSignatureGet(), c.writer);
        EXPECT_EQ(property->isPersistent(), c.persistent);
        ASSERT_EQ(property->hasDefault(), c.defaultValue >= 0);
        if (c.defaultValue >= 0) {
            EXPECT_EQ(property->defaultGet().typeGet(), OvVariant::VAR_UINT);
            EXPECT_EQ(property->defaultGet().asULong(), c.defaultValue);
        }
        EXPECT_EQ(property->labelGet(), OvString(c.name));
    }
}

TEST(OvRegExReflection, NewWithoutArgumentsIsNotCompiled) {
    const OvVariant made = regexClass().classCall(u"new");
    const OvReflectedClassIntfPtr regex = reflectedOf(made);
    // The variant holds the only reference; the pointer above holds one more.
    EXPECT_EQ(regex.get()->refCountGet(), 2);
    EXPECT_EQ(regex->classNameGet(), OvString(u"OvRegEx"));
    EXPECT_FALSE(regex->propertyGet(u"ok").asBool());
    EXPECT_EQ(regex->propertyGet(u"pattern").asString(), OvString());
    EXPECT_EQ(regex->propertyGet(u"text").asString(), OvString());
    EXPECT_EQ(regex->propertyGet(u"offset").asULong(), 0u);
    EXPECT_EQ(regex->propertyGet(u"compileFlags").asULong(), 0u);
    EXPECT_EQ(regex->propertyGet(u"matchFlags").asULong(), 4u);
    EXPECT_EQ(regex->propertyGet(u"replaceFlags").asULong(), 4u);

    const OvVariant matches = regex->propertyGet(u"matches");
    EXPECT_EQ(matches.typeGet(), OvVariant::VAR_BOOL);
    EXPECT_FALSE(matches.asBool());
    EXPECT_TRUE(regex->propertyGet(u"ok").asBool());
}

TEST(OvRegExReflection, NewWithARejectedPatternPassesTheErrorOn) {
    EXPECT_THROW(regexClass().classCall(u"new", OvVariant(u"(a"), OvVariant(0u)), std::regex_error);
    EXPECT_TRUE(newRegEx(u"(a)", 0)->propertyGet(u"ok").asBool());
}

struct Search {
    const char16_t* pattern;
    std::uint32_t compileFlags;
    std::uint32_t matchFlags;
    const char16_t* text;
    std::uint32_t offset;
};

const Search searches[] = {
    {u"(\\d+)-(\\d+)", 0, 4, u"12-34 56-78", 3},
    {u"(x)?(y*)b", 0, 4, u"ab", 0},
    {u"^abc", 0, 4, u"xyzabc", 3},
    {u"^abc", 0, 5, u"xyzabc", 3},
    {u"ABC", OvRegExCompileFlag::ICASE, 4, u"zabc", 0},
    {u"(a)(b)", OvRegExCompileFlag::NOSUB, 4, u"ab", 0},
    {u"", 0, 0, u"abc", 1},
    {u"x*", 0, 4, u"abc", 3},
};

TEST(OvRegExReflection, SearchByNameGivesTheDirectResults) {
    for (const Search& s : searches) {
        SCOPED_TRACE(ovTestText(s.pattern) + " on " + ovTestText(s.text));
        OvRegEx direct(s.pattern, s.compileFlags);
        direct.matchFlagsSet(s.matchFlags);
        direct.textSet(s.text);
        direct.offsetSet(s.offset);

        const OvReflectedClassIntfPtr byName = newRegEx(s.pattern, s.compileFlags);
        byName->propertySet(u"matchFlags", OvVariant(s.matchFlags));
        byName->propertySet(u"text", OvVariant(s.text));
        byName->propertySet(u"offset", OvVariant(s.offset));

        EXPECT_EQ(byName->propertyGet(u"matches").asBool(), direct.matchesGet());
        const OvVariant count = byName->propertyGet(u"matchCount");
        EXPECT_EQ(count.typeGet(), OvVariant::VAR_UINT);
        EXPECT_EQ(count.asULong(), direct.matchCountGet());
        for (std::uint32_t index = 0; index <= direct.matchCountGet(); ++index) {
            SCOPED_TRACE(index);
            const OvVariant at(index);
            EXPECT_EQ(byName->call(u"matchRangeGet", at), direct.matchRangeGet(index));
            EXPECT_EQ(byName->call(u"matchGet", at).asString(), direct.matchGet(index));
        }
        EXPECT_EQ(byName->call(u"replace", OvVariant(u"<$&>")).asString(), direct.replace(u"<$&>"));
        EXPECT_EQ(byName->call(u"replace", OvVariant(u"-"), OvVariant(0u)).asString(),
                  direct.replace(u"-", 0));
        EXPECT_EQ(byName->propertyGet(u"replaceFlags").asULong(), 0u);
    }
}

TEST(OvRegExReflection, CompileByNameAndThroughProperties) {
    const OvReflectedClassIntfPtr regex = newRegEx(u"b", 0);
    const OvVariant compiled = regex->call(u"compile", OvVariant(u"B"), OvVariant(1u));
    EXPECT_EQ(compiled.typeGet(), OvVariant::VAR_BOOL);
    EXPECT_TRUE(compiled.asBool());
    regex->propertySet(u"text", OvVariant(u"abc"));
    EXPECT_TRUE(regex->propertyGet(u"matches").asBool());

    regex->propertySet(u"compileFlags", OvVariant(0u));
    EXPECT_FALSE(regex->propertyGet(u"matches").asBool());

    EXPECT_THROW(regex->propertySet(u"pattern", OvVariant(u"b(")), std::regex_error);
    EXPECT_FALSE(regex->propertyGet(u"ok").asBool());
    EXPECT_EQ(regex->propertyGet(u"pattern").asString(), OvString(u"b("));
}

TEST(OvRegExReflection, OffsetPropertyChecksLikeTheDirectSetter) {
    const OvReflectedClassIntfPtr regex = newRegEx(u"a", 0);
    regex->propertySet(u"text", OvVariant(u"abc"));
    regex->propertySet(u"offset", OvVariant(2u));
    EXPECT_EQ(ovThrownMessage([&] { regex->propertySet(u"offset", OvVariant(5u)); }),
              OvString(u"Value 'Text offset'=5 is out of [0, 3] range"));
    EXPECT_EQ(regex->propertyGet(u"offset").asULong(), 2u);
}

TEST(OvRegExReflection, CopyFromTakesThePersistentPropertiesOnly) {
    const OvReflectedClassIntfPtr source = newRegEx(u"abc", OvRegExCompileFlag::ICASE);
    source->propertySet(u"text", OvVariant(u"xxABC"));
    source->propertySet(u"offset", OvVariant(2u));
    source->propertySet(u"matchFlags", OvVariant(5u));
    source->propertySet(u"replaceFlags", OvVariant(0u));

    const OvReflectedClassIntfPtr copy = reflectedOf(regexClass().classCall(u"new"));
    copy->copyFrom(OvBaseIntfPtr(source));
    EXPECT_TRUE(copy->propertyGet(u"ok").asBool());
    EXPECT_EQ(copy->propertyGet(u"pattern").asString(), OvString(u"abc"));
    EXPECT_EQ(copy->propertyGet(u"compileFlags").asULong(), OvRegExCompileFlag::ICASE);
    EXPECT_EQ(copy->propertyGet(u"matchFlags").asULong(), 5u);
    EXPECT_EQ(copy->propertyGet(u"replaceFlags").asULong(), 0u);
    EXPECT_EQ(copy->propertyGet(u"text").asString(), OvString());
    EXPECT_EQ(copy->propertyGet(u"offset").asULong(), 0u);

    copy->propertySet(u"text", OvVariant(u"ABC"));
    copy->propertySet(u"matchFlags", OvVariant(4u));
    EXPECT_TRUE(copy->propertyGet(u"matches").asBool());
}

} // namespace
