// The environment snapshot: which entries become items, with what names and values.

#include "framework/codecs/OvEnvironment.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct Item {
    const char16_t* name;
    const char16_t* value;
};

void expectItems(const OvStringIndexedMap& variables, const std::vector<Item>& expected) {
    ASSERT_EQ(variables.countGet(), expected.size());
    for (std::uint32_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(variables.nameGet(i), OvString(expected[i].name));
        const OvVariant value = variables.valueGet(i);
        EXPECT_EQ(value.typeGet(), OvVariant::VAR_STRING);
        EXPECT_EQ(value.asString(), OvString(expected[i].value));
    }
}

TEST(OvEnvironment, EntriesOfABlock) {
    const char* const block[] = {
        "=C:=C:\\Work",   // no name: skipped
        "   =blank name", // only blanks before "=": skipped
        "NO_EQUALS_SIGN", // skipped
        " \tPADDED\t = value \t",
        "A==b",
        "EMPTY=",
        "Path=lower",
        "PATH=upper",
        "PATH=second", // the first occurrence stays
        "UTF8=\xC3\xA9t\xC3\xA9",
        "BROKEN=\xC3", // not UTF-8: skipped
        nullptr,
    };
    OvStringIndexedMap variables{OvString()};
    environmentVariablesFrom(block, variables);
    expectItems(variables, {{u"PADDED", u"value"},
                            {u"A", u"=b"},
                            {u"EMPTY", u""},
                            {u"Path", u"lower"},
                            {u"PATH", u"upper"},
                            {u"UTF8", u"\u00E9t\u00E9"}});
}

TEST(OvEnvironment, SnapshotReplacesTheWholeMap) {
    OvStringIndexedMap variables(OvString(u"Previous"));
    variables.itemAddOrValueSet(u"STALE", OvVariant(1), true);
    environmentVariablesFrom(nullptr, variables);
    EXPECT_TRUE(variables.isEmpty());
}

TEST(OvEnvironment, TheProcessEnvironmentIsReadAtEveryCall) {
    ASSERT_EQ(setenv("OV_CODECS_TEST_VARIABLE", " first ", 1), 0);
    OvStringIndexedMap variables{OvString()};
    environmentVariablesGet(variables);
    EXPECT_EQ(variables.valueGet(u"OV_CODECS_TEST_VARIABLE").asString(), OvString(u"first"));

    ASSERT_EQ(setenv("OV_CODECS_TEST_VARIABLE", "second", 1), 0);
    environmentVariablesGet(variables);
    EXPECT_EQ(variables.valueGet(u"OV_CODECS_TEST_VARIABLE").asString(), OvString(u"second"));
    unsetenv("OV_CODECS_TEST_VARIABLE");
}

} // namespace
