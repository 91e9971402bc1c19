// Which properties a registration accepts, which registration applies to an object, and how a
// property's text is read and written.

#include "framework/gui/widgets/tests/OvI18nTestObjects.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct RegistrationCase {
    const char* name;
    // Registered for samples before the call; null for none.
    const char16_t* earlier;
    const char16_t* names;
    bool reset;
    // The sample properties in force afterwards, in name order.
    std::vector<std::string> expected;
    // Whether the forms' registration made before is still in force.
    bool formKept;
};

class RegistrationTest : public testing::TestWithParam<RegistrationCase> {
protected:
    // The names of the properties that apply to a sample, in name order.
    std::vector<std::string> sampleProperties() const {
        std::vector<std::string> names;
        if (const OvI18nManager::PropertySet* found = manager_.translatablePropertiesFind(&sample_)) {
            for (const OvI18nProperty& property : *found) {
                names.emplace_back(property.metaGet().name());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    OvI18nManager manager_{nullptr, u"Tests"};
    Sample sample_;
    ui::Form form_;
};

TEST_P(RegistrationTest, AcceptsReadableWritableTextsAndLists) {
    const RegistrationCase& c = GetParam();
    manager_.translatablePropertiesSet(&ui::Form::staticMetaObject, u"Caption", false);
    if (c.earlier != nullptr) {
        manager_.translatablePropertiesSet(&Sample::staticMetaObject, c.earlier, false);
    }
    manager_.translatablePropertiesSet(&Sample::staticMetaObject, c.names, c.reset);
    EXPECT_EQ(sampleProperties(), c.expected);
    EXPECT_EQ(manager_.translatablePropertiesFind(&form_) != nullptr, c.formKept);
}

const RegistrationCase registrationCases[] = {
    {"One", nullptr, u"Title", false, {"Title"}, true},
    {"TwiceAndInOtherCase", nullptr, u"Title,TITLE,title", false, {"Title"}, true},
    {"EmptyNamesAndExtraCommas", nullptr, u",Title,,Title,", false, {"Title"}, true},
    {"BlankAfterCommaFindsNothing", nullptr, u"Title, Lines", false, {"Title"}, true},
    {"TwoProperties", nullptr, u"lines,Title", false, {"Lines", "Title"}, true},
    {"ReadOnlyText", nullptr, u"Label", false, {}, true},
    {"Integer", nullptr, u"Number", false, {}, true},
    {"ObjectValued", nullptr, u"Partner", false, {}, true},
    {"ListOfLines", nullptr, u"Lines", false, {"Lines"}, true},
    {"Unknown", nullptr, u"Nothing", false, {}, true},
    {"OnlyCommas", nullptr, u",,", false, {}, true},
    {"SecondCallReplaces", u"Title", u"Lines", false, {"Lines"}, true},
    {"SecondCallAcceptingNoneKeeps", u"Title", u"Number,Label", false, {"Title"}, true},
    {"ResetAcceptingNoneLeavesNoClass", u"Title", u"Number", true, {}, false},
    {"ResetThenRegisters", u"Title", u"Lines", true, {"Lines"}, false},
};

INSTANTIATE_TEST_SUITE_P(Table, RegistrationTest, testing::ValuesIn(registrationCases),
                         uitest::caseName<RegistrationCase>);

TEST(RegistrationLookup, AppliesToTheClassAndItsDescendantsOnly) {
    OvI18nManager manager(nullptr, u"Tests");
    Sample sample;
    DerivedSample derived;
    ui::Form form;
    QPushButton button;
    EXPECT_EQ(manager.translatablePropertiesFind(&sample), nullptr);

    manager.translatablePropertiesSet(&Sample::staticMetaObject, u"Title", false);
    manager.translatablePropertiesSet(&ui::Form::staticMetaObject, u"Caption", false);
    const OvI18nManager::PropertySet* forSample = manager.translatablePropertiesFind(&sample);
    ASSERT_NE(forSample, nullptr);
    EXPECT_EQ(manager.translatablePropertiesFind(&derived), forSample);
    const OvI18nManager::PropertySet* forForm = manager.translatablePropertiesFind(&form);
    ASSERT_NE(forForm, nullptr);
    ASSERT_EQ(forForm->size(), 1u);
    EXPECT_STREQ(forForm->begin()->metaGet().name(), "Caption");
    EXPECT_EQ(manager.translatablePropertiesFind(&button), nullptr);
    EXPECT_EQ(manager.translatablePropertiesFind(nullptr), nullptr);

    manager.translatablePropertiesSet(nullptr, u"Caption", true);
    EXPECT_EQ(manager.translatablePropertiesFind(&form), nullptr);
}

TEST(PropertyText, ListsJoinWithLineFeedsAndSplitAtEveryBreak) {
    Sample sample;
    const OvI18nProperty lines(ui::rtti::propertyFind(&Sample::staticMetaObject, QStringLiteral("Lines")));
    sample.lines = {QStringLiteral("first"), QStringLiteral("second")};
    const OvString text = propertyTextGet(lines, &sample);
    EXPECT_EQ(text, OvString(u"first\nsecond"));

    propertyTextSet(lines, &sample, u"a\r\nb\rc\nd");
    EXPECT_EQ(sample.lines, QStringList({"a", "b", "c", "d"}));
    propertyTextSet(lines, &sample, text);
    EXPECT_EQ(sample.lines, QStringList({"first", "second"}));
}

TEST(PropertyText, NothingWithoutPropertyOrInstanceOrTextKind) {
    Sample sample(QStringLiteral("Open"));
    const OvI18nProperty title(ui::rtti::propertyFind(&Sample::staticMetaObject, QStringLiteral("Title")));
    const OvI18nProperty number(ui::rtti::propertyFind(&Sample::staticMetaObject, QStringLiteral("Number")));
    EXPECT_EQ(propertyTextGet(OvI18nProperty(), &sample), OvString());
    EXPECT_EQ(propertyTextGet(title, nullptr), OvString());
    EXPECT_EQ(propertyTextGet(number, &sample), OvString());
    propertyTextSet(OvI18nProperty(), &sample, u"x");
    propertyTextSet(title, nullptr, u"x");
    propertyTextSet(number, &sample, u"5");
    EXPECT_EQ(sample.title, QStringLiteral("Open"));
    EXPECT_EQ(sample.number, 0);
}

} // namespace
