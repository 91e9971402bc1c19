#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

OvString units(std::u16string_view text) {
    return OvString::fromUnits(text);
}

TEST(OvStringConvert, JoinsItemsBetweenPrefixAndSuffix) {
    const OvStringArray abc = {OvString(u"a"), OvString(u"b"), OvString(u"c")};
    EXPECT_EQ(OvString::fromStringArray(abc, u";", u"", u""), u"a;b;c");
    EXPECT_EQ(OvString::fromStringArray(abc, u", ", u"[", u"]"), u"[a, b, c]");
    EXPECT_EQ(OvString::fromStringArray({OvString(u"a")}, u";", u"<", u">"), u"<a>");
    EXPECT_EQ(OvString::fromStringArray({}, u";", u"<", u">"), u"<>");
    EXPECT_EQ(OvString::fromStringArray({OvString(), OvString()}, u";", u"", u""), u";");
}

TEST(OvStringConvert, HexDigitsToBytes) {
    const struct {
        std::u16string_view text;
        std::int32_t capacity;
        std::int32_t consumed;
        std::vector<ovU8> written;
    } cases[] = {
        {u"0aFf", 2, 4, {0x0A, 0xFF}},
        {u"0aFf", 8, 4, {0x0A, 0xFF}},
        {u"abc", 1, 2, {0xAB}},
        {u"abc", 2, 0, {}},
        {u"12G4", 2, 3, {0x12}},
        {u"1G34", 2, 2, {}},
        {u"12G4", 0, 0, {}},
        {u"", 2, 0, {}},
        // A negative capacity must not read as a huge one.
        {u"1234", -1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(units(c.text)) + " capacity " + std::to_string(c.capacity));
        std::array<ovU8, 8> out;
        out.fill(0xEE);
        EXPECT_EQ(ovHexToBin(c.text.data(), static_cast<std::int32_t>(c.text.size()), out.data(),
                             c.capacity),
                  c.consumed);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i], i < c.written.size() ? c.written[i] : 0xEE) << "byte " << i;
        }
    }
    ovU8 byte = 0;
    EXPECT_EQ(ovHexToBin(nullptr, 2, &byte, 1), 0);
    EXPECT_EQ(ovHexToBin(u"12", 2, nullptr, 1), 0);
    EXPECT_EQ(ovHexToBin(u"12", -2, &byte, 1), 0);
}

TEST(OvStringConvert, BytesToHexDigits) {
    const ovU8 bytes[] = {0x0A, 0xFF, 0x00};
    OvString out(u"old");
    EXPECT_EQ(ovBinToHex(bytes, 3, out), 3);
    EXPECT_EQ(out, u"0AFF00");
    OvString kept(u"kept");
    EXPECT_EQ(ovBinToHex(bytes, 0, kept), 0);
    EXPECT_EQ(ovBinToHex(nullptr, 3, kept), 0);
    EXPECT_EQ(ovBinToHex(bytes, -1, kept), 0);
    EXPECT_EQ(kept, u"kept");
}

TEST(OvStringConvert, TrimsUnitsOfTheSet) {
    const OvString set(u" \t");
    EXPECT_EQ(OvString::trimLeft(OvString(u"  ab "), set), u"ab ");
    EXPECT_EQ(OvString::trimRight(OvString(u"  ab "), set), u"  ab");
    EXPECT_EQ(OvString::trimLeft(OvString(u"\t \t"), set), u"");
    EXPECT_EQ(OvString::trimRight(OvString(u"\t \t"), set), u"");
    EXPECT_EQ(OvString::trimLeft(OvString(), set), u"");
    EXPECT_EQ(OvString::trimLeft(OvString(u" ab "), OvString()), u" ab ");
    EXPECT_EQ(OvString::trimRight(OvString(u" ab "), OvString()), u" ab ");
    const OvString zero = units(std::u16string_view(u"\0", 1));
    const OvString zeros = units(std::u16string_view(u"\0a\0", 3));
    EXPECT_EQ(OvString::trimLeft(zeros, zero), units(std::u16string_view(u"a\0", 2)));
    EXPECT_EQ(OvString::trimRight(zeros, zero), units(std::u16string_view(u"\0a", 2)));
}

