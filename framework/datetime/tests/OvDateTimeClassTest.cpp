// The reflected class "OvDateTime": what it registers, the calendar class methods, date-times
// created, read, written and called by name, the reflected-object members it answers, and
// ovDT arguments and results of other classes' reflected calls.

#include "DateTimeTestSupport.h"
#include "framework/containers/OvRange.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMetaclass.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyDescriptor.h"

#include <cstdint>

namespace {

const OvClassDescriptor& dateTimeClass() {
    return OvDateTime::classInfoGetStatic();
}

OvReflectedClassIntfPtr reflectedDateTime(ovDT value) {
    return OvReflectedClassIntfPtr(OvDateTime::create(value));
}

TEST(OvDateTimeClass, Registration) {
    const OvClassDescriptor& info = dateTimeClass();
    EXPECT_EQ(&OvDateTime::classInfoGetStatic(), &info);
    EXPECT_EQ(OvClassRegistry::find(u"OvDateTime", false), &info);
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_EQ(info.methodsGet().size(), 44u);
    EXPECT_EQ(info.classMethodsGet().size(), 8u);
    EXPECT_EQ(info.propertyNamesGet(false, true),
              ovTexts({u"type", u"attributeNames", u"propertyNames", u"persistentPropertyNames",
                       u"weakReference", u"leapYear", u"daysInMonth", u"daysInYear", u"dayOfYear",
                       u"dayOfWeek", u"year", u"month", u"dayOfMonth", u"hours", u"minutes",
                       u"seconds", u"milliseconds"}));
    EXPECT_TRUE(info.propertyNamesGet(true, true).empty());
    EXPECT_TRUE(info.attributesGet()->attributeNamesGet().empty());
}

TEST(OvDateTimeClass, OwnMethods) {
    struct Case {
        const char16_t* name;
        std::uint32_t params;
        bool classMethod;
        std::int32_t signature;
    } cases[] = {
        {u"asString", 0, false, 5},         {u"asDateString", 0, false, 5},
        {u"asTimeString", 0, false, 5},     {u"asString", 1, false, 121},
        {u"streamRead", 1, false, 114},     {u"streamWrite", 1, false, 114},
        {u"isLeapYear", 1, true, 32072},    {u"daysInMonthGet", 2, true, 32073},
        {u"daysInYearGet", 1, true, 32074}, {u"dayOfWeekGet", 3, true, 32075},
        {u"bias", 0, true, 32003},          {u"isDstActive", 0, true, 32092},
        {u"compare", 1, false, 73},         {u"add", 1, false, 73},
        {u"subtract", 1, false, 73},        {u"now", 0, true, 32002},
        {u"new", 0, true, 32002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvMethodKey key(c.params, c.name);
        const OvMethodDescriptor* method =
            c.classMethod ? dateTimeClass().classMethodDescriptorFind(key, false)
                          : dateTimeClass().methodDescriptorFind(key, false);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->signatureGet(), c.signature);
        EXPECT_FALSE(method->attributesGet()->hasAttribute(u"help"));
    }
    const OvReflectedClassIntfPtr t = reflectedDateTime(1);
    struct Lookup {
        const char16_t* member;
        const char16_t* name;
        std::uint32_t params;
        bool found;
    } lookups[] = {
        {u"hasMethod", u"asString", 0, true},
        {u"hasMethod", u"asString", 1, true},
        {u"hasMethod", u"asString", 2, false},
        {u"hasMethod", u"asString", 3, false},
        {u"hasClassMethod", u"daysInMonthGet", 2, true},
        {u"hasClassMethod", u"daysInMonthGet", 0, false},
        {u"hasClassMethod", u"now", 0, true},
        {u"hasMethod", u"now", 0, false},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(testing::Message() << ovTestText(l.name) << ' ' << l.params);
        EXPECT_EQ(t->call(l.member, OvVariant(l.name), OvVariant(l.params)).asBool(), l.found);
    }
}

TEST(OvDateTimeClass, PropertiesDefaultsAndRecordedRanges) {
    struct Case {
        const char16_t* name;
        std::int32_t reader;
        std::int32_t writer;
        std::int64_t defaultValue; // -1: none
        std::uint32_t min, max;    // max 0: no restriction
    } cases[] = {
        {u"leapYear", 2, -1, -1, 0, 0},    {u"daysInMonth", 31, -1, -1, 0, 0},
        {u"daysInYear", 31, -1, -1, 0, 0}, {u"dayOfYear", 31, -1, -1, 0, 0},
        {u"dayOfWeek", 31, -1, -1, 0, 0},  {u"year", 3, 4, 2000, 0, 0},
        {u"month", 31, 33, 1, 1, 12},      {u"dayOfMonth", 31, 33, 1, 1, 31},
        {u"hours", 31, 33, 0, 0, 23},      {u"minutes", 31, 33, 0, 0, 59},
        {u"seconds", 31, 33, 0, 0, 59},    {u"milliseconds", 31, 33, 0, 0, 999},
    };
    const OvReflectedClassIntfPtr t = reflectedDateTime(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        const OvPropertyDescriptor* property = dateTimeClass().propertyDescriptorGet(c.name, false);
        EXPECT_EQ(property->readerSignatureGet(), c.reader);
        EXPECT_EQ(property->writerSignatureGet(), c.writer);
        EXPECT_TRUE(t->propertyCanRead(c.name));
        EXPECT_EQ(t->propertyCanWrite(c.name), c.writer != -1);
        EXPECT_FALSE(t->propertyHasAttribute(c.name, u"label"));
        EXPECT_FALSE(t->propertyHasAttribute(c.name, u"persistent"));
        EXPECT_EQ(t->propertyHasAttribute(c.name, u"default"), c.defaultValue != -1);
        if (c.defaultValue != -1) {
            const OvVariant defaultValue = t->propertyAttributeGet(c.name, u"default");
            EXPECT_EQ(defaultValue.typeGet(), OvVariant::VAR_UINT);
            EXPECT_EQ(defaultValue.asLLong(), c.defaultValue);
        }
        EXPECT_EQ(t->propertyHasAttribute(c.name, u"restriction"), c.max != 0);
        if (c.max != 0) {
            const OvReflectedClassIntfPtr range(
                t->propertyAttributeGet(c.name, u"restriction").asObject());
            ASSERT_FALSE(range.isNull());
            EXPECT_TRUE(range->isKindOf(OvString(u"OvRange")));
            const OvVariant min = range->propertyGet(u"min");
            const OvVariant max = range->propertyGet(u"max");
            EXPECT_EQ(min.typeGet(), OvVariant::VAR_UINT);
            EXPECT_EQ(min.asULong(), c.min);
            EXPECT_EQ(max.asULong(), c.max);
            EXPECT_FALSE(range->propertyGet(u"isStrictMin").asBool());
            EXPECT_FALSE(range->propertyGet(u"isStrictMax").asBool());
        }
    }
    for (const char16_t* standard : {u"type", u"attributeNames", u"propertyNames",
                                     u"persistentPropertyNames", u"weakReference"}) {
        EXPECT_FALSE(t->propertyCanWrite(standard)) << ovTestText(standard);
    }
}

TEST(OvDateTimeClass, ComponentsByName) {
    const OvReflectedClassIntfPtr t(OvVariant(dateTimeClass().classCall(u"new")).asObject());
    EXPECT_EQ(t->call(u"asString").asString(), u"2000-01-01 00:00:00");
    EXPECT_EQ(t->propertyGet(u"dayOfWeek").asULong(), 6u);
    EXPECT_EQ(t->propertyGet(u"year").typeGet(), OvVariant::VAR_INT);

    t->propertySet(u"year", OvVariant(-44));
    t->propertySet(u"month", OvVariant(u"3"));
    t->propertySet(u"dayOfMonth", OvVariant(15u));
    EXPECT_EQ(t->call(u"asDateString").asString(), u"-44-03-15");
    EXPECT_EQ(t->propertyGet(u"dayOfYear").asULong(), 74u);
    EXPECT_TRUE(t->propertyGet(u"leapYear").asBool());
    EXPECT_EQ(t->propertyGet(u"daysInYear").asULong(), 366u);

    // The recorded range takes no part: the setter checks and refuses.
    EXPECT_EQ(ovThrownMessage([&] { t->propertySet(u"month", OvVariant(13u)); }),
              u"Setting month to 13 would result in invalid date time object");
    EXPECT_EQ(t->propertyGet(u"month").asULong(), 3u);
    EXPECT_EQ(ovThrownMessage([&] { t->propertySet(u"year", OvVariant(u"soon")); }),
              u"Could not convert string 'soon' to int32_t");
}

TEST(OvDateTimeClass, CreatedByName) {
    dateTimeClass();
    const OvVariant created = OvMetaclass::instanceGet()->objectCreate(u"OvDateTime");
    const OvDateTime* made = heldAs<OvDateTime>(created);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->refCountGet(), 1);
    EXPECT_EQ(made->asString(u"%F %X.%l"), u"2000-01-01 00:00:00.000");

