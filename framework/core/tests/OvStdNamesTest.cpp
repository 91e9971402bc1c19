#include "framework/core/OvStdNames.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(OvStdNames, TextsAndOneSharedObjectEach) {
    const struct {
        const OvString& (*accessor)();
        const char16_t* text;
    } names[] = {
        {OvStdNames::newName, u"new"},
        {OvStdNames::falseText, u"false"},
        {OvStdNames::asStringName, u"asString"},
        {OvStdNames::compareName, u"compare"},
        {OvStdNames::countGetName, u"countGet"},
        {OvStdNames::countSetName, u"countSet"},
        {OvStdNames::itemGetName, u"itemGet"},
        {OvStdNames::itemSetName, u"itemSet"},
        {OvStdNames::itemAppendName, u"itemAppend"},
        {OvStdNames::valueName, u"value"},
        {OvStdNames::versionName, u"version"},
        {OvStdNames::labelName, u"label"},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(ovTestText(name.text));
        EXPECT_EQ(name.accessor(), name.text);
        EXPECT_EQ(&name.accessor(), &name.accessor());
    }
}

TEST(OvStdNames, FalseTextInBothWidths) {
    EXPECT_EQ(OvStdNames::falseTextNarrow(), "false");
    EXPECT_EQ(OvStdNames::falseTextNarrow().size(), 5u);
    EXPECT_EQ(&OvStdNames::falseTextNarrow(), &OvStdNames::falseTextNarrow());
    EXPECT_EQ(OvStdNames::falseText().length(), 5u);
}

} // namespace
