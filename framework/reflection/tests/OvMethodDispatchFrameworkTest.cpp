// Every method and class method that the framework's reflected classes register, called by
// name, with its result checked; and a check that no registered member is left out.

#include "ReflectionTestClasses.h"

#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvRegEx.h"
#include "framework/core/OvRegExCompileFlag.h"
#include "framework/core/OvRegExMatchFlag.h"
#include "framework/core/OvRegExReplaceFlag.h"
#include "framework/core/OvStringTokenizer.h"
#include "framework/reflection/OvEnumeration.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvVariantType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using reflecttest::collection;
using reflecttest::narrow;

namespace {

// What a call must give: this exact value, a result of this type, a collection holding
// this text, or this refusal.
struct Expect {
    enum class Kind { value, type, holds, refusal } kind;
    OvVariant value;
    OvVariant::Type type = OvVariant::VAR_EMPTY;
    const char16_t* text = u"";
};
Expect is(const OvVariant& value) {
    return {Expect::Kind::value, value};
}
Expect typed(OvVariant::Type type) {
    return {Expect::Kind::type, OvVariant(), type};
}
Expect holds(const char16_t* text) {
    return {Expect::Kind::holds, OvVariant(), OvVariant::VAR_STRING_COLLECTION, text};
}
Expect refused(const char16_t* message) {
    return {Expect::Kind::refusal, OvVariant(), OvVariant::VAR_EMPTY, message};
}

// One call by name: on an object (its reflected interface) or, without one, a class method.
struct Row {
    const char16_t* key; // name|count, as the class lists it
    OvVariant target;    // the object; empty for a class method of cls
    const OvClassDescriptor* cls;
    std::vector<OvVariant> args;
    Expect expect;
};

OvVariant callByName(const Row& row) {
    const std::u16string key(row.key);
    const OvString name = OvString::fromUnits(std::u16string_view(key).substr(0, key.find(u'|')));
    const OvVariant params = row.args.empty() ? OvVariant() : OvVariant(row.args);
    if (row.target.typeGet() == OvVariant::VAR_EMPTY) {
        return row.cls->classCallMethod(name, params);
    }
    return OvIntfPtr<OvReflectedClassIntf>(row.target.asObject())->callMethod(name, params);
}

void check(const Row& row) {
    const std::string label = narrow(row.cls->nameGet()) + "." + narrow(row.key);
    if (row.expect.kind == Expect::Kind::refusal) {
        EXPECT_EQ(reflecttest::thrownMessage([&] { callByName(row); }), row.expect.text) << label;
        return;
    }
    const OvVariant result = callByName(row);
    switch (row.expect.kind) {
    case Expect::Kind::value:
        EXPECT_EQ(result.typeGet(), row.expect.value.typeGet()) << label;
        EXPECT_TRUE(result == row.expect.value) << label;
        break;
    case Expect::Kind::type:
        EXPECT_EQ(result.typeGet(), row.expect.type) << label;
        break;
    default: {
        ASSERT_EQ(result.typeGet(), OvVariant::VAR_STRING_COLLECTION) << label;
        const OvStringArray texts = result.asStringCollection();
        EXPECT_NE(std::find(texts.begin(), texts.end(), OvString(row.expect.text)), texts.end())
            << label;
    }
    }
}

OvVariant regExMade() {
    OvVariant regex = OvRegEx::classInfoGetStatic().classCall(u"new", OvVariant(u"(a)(b)"), 0u);
    OvIntfPtr<OvReflectedClassIntf> reflected(regex.asObject());
    reflected->propertySet(u"text", OvVariant(u"xab"));
    reflected->propertyGet(u"matches");
    return regex;
}

OvVariant colours() {
    const OvBaseIntfPtr made = ovCreate<OvBaseIntf, OvEnumeration>(u"Colours");
    OvIntfPtr<OvReflectedClassIntf>(made)->call(u"itemAdd", OvVariant(u"Red"), 1u, OvVariant(u"R"));
    return OvVariant(made);
}

// The members that every root reflected class registers, called on a regular expression.
std::vector<Row> standardRows() {
    const OvClassDescriptor* cls = &OvRegEx::classInfoGetStatic();
    const OvVariant re = regExMade();
    const OvVariant other = regExMade();
    // Matched and left alone by the rows that change an object.
    const OvVariant matched = regExMade();
    const OvVariant yes(true);
    const OvVariant no(false);
    return {
        {u"isKindOf|1", re, cls, {OvVariant(u"OvRegEx")}, is(yes)},
        {u"copyFrom|1", re, cls, {other}, is(OvVariant())},
        {u"asWeakReference|0", re, cls, {}, typed(OvVariant::VAR_OBJECT)},
        {u"isIndexed|0", re, cls, {}, is(no)},
        {u"isScripted|0", re, cls, {}, is(no)},
        {u"hasProperty|1", re, cls, {OvVariant(u"pattern")}, is(yes)},
        {u"propertyCanRead|1", re, cls, {OvVariant(u"ok")}, is(yes)},
        {u"propertyCanWrite|1", re, cls, {OvVariant(u"ok")}, is(no)},
        {u"propertyGet|1", re, cls, {OvVariant(u"pattern")}, is(OvVariant(u"(a)(b)"))},
        {u"propertySet|2", re, cls, {OvVariant(u"offset"), 1u}, is(OvVariant())},
        {u"propertyAttributeNamesGet|1", re, cls, {OvVariant(u"offset")}, holds(u"default")},
        {u"propertyHasAttribute|2",
         re,
         cls,
         {OvVariant(u"offset"), OvVariant(u"default")},
         is(yes)},
        {u"propertyAttributeGet|2",
         re,
         cls,
         {OvVariant(u"offset"), OvVariant(u"default")},
         is(OvVariant(0u))},
        {u"propertyLabelGet|1", re, cls, {OvVariant(u"pattern")}, is(OvVariant(u"pattern"))},
        {u"propertyDescriptionGet|1", re, cls, {OvVariant(u"pattern")}, is(OvVariant(u"pattern"))},
        {u"hasAttribute|1", re, cls, {OvVariant(u"help")}, is(no)},
        {u"attributeGet|1",
         re,
         cls,
         {OvVariant(u"help")},
         refused(u"Attribute 'help' could not be found in 'OvRegEx'")},
        {u"hasMethod|2", re, cls, {OvVariant(u"compile"), 2u}, is(yes)},
        {u"hasClassMethod|2", re, cls, {OvVariant(u"new"), 0u}, is(yes)},
        {u"callMethod|2", matched, cls, {OvVariant(u"matchGet"), 1u}, is(OvVariant(u"a"))},
        {u"call|1", re, cls, {OvVariant(u"isScripted")}, is(no)},
        {u"call|2", matched, cls, {OvVariant(u"matchGet"), 2u}, is(OvVariant(u"b"))},
        {u"call|3", re, cls, {OvVariant(u"compile"), OvVariant(u"a"), 0u}, is(yes)},
        {u"call|4",
         re,
         cls,
         {OvVariant(u"call"), OvVariant(u"compile"), OvVariant(u"a"), 0u},
         is(yes)},
        {u"call|5",
         re,
         cls,
         {OvVariant(u"call"), OvVariant(u"call"), OvVariant(u"compile"), OvVariant(u"a"), 0u},
         is(yes)},
        {u"call|6",
         re,
         cls,
         {OvVariant(u"call"), OvVariant(u"call"), OvVariant(u"call"), OvVariant(u"compile"),
          OvVariant(u"a"), 0u},
         is(yes)},
        {u"call|7",
         re,
         cls,
         {OvVariant(u"call"), OvVariant(u"call"), OvVariant(u"call"), OvVariant(u"call"),
          OvVariant(u"compile"), OvVariant(u"a"), 0u},
         is(yes)},
        {u"callClassMethod|2",
         re,
         cls,
         {OvVariant(u"new"), OvVariant()},
         typed(OvVariant::VAR_OBJECT)},
        {u"classCall|1", re, cls, {OvVariant(u"new")}, typed(OvVariant::VAR_OBJECT)},
        {u"classCall|2",
         re,
         cls,
         {OvVariant(u"new"), 1},
         refused(u"Class method new, taking 1 parameters, is not found in class OvRegEx")},
        {u"classCall|3",
         re,
         cls,
         {OvVariant(u"new"), OvVariant(u"a+"), 0u},
         typed(OvVariant::VAR_OBJECT)},
        {u"classCall|4",
         re,
         cls,
         {OvVariant(u"new"), 1, 2, 3},
         refused(u"Class method new, taking 3 parameters, is not found in class OvRegEx")},
        {u"classCall|5",
         re,
         cls,
         {OvVariant(u"new"), 1, 2, 3, 4},
         refused(u"Class method new, taking 4 parameters, is not found in class OvRegEx")},
        {u"classCall|6",
         re,
         cls,
         {OvVariant(u"new"), 1, 2, 3, 4, 5},
         refused(u"Class method new, taking 5 parameters, is not found in class OvRegEx")},
        {u"classCall|7",
         re,
         cls,
         {OvVariant(u"new"), 1, 2, 3, 4, 5, 6},
         refused(u"Class method new, taking 6 parameters, is not found in class OvRegEx")},
    };
}

std::vector<Row> ownRows() {
    const OvClassDescriptor* regEx = &OvRegEx::classInfoGetStatic();
    const OvClassDescriptor* enumeration = &OvEnumeration::classInfoGetStatic();
    const OvClassDescriptor* check = &OvNumericCheck::classInfoGetStatic();
    const OvClassDescriptor* meta = &OvMetaclass::classInfoGetStatic();
    const OvClassDescriptor* tokenizer = &OvStringTokenizer::classInfoGetStatic();
    const OvVariant re = regExMade();
    const OvVariant colour = colours();
    const OvVariant metaclass(OvMetaclass::instanceGet());
    const OvVariant tokens = tokenizer->classCall(u"new", OvVariant(u"a b c"));
    const OvVariant none;
    const OvVariant yes(true);
    const OvVariant rx(u"OvRegEx");
    const auto strings = [](std::initializer_list<const char16_t*> items) {
        std::vector<OvVariant> list;
        for (const char16_t* item : items) {
            list.emplace_back(item);
        }
        return list;
    };
    return {
        // OvRegEx
        {u"new|0", none, regEx, {}, typed(OvVariant::VAR_OBJECT)},
        {u"new|2", none, regEx, {OvVariant(u"a+"), 0u}, typed(OvVariant::VAR_OBJECT)},
        {u"compile|2", re, regEx, {OvVariant(u"(a)(b)"), 0u}, is(yes)},
        {u"matchRangeGet|1", re, regEx, {0u}, is(collection({1u, 3u}))},
        {u"matchGet|1", re, regEx, {0u}, is(OvVariant(u"ab"))},
        {u"replace|1", re, regEx, {OvVariant(u"[$2$1]")}, is(OvVariant(u"x[ba]"))},
        {u"replace|2", re, regEx, {OvVariant(u"-"), 0u}, is(OvVariant(u"x-"))},
        // OvEnumeration and the enumerations' instances
        {u"itemAdd|3", colour, enumeration, strings({u"Blue", u"2", u""}), is(none)},
        {u"countGet|0", colour, enumeration, {}, is(OvVariant(2))},
        {u"itemGet|1", colour, enumeration, {0}, is(OvVariant(1u))},
        {u"valueGet|1", colour, enumeration, strings({u"Red"}), is(OvVariant(1u))},
        {u"valueExists|1", colour, enumeration, {1u}, is(yes)},
        {u"valueIndexGet|1", colour, enumeration, {OvVariant(u"2")}, is(OvVariant(1u))},
        {u"valueSymbolGet|1", colour, enumeration, {1u}, is(OvVariant(u"Red"))},
        {u"symbolLabelGet|1", colour, enumeration, strings({u"Red"}), is(OvVariant(u"R"))},
        {u"valueLabelGet|1", colour, enumeration, {OvVariant(u"2")}, is(OvVariant(u"Blue"))},
        {u"hasSymbol|1", colour, enumeration, strings({u"Green"}), is(OvVariant(false))},
        {u"instance|0",
         none,
         &OvVariantType::classInfoGetStatic(),
         {},
         typed(OvVariant::VAR_OBJECT)},
        {u"instance|0",
         none,
         &OvReflection::OvRegExCompileFlag::classInfoGetStatic(),
         {},
         typed(OvVariant::VAR_OBJECT)},
        {u"instance|0",
         none,
         &OvReflection::OvRegExMatchFlag::classInfoGetStatic(),
         {},
         typed(OvVariant::VAR_OBJECT)},
        {u"instance|0",
         none,
         &OvReflection::OvRegExReplaceFlag::classInfoGetStatic(),
         {},
         typed(OvVariant::VAR_OBJECT)},
        // OvNumericCheck
        {u"checkRangeFloat|4", none, check, {0.0, 1.0, 0.5, OvVariant(u"x")}, is(none)},
        {u"checkRangeInteger|4",
         none,
         check,
         {0, 10, 11, OvVariant(u"n")},
         refused(u"Value 'n'=11 is out of [0, 10] range")},
        {u"checkRangeUInteger|4", none, check, {0u, 10u, 10u, OvVariant(u"n")}, is(none)},
        {u"checkRangeLLInteger|4",
         none,
         check,
         {-1, 1, OvVariant(u"-1"), OvVariant(u"")},
         is(none)},
        {u"checkRangeULLInteger|4",
         none,
         check,
         {0u, 1u, 2u, OvVariant(u"")},
         refused(u"Value 2 is out of [0, 1] range")},
        // OvMetaclass
        {u"get|0", none, meta, {}, typed(OvVariant::VAR_OBJECT)},
        {u"objectNamesGet|0", metaclass, meta, {}, holds(u"OvRegEx")},
        {u"baseObjectNamesGet|1", metaclass, meta, strings({u"OvVariantType"}),
         holds(u"OvEnumeration")},
        {u"hasClass|1", metaclass, meta, {rx}, is(yes)},
        {u"isKindOf|2", metaclass, meta, strings({u"OvVariantType", u"OvEnumeration"}), is(yes)},
        {u"hasAttribute|2", metaclass, meta, strings({u"OvRegEx", u"help"}), is(OvVariant(false))},
        {u"attributeNamesGet|1", metaclass, meta, strings({u"OvRegExMatchFlag"}), holds(u"help")},
        {u"attributeGet|2", metaclass, meta, strings({u"OvRegExMatchFlag", u"help"}),
         typed(OvVariant::VAR_STRING)},
        {u"methodNamesGet|1", metaclass, meta, {rx}, holds(u"copyFrom|1")},
        {u"classMethodNamesGet|1", metaclass, meta, {rx}, holds(u"new|2")},
        {u"thisMethodNamesGet|1", metaclass, meta, {rx}, holds(u"compile|2")},
        {u"thisClassMethodNamesGet|1", metaclass, meta, {rx}, holds(u"new|0")},
        {u"hasMethod|2", metaclass, meta, strings({u"OvRegEx", u"compile|2"}), is(yes)},
        {u"hasClassMethod|2", metaclass, meta, strings({u"OvRegEx", u"new|0"}), is(yes)},
        {u"propertyNamesGet|1", metaclass, meta, {rx}, holds(u"type")},
        {u"thisPropertyNamesGet|1", metaclass, meta, {rx}, holds(u"text")},
        {u"persistentPropertyNamesGet|1", metaclass, meta, {rx}, holds(u"pattern")},
        {u"thisPersistentPropertyNamesGet|1", metaclass, meta, {rx}, holds(u"compileFlags")},
        {u"hasProperty|2", metaclass, meta, strings({u"OvRegEx", u"pattern"}), is(yes)},
        {u"propertyCanRead|2", metaclass, meta, strings({u"OvRegEx", u"ok"}), is(yes)},
        {u"propertyCanWrite|2", metaclass, meta, strings({u"OvRegEx", u"ok"}),
         is(OvVariant(false))},
        {u"propertyAttributeNamesGet|2", metaclass, meta, strings({u"OvRegEx", u"offset"}),
         holds(u"default")},
        {u"propertyHasAttribute|3", metaclass, meta, strings({u"OvRegEx", u"offset", u"default"}),
         is(yes)},
        {u"propertyAttributeGet|3", metaclass, meta, strings({u"OvRegEx", u"offset", u"default"}),
         is(OvVariant(0u))},
        {u"propertyLabelGet|2", metaclass, meta, strings({u"OvRegEx", u"text"}),
         is(OvVariant(u"text"))},
        {u"propertyDescriptionGet|2", metaclass, meta, strings({u"OvRegEx", u"text"}),
         is(OvVariant(u"text"))},
        {u"objectCreate|1", metaclass, meta, {rx}, typed(OvVariant::VAR_OBJECT)},
        {u"objectCreate|2", metaclass, meta, strings({u"OvStringTokenizer", u"a b"}),
         typed(OvVariant::VAR_OBJECT)},
        {u"objectCreate|3",
         metaclass,
         meta,
         {rx, OvVariant(u"a+"), 0u},
         typed(OvVariant::VAR_OBJECT)},
        {u"objectCreate|4",
         metaclass,
         meta,
         {rx, 1, 2, 3},
         refused(u"Class method new, taking 3 parameters, is not found in class OvRegEx")},
        {u"objectCreate|5",
         metaclass,
         meta,
         {rx, 1, 2, 3, 4},
         refused(u"Class method new, taking 4 parameters, is not found in class OvRegEx")},
        {u"objectCreate|6",
         metaclass,
         meta,
         {rx, 1, 2, 3, 4, 5},
         refused(u"Class method new, taking 5 parameters, is not found in class OvRegEx")},
        // OvStringTokenizer
        {u"new|0", none, tokenizer, {}, typed(OvVariant::VAR_OBJECT)},
        {u"new|1", none, tokenizer, strings({u"a b"}), typed(OvVariant::VAR_OBJECT)},
        {u"new|2", none, tokenizer, strings({u"a;b", u";"}), typed(OvVariant::VAR_OBJECT)},
        {u"tokenGetAt|1", tokens, tokenizer, {1u}, is(OvVariant(u"b"))},
        {u"rewind|0", tokens, tokenizer, {}, is(none)},
    };
}

} // namespace