    const ovDT before = OvDateTime().valueGet();
    const ovDT now = dateTimeValueOf(reflectedDateTime(5)->classCall(u"now"));
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 60000);
}

TEST(OvDateTimeClass, CalendarClassMethods) {
    struct Case {
        const char16_t* name;
        OvVariant a1, a2, a3;
        std::uint32_t params;
        std::uint64_t result;
    } cases[] = {
        {u"isLeapYear", 2000, {}, {}, 1, 1},      {u"isLeapYear", 2024, {}, {}, 1, 1},
        {u"isLeapYear", 1900, {}, {}, 1, 0},      {u"isLeapYear", 2023, {}, {}, 1, 0},
        {u"isLeapYear", 2100, {}, {}, 1, 0},      {u"isLeapYear", 0, {}, {}, 1, 1},
        {u"isLeapYear", -400, {}, {}, 1, 1},      {u"isLeapYear", -100, {}, {}, 1, 0},
        {u"daysInMonthGet", 2023, 2u, {}, 2, 28}, {u"daysInMonthGet", 2024, 2u, {}, 2, 29},
        {u"daysInMonthGet", 1900, 2u, {}, 2, 28}, {u"daysInMonthGet", 2000, 2u, {}, 2, 29},
        {u"daysInMonthGet", 1999, 7u, {}, 2, 31}, {u"daysInMonthGet", 1999, 8u, {}, 2, 31},
        {u"daysInMonthGet", 1999, 9u, {}, 2, 30}, {u"daysInMonthGet", 1999, 0u, {}, 2, 0},
        {u"daysInMonthGet", 1999, 13u, {}, 2, 0}, {u"daysInYearGet", 2000, {}, {}, 1, 366},
        {u"daysInYearGet", 1900, {}, {}, 1, 365}, {u"dayOfWeekGet", 2000, 1u, 1u, 3, 6},
        {u"dayOfWeekGet", 2024, 1u, 1u, 3, 1},    {u"dayOfWeekGet", 2024, 2u, 29u, 3, 4},
        {u"dayOfWeekGet", 2023, 2u, 29u, 3, 0},   {u"dayOfWeekGet", 2023, 2u, 0u, 3, 0},
        {u"dayOfWeekGet", 2023, 13u, 1u, 3, 0},   {u"dayOfWeekGet", -1, 12u, 31u, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ovTestText(c.name) << ' ' << c.a1.asLong());
        const OvVariant result = c.params == 1 ? dateTimeClass().classCall(c.name, c.a1)
                                 : c.params == 2
                                     ? dateTimeClass().classCall(c.name, c.a1, c.a2)
                                     : dateTimeClass().classCall(c.name, c.a1, c.a2, c.a3);
        EXPECT_EQ(result.asULLong(), c.result);
    }
    EXPECT_EQ(spanValueOf(reflectedDateTime(1)->classCall(u"bias")),
              spanValueOf(OvDateTime::bias()));
    EXPECT_EQ(dateTimeClass().classCall(u"isDstActive").typeGet(), OvVariant::VAR_BOOL);
}

