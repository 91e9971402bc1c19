#include "app/data/valuetexts/textUtilities.h"
#include "app/data/valuetexts/xmlElementTexts.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct textCase {
    const char* name;
    const char16_t* given;
    const char16_t* expected;
};

class HtmlStripTest : public ::testing::TestWithParam<textCase> {};

TEST_P(HtmlStripTest, RemovesTagsByTheirTextAndDecodesOnlyLt) {
    EXPECT_EQ(htmlStrip(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, HtmlStripTest,
                         ::testing::Values(textCase{"LineBreakKept", u"<br>", u"<br>"},
                                           textCase{"BoldTags", u"<b>bold</b>", u"bold"},
                                           textCase{"ComparisonSigns", u"a < b and c > d", u"a  d"},
                                           textCase{"CloseBeforeOpen", u"a>b<c", u"a>b<c"},
                                           textCase{"OpenInsideOpen", u"<a<b>c", u"<ac"},
                                           textCase{"EscapedLt", u"x &lt; y", u"x < y"},
                                           textCase{"EscapedGtKept", u"&lt;b&gt;", u"<b&gt;"},
                                           textCase{"NestedOpen", u"<<b>b>x<b>", u"x<b>"},
                                           textCase{"PerMinuteUnit",
                                                    u"min<sup><font size=\"2\">-1</font></sup>",
                                                    u"min-1"}),
                         ovCaseName<textCase>);

TEST(TextEditsTest, ChangeTheTextInPlace) {
    OvString text = u"a.b.c";
    charReplace(text, u'.', u':');
    EXPECT_EQ(text, u"a:b:c");
    charRemove(text, u':');
    EXPECT_EQ(text, u"abc");

    OvString joined = u"aabb";
    textReplaceAll(joined, u"ab", u"");
    EXPECT_TRUE(joined.empty());
    OvString caption = u"%deviceName% on %deviceName%";
    textReplaceAll(caption, u"%deviceName%", u"PX420");
    EXPECT_EQ(caption, u"PX420 on PX420");
    OvString looping = u"ab";
    textReplaceAll(looping, u"a", u"aa");
    EXPECT_EQ(looping, u"ab");

    OvString empty;
    charReplace(empty, u' ', u'0');
    charRemove(empty, u' ');
    textReplaceAll(empty, u"x", u"y");
    leadingBlanksTrim(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(TextEditsTest, LeadingBlanksTrimTakesOnlyBlanksAtTheStart) {
    OvString text = u"  a b  ";
    leadingBlanksTrim(text);
    EXPECT_EQ(text, u"a b  ");
    OvString blanks = u"   ";
    leadingBlanksTrim(blanks);
    EXPECT_TRUE(blanks.empty());
    OvString tabbed = u"\t a";
    leadingBlanksTrim(tabbed);
    EXPECT_EQ(tabbed, u"\t a");
}

struct classCase {
    const char* name;
    const char16_t* text;
    bool digitsOnly;
    bool numberText;
};

class CharacterClassTest : public ::testing::TestWithParam<classCase> {};

TEST_P(CharacterClassTest, AcceptsOnlyItsUnits) {
    EXPECT_EQ(isDigitsOnly(GetParam().text), GetParam().digitsOnly);
    EXPECT_EQ(isNumberText(GetParam().text), GetParam().numberText);
}

INSTANTIATE_TEST_SUITE_P(Texts, CharacterClassTest,
                         ::testing::Values(classCase{"Empty", u"", false, false},
                                           classCase{"Digits", u"0123", true, true},
                                           classCase{"Letter", u"12a", false, false},
                                           classCase{"Minus", u"-1", false, false},
                                           classCase{"Blank", u" 1", false, false},
                                           classCase{"PointAlone", u".", false, true},
                                           classCase{"Point", u"1.5", false, true},
                                           classCase{"TwoPoints", u"1.2.3", false, false},
                                           classCase{"Comma", u"1,5", false, false},
                                           classCase{"MinusAndPoint", u"-1.5", false, false}),
                         ovCaseName<classCase>);

TEST(TextSearchTest, ReplaceFirstCountAndLanguage) {
    EXPECT_EQ(textReplaceFirst(u"abcabc", u"bc", u"X"), u"aXabc");
    EXPECT_EQ(textReplaceFirst(u"abc", u"z", u"X"), u"abc");
    EXPECT_EQ(textReplaceFirst(u"abc", u"", u"X"), u"Xabc");

    EXPECT_EQ(occurrencesCount(u"aaa", u"aa"), 2);
    EXPECT_EQ(occurrencesCount(u"1\r\n2\r\n3", u"\r\n"), 2);
    EXPECT_EQ(occurrencesCount(u"a", u"abc"), 0);
    EXPECT_EQ(occurrencesCount(u"abc", u""), 4);

    EXPECT_EQ(localeLanguage(u"en_GB"), u"en");
    EXPECT_EQ(localeLanguage(u"r"), u"r");
    EXPECT_TRUE(localeLanguage(u"").empty());
}

class XmlElementTextsTest : public ::testing::Test {
protected:
    pugi::xml_node channel() {
        const char* feed = "<channel><name>PX420 &amp; more</name><empty/>"
                           "<nested><x>1</x></nested><data><![CDATA[a<b]]></data>"
                           "<padded>  v  </padded><escaped>a &amp;amp; b \\n</escaped></channel>";
        EXPECT_TRUE(document.load_string(feed));
        return document.child("channel");
    }

    pugi::xml_document document;
};

TEST_F(XmlElementTextsTest, TakesTheParsedTextAsItIs) {
    const pugi::xml_node node = channel();
    EXPECT_EQ(xmlChildTextGet(node, "name"), u"PX420 & more");
    EXPECT_EQ(xmlChildTextGet(node, "data"), u"a<b");
    EXPECT_EQ(xmlChildTextGet(node, "padded"), u"  v  ");
    // Decoded once by the parser only: a doubly escaped text and a backslash stay as written.
    EXPECT_EQ(xmlChildTextGet(node, "escaped"), u"a &amp; b \\n");
    EXPECT_EQ(xmlNodeTextGet(node.child("name")), u"PX420 & more");
}

TEST_F(XmlElementTextsTest, MissingOrTextlessElementsGiveEmptyTexts) {
    const pugi::xml_node node = channel();
    EXPECT_TRUE(xmlChildTextGet(node, "missing").empty());
    EXPECT_TRUE(xmlChildTextGet(node, "empty").empty());
    EXPECT_TRUE(xmlChildTextGet(node, "nested").empty());
    EXPECT_TRUE(xmlChildTextGet(node, "Name").empty());
    EXPECT_TRUE(xmlChildTextGet(pugi::xml_node(), "name").empty());
    EXPECT_TRUE(xmlNodeTextGet(pugi::xml_node()).empty());
}

} // namespace
