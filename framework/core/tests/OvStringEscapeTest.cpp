#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr std::uint32_t Quoted = OvEscapeFlag::Quoted;
constexpr std::uint32_t XmlForm = OvEscapeFlag::XmlForm;
constexpr std::uint32_t Special = OvEscapeFlag::Special;
constexpr std::uint32_t KeepSpaces = OvEscapeFlag::KeepSpaces;

// Texts with zero units inside need their length.
OvString units(std::u16string_view text) {
    return OvString::fromUnits(text);
}

OvString unescaped(const OvString& text, std::uint32_t flags) {
    return OvString::unescape(text, flags, OvLocale::defaultGet());
}

struct Case {
    std::u16string_view text;
    std::uint32_t flags;
    std::u16string_view expected;
};

TEST(OvStringEscape, Notations) {
    const Case cases[] = {
        {u"", 0, u""},
        {u"", Quoted, u"\"\""},
        {u"  a b  ", 0, u"\\x20\\x20a b\\x20\\x20"},
        {u"   ", 0, u"\\x20\\x20\\x20"},
        {u"   ", XmlForm, u"   "},
        {u"   ", KeepSpaces, u"   "},
        {u" \t ", 0, u"\\x20\\t\\x20"},
        {u"\t\n\r\x1F", 0, u"\\t\\n\\r\\x1F"},
        {u"\t\n\r\x1F", Special, u"\\x09\\x0A\\x0D\\x1F"},
        {std::u16string_view(u"a\0b", 3), 0, u"a\\x00b"},
        {u"\"\\", 0, u"\\\"\\\\"},
        {u"\"\\", Special, u"\\x22\\\\"},
        {u"&<>'", 0, u"&<>'"},
        {u"&<>'", Special, u"\\x26\\x3C\\x3E'"},
        {u"a\"b", Quoted | Special, u"\"a\\x22b\""},
        {u"\u00E9\u0416\U0001F600\x7F", Special, u"\u00E9\u0416\U0001F600\x7F"},
        {u"\"&<>\t\\ ", XmlForm, u"\"&<>\t\\ "},
        {u"\"&<>", XmlForm | Special, u"&quot;&amp;&lt;&gt;"},
        {u"\\ '\u00E9\x7F", XmlForm | Special, u"\\ '\u00E9\x7F"},
        {u"\x01\t\x1F", XmlForm | Special, u"&#1;&#9;&#31;"},
        {u" a ", XmlForm | Special | Quoted, u"\" a \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(units(c.text)) + " flags " + std::to_string(c.flags));
        EXPECT_EQ(OvString::escape(units(c.text), c.flags), units(c.expected));
    }
}

TEST(OvStringEscape, ReadsBack) {
    const Case cases[] = {
        {u"", 0, u""},
        {u"", Quoted | Special, u""},
        {u"\"", Quoted, u"\""},
        {u"\"\"", Quoted, u""},
        {u"''", Quoted, u""},
        {u"'a b'", Quoted, u"a b"},
        {u"\"a'", Quoted, u"\"a'"},
        {u"\"a\"", 0, u"\"a\""},
        {u"\\", 0, u"\\"},
        {u"\\x", 0, u"x"},
        {u"\\Xg", 0, u"Xg"},
        {u"\\x414", 0, u"A4"},
        {u"\\x4", 0, u"\x04"},
        {u"\\101", 0, u"A"},
        {u"a\\101b", 0, u"aAb"},
        {u"\\0", 0, std::u16string_view(u"\0", 1)},
        {u"\\1011", 0, u"A1"},
        {u"\\777", 0, u"\u01FF"},
        {u"\\08", 0,
         std::u16string_view(u"\0"
                             u"8",
                             2)},
        {u"\\a\\b\\f\\n\\r\\t\\v", 0, u"\a\b\f\n\r\t\v"},
        {u"\\A\\B\\F\\N\\R\\T\\V", 0, u"\a\b\f\n\r\t\v"},
        {u"\\\\\\\"\\'", 0, u"\\\"'"},
        {u"&lt;&amp;", 0, u"&lt;&amp;"},
        {u"&lt;&gt;&amp;&quot;&apos;", Special, u"<>&\"'"},
        {u"&#65;&#x41;&#X41;", Special, u"AAA"},
        {u"&#0;&#255;", Special, std::u16string_view(u"\0\u00FF", 2)},
        {u"&amp;lt;", Special, u"&lt;"},
        {u"\\n", XmlForm, u"\\n"},
        {u"a\\q&amp;", XmlForm | Special, u"a\\q&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(units(c.text)) + " flags " + std::to_string(c.flags));
        EXPECT_EQ(unescaped(units(c.text), c.flags), units(c.expected));
    }
}

TEST(OvStringEscape, MalformedInputFails) {
    const Case cases[] = {
        {u"\\q", 0, u"Unknown string escape sequence with character 'q'"},
        {u"ab\\8", 0, u"Unknown string escape sequence with character '8'"},
        {u"\\\x01", 0, u"Unknown string escape sequence with character code 0x1"},
        // The default locale's print class is ASCII only.
        {u"\\\u0416", 0, u"Unknown string escape sequence with character code 0x416"},
        {u"&#256;", Special,
         u"Wide character with code 0x100 encountered in place where only "
         u"eight-bit characters allowed"},
        {u"&#65", Special, u"Unknown XML sequence '&#65'"},
        {u"&#65 ;", Special, u"Unknown XML sequence '&#65 ;'"},
        {u"&", Special, u"Unknown XML sequence '&'"},
        {u"&#", Special, u"Unknown XML sequence '&#'"},
        {u"a&bogus;rest", Special, u"Unknown XML sequence '&bogus;'"},
        {u"&abcdefghijklmnopqrstuvwxyz;", Special, u"Unknown XML sequence '&abcdefghijklmno'"},
        {u"&abcdefghijklmn;", Special, u"Unknown XML sequence '&abcdefghijklmn;'"},
        {u"&lt", Special, u"Unknown XML sequence '&lt'"},
        {u"&#xZ;", Special, u"Could not convert string 'Z;' to int32_t"},
        // A character number is never negative.
        {u"&#-1;", Special, u"Unknown XML sequence '&#-1;'"},
        {u"&#-200;", Special, u"Unknown XML sequence '&#-200;'"},
        {u"&#x-41;", Special, u"Unknown XML sequence '&#x-41;'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(units(c.text)) + " flags " + std::to_string(c.flags));
        const OvException failure = ovThrownBy([&] { unescaped(units(c.text), c.flags); });
        EXPECT_EQ(failure.messageGet(), units(c.expected));
        EXPECT_EQ(failure.codeGet(), 0u);
        EXPECT_EQ(failure.severityGet(), 1u);
        EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
    }
}

OvString frenchMessages(const OvString& source) {
    if (source == u"Unknown XML sequence '%s'") {
        return OvString(u"S\u00E9quence XML inconnue '%s'");
    }
    return source;
}

TEST(OvStringEscape, FailureMessagesAreTranslated) {
    OvCoreHooks::translatorSet(frenchMessages);
    const OvString message = ovThrownMessage([] { unescaped(OvString(u"&x;"), Special); });
    OvCoreHooks::translatorSet(nullptr);
    EXPECT_EQ(message, u"S\u00E9quence XML inconnue '&x;'");
}

TEST(OvStringEscape, EveryFlagCombinationReadsBack) {
    std::u16string controls;
    for (char16_t unit = 0; unit < 0x20; ++unit) {
        controls += unit;
    }
    const std::u16string_view texts[] = {
        u"",
        u" ",
        u"  lead and trail  ",
        controls,
        std::u16string_view(u"\0zero\0", 6),
        u"\\ \" ' & < > &amp; &#65; \\x41 \\101",
        u"\"quoted\"",
        u"'single'",
        u"\u00E9 \u0416 \U0001F600 \x7F \uFFFF",
        u"x41\\",
    };
    for (const std::u16string_view text : texts) {
        for (std::uint32_t flags = 0; flags < 16; ++flags) {
            SCOPED_TRACE(ovTestText(units(text)) + " flags " + std::to_string(flags));
            EXPECT_EQ(unescaped(OvString::escape(units(text), flags), flags), units(text));
        }
    }
}

} // namespace