TEST(OvDateTimeClass, ArithmeticByName) {
    const OvReflectedClassIntfPtr t = reflectedDateTime(86400000);
    EXPECT_EQ(dateTimeValueOf(t->call(u"add", OvTimeSpan::variantFromValue(-1))), 86399999);
    EXPECT_EQ(spanValueOf(t->call(u"subtract", OvDateTime::variantFromValue(0))), 86400000);
    EXPECT_EQ(t->call(u"compare", OvDateTime::variantFromValue(0)).asLong(), 1);
    EXPECT_EQ(t->call(u"asString", OvVariant(u"%A")).asString(), u"Sunday");
    EXPECT_EQ(t->call(u"asTimeString").asString(), u"00:00:00");
}

TEST(OvDateTimeClass, ReflectedObjectMembers) {
    OvDateTime stackTime(7);
    EXPECT_TRUE(stackTime.typeIs(u"OvDateTime"));
    EXPECT_FALSE(stackTime.typeIs(u"ovdatetime"));
    EXPECT_FALSE(stackTime.typeIs(u"OvTimeSpan"));
    EXPECT_EQ(stackTime.classNameGet(), u"OvDateTime");
    EXPECT_EQ(stackTime.propertyGet(u"type").asString(), u"OvDateTime");
    EXPECT_TRUE(stackTime.isKindOf(OvString(u"OvDateTime")));
    EXPECT_FALSE(stackTime.isKindOf(OvString(u"OvTimeSpan")));
    EXPECT_FALSE(stackTime.isKindOf(OvReflectedClassIntfPtr()));
    EXPECT_FALSE(stackTime.isIndexed());
    EXPECT_FALSE(stackTime.isScripted());

    EXPECT_EQ(stackTime.requestIntf(OvReflectedClassIntf::intfId, true),
              static_cast<void*>(static_cast<OvReflectedClassIntf*>(&stackTime)));
    EXPECT_EQ(stackTime.refCountGet(), 2);
    EXPECT_EQ(stackTime.requestIntf(OvBaseIntf::intfId, false),
              static_cast<void*>(static_cast<OvBaseIntf*>(&stackTime)));
    EXPECT_EQ(stackTime.requestIntf(OvIntfId{1, 2, 3, 4}, true), nullptr);
    stackTime.decRef();
    EXPECT_EQ(stackTime.refCountGet(), 1);
    stackTime.propertyGet(u"weakReference");
    EXPECT_EQ(stackTime.refCountGet(), 1);

    EXPECT_TRUE(stackTime.attributeNamesGet().empty());
    EXPECT_FALSE(stackTime.hasAttribute(u"help"));
    EXPECT_EQ(ovThrownMessage([&] { stackTime.attributeGet(u"help"); }),
              u"Attribute 'help' could not be found in 'OvDateTime'");
    EXPECT_FALSE(stackTime.hasProperty(u"colour"));
    EXPECT_EQ(ovThrownMessage([&] { stackTime.propertyCanRead(u"colour"); }),
              u"There is no 'colour' property in class 'OvDateTime'");

    stackTime.copyFrom(OvDateTime::create(99));
    EXPECT_EQ(stackTime.valueGet(), 7);
    for (const OvBaseIntfPtr& refused :
         {OvTimeSpan::create(1), OvBaseIntfPtr(), ovCreate<OvBaseIntf, PlainObject>(u"x")}) {
        EXPECT_EQ(ovThrownMessage([&] { stackTime.copyFrom(refused); }),
                  u"Could not copy from object of different type");
    }
}