TEST(OvMethodDispatchFramework, StandardMembersByName) {
    for (const Row& row : standardRows()) {
        check(row);
    }
}

TEST(OvMethodDispatchFramework, OwnMembersByName) {
    for (const Row& row : ownRows()) {
        check(row);
    }
}

TEST(OvMethodDispatchFramework, NoRegisteredMemberIsLeftOut) {
    std::set<std::u16string> standard;
    for (const Row& row : standardRows()) {
        standard.insert(row.key);
    }
    std::set<std::pair<const OvClassDescriptor*, std::u16string>> own;
    for (const Row& row : ownRows()) {
        own.insert({row.cls, row.key});
    }
    const OvClassDescriptor* classes[] = {
        &OvRegEx::classInfoGetStatic(),
        &OvEnumeration::classInfoGetStatic(),
        &OvVariantType::classInfoGetStatic(),
        &OvReflection::OvRegExCompileFlag::classInfoGetStatic(),
        &OvReflection::OvRegExMatchFlag::classInfoGetStatic(),
        &OvReflection::OvRegExReplaceFlag::classInfoGetStatic(),
        &OvNumericCheck::classInfoGetStatic(),
        &OvMetaclass::classInfoGetStatic(),
        &OvStringTokenizer::classInfoGetStatic(),
    };
    for (const OvClassDescriptor* cls : classes) {
        for (const auto* methods : {&cls->methodsGet(), &cls->classMethodsGet()}) {
            for (const auto& [key, method] : *methods) {
                const std::u16string text = key.asString().units();
                const bool covered = own.count({cls, text}) > 0 ||
                                     (methods == &cls->methodsGet() && standard.count(text) > 0);
                EXPECT_TRUE(covered) << narrow(cls->nameGet()) << "." << narrow(key.asString());
            }
        }
    }
}