TEST(OvStringConvert, ComparesZeroTerminatedTexts) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool ignoreCase;
        std::int32_t expected;
    } cases[] = {
        {nullptr, nullptr, false, 0}, {nullptr, u"a", false, -1}, {u"a", nullptr, false, 1},
        {nullptr, u"", true, -1},     {u"abc", u"ABD", true, -1}, {u"abc", u"ABC", true, 0},
        {u"abc", u"ABC", false, 1},   {u"ab", u"abc", false, -1}, {u"abc", u"abc", false, 0},
        {u"\uFFFF", u"a", false, 1},  {u"[", u"a", true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a ? ovTestText(c.a) : "null") + " / " +
                     (c.b ? ovTestText(c.b) : "null"));
        EXPECT_EQ(OvString::cstrCompare(c.a, c.b, c.ignoreCase), c.expected);
    }
    const char16_t* same = u"x";
    EXPECT_EQ(OvString::cstrCompare(same, same, false), 0);
}

TEST(OvStringConvert, NarrowsAndWidensByteByByte) {
    EXPECT_EQ(OvString::toNarrow(OvString(u"UTF-8 name")), "UTF-8 name");
    EXPECT_EQ(OvString::fromNarrow(OvString::toNarrow(OvString(u"UTF-8 name"))), u"UTF-8 name");
    EXPECT_EQ(OvString::toNarrow(OvString(u"\u0416")), "\x16");
    EXPECT_EQ(OvString::toNarrow(OvString()), "");
    const std::string high("\x80\xFF", 2);
    EXPECT_EQ(OvString::fromNarrow(high), u"\uFF80\uFFFF");
    EXPECT_EQ(OvString::toNarrow(OvString::fromNarrow(high)), high);

    const char bytes[] = {'a', '\0', 'b'};
    EXPECT_EQ(OvString::fromNarrow(bytes, ovNpos), u"a");
    EXPECT_EQ(OvString::fromNarrow(bytes, 3), units(std::u16string_view(u"a\0b", 3)));
    EXPECT_EQ(OvString::fromNarrow(bytes, 0), u"");
    EXPECT_EQ(OvString::fromNarrow(nullptr, ovNpos), u"");
    EXPECT_EQ(OvString::fromNarrow(std::string_view(bytes, 3)).length(), 3u);
}

TEST(OvStringConvert, Utf8BothWays) {
    const struct {
        std::u16string_view text;
        std::string_view utf8;
    } cases[] = {
        {u"", ""},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u03A9", "\xCE\xA9"},
        {u"a\u0416\u20AC", "a\xD0\x96\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string_view(u"a\0b", 3), std::string_view("a\0b", 3)},
        // Byte-order marks inside a text are characters like any other.
        {u"\uFEFFa\uFFFEb", "\xEF\xBB\xBF"
                            "a\xEF\xBF\xBE"
                            "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(units(c.text)));
        EXPECT_EQ(OvString::toUtf8(units(c.text)), c.utf8);
        EXPECT_EQ(OvString::fromUtf8(c.utf8), units(c.text));
    }
}

TEST(OvStringConvert, LongTextsConvertWhole) {
    std::u16string text;
    std::string utf8;
    for (int i = 0; i < 3000; ++i) {
        text += u"\u0416\U0001F600x";
        utf8 += "\xD0\x96\xF0\x9F\x98\x80x";
    }
    EXPECT_EQ(OvString::toUtf8(units(text)), utf8);
    EXPECT_EQ(OvString::fromUtf8(utf8), units(text));
}

TEST(OvStringConvert, Cp1251) {
    EXPECT_EQ(OvString::toCp1251(OvString(u"\u0416")), "\xC6");
    EXPECT_EQ(OvString::toCp1251(OvString(u"\u041F\u0440\u0438\u0432\u0435\u0442, \u2116")),
              "\xCF\xF0\xE8\xE2\xE5\xF2, \xB9");
    EXPECT_EQ(OvString::toCp1251(OvString()), "");
}

TEST(OvStringConvert, UnconvertibleTextFails) {
    const struct {
        const char* name;
        std::function<void()> call;
        const char16_t* message;
    } cases[] = {
        {"omega to CP1251", [] { OvString::toCp1251(OvString(u"a\u03A9")); },
         u"One or more characters could not be converted to the selected target encoding "
         u"'CP1251'"},
        {"lone surrogate to UTF-8",
         [] {
             OvString::toUtf8(OvString(u"a\xD800"
                                       u"b"));
         },
         u"One or more characters could not be converted to the selected target encoding "
         u"'UTF-8'"},
        {"broken UTF-8", [] { OvString::fromUtf8("\xC3\x28"); },
         u"One or more characters could not be converted to the selected target encoding "
         u"'UTF-16'"},
        {"cut UTF-8", [] { OvString::fromUtf8("a\xC3"); },
         u"One or more characters in the input string were not valid ones in the given input "
         u"encoding 'UTF-8'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ovThrownMessage(c.call), c.message);
    }
    EXPECT_EQ(OvString::fromUtf8("ok"), u"ok");
}

} // namespace