// A class of another library whose reflected members take and give ovDT values.
class Stamped : public OvReflectedRc<Stamped> {
public:
    static constexpr const char16_t* ovTypeName = u"TestStamped";
    static const OvClassDescriptor& classInfoGetStatic() {
        static const OvClassRegistration registration(
            u"TestStamped", OvString(), nullptr, OvClassRegistration::Members::standard,
            [](OvClassRegistration& r) {
                r.method<195>(u"stampGet", &Stamped::stampGet);
                r.method<196>(u"stampSet", &Stamped::stampSet);
            });
        return registration.classGet();
    }
    ovDT stampGet() { return stamp_; }
    bool stampSet(ovDT stamp) {
        stamp_ = stamp;
        return true;
    }

private:
    ovDT stamp_ = 0;
};

TEST(OvDateTimeClass, OvDTArgumentsAndResultsOfReflectedCallsAreDateTimes) {
    dateTimeClass();
    Stamped stamped;
    EXPECT_TRUE(stamped.call(u"stampSet", OvDateTime::variantFromValue(1234567890123)).asBool());
    const OvVariant stamp = stamped.call(u"stampGet");
    const OvDateTime* result = heldAs<OvDateTime>(stamp);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->asString(), u"2039-02-13 23:31:30");
    EXPECT_EQ(result->refCountGet(), 1);

    stamped.call(u"stampSet", OvVariant(std::int64_t{-1}));
    EXPECT_EQ(dateTimeValueOf(stamped.call(u"stampGet")), -1);
    EXPECT_EQ(ovThrownMessage([&] { stamped.call(u"stampSet", OvTimeSpan::variantFromValue(1)); }),
              u"Could not convert variant to ovDT value");
}

} // namespace
