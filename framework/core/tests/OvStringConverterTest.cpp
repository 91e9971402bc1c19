#include "framework/core/OvStringConverter.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

OvString units(std::u16string_view text) {
    return OvString::fromUnits(text);
}

OvSharedPtr<OvStringConverter> converter(const std::string& to, const std::string& from) {
    return OvStringConverter::converterGet(to, from);
}

// The text as UTF-16LE bytes, written here so that the reference output owes nothing to
// the code under test.
std::string utf16LeBytes(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// What the system's iconv command makes of the bytes, in the "C" locale like this process.
std::string iconvCommand(const std::string& to, const std::string& from, std::string_view input,
                         const std::string& options = "") {
    std::string path = testing::TempDir() + "ov_iconv_XXXXXX";
    const int file = mkstemp(path.data());
    if (file < 0 || write(file, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
        ADD_FAILURE() << "cannot write " << path;
    }
    close(file);
    const std::string command = "LC_ALL=C iconv " + options + " -f '" + from + "' -t '" + to +
                                "' '" + path + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
            output.append(chunk, n);
        }
        pclose(pipe);
    } else {
        ADD_FAILURE() << "cannot run " << command;
    }
    unlink(path.c_str());
    return output;
}

std::u16string repeated(std::u16string_view text, int times) {
    std::u16string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

struct CharsetCase {
    const char* charset;
    std::u16string text;
};

TEST(OvStringConverter, AgreesWithTheIconvCommand) {
    const CharsetCase cases[] = {
        {"UTF-8", u"Gr\u00FC\u00DFe, \u0416\u0443\u043A, \U0001F600"},
        {"CP1251", u"\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440! \u21165"},
        {"KOI8-R", u"\u0421\u044A\u0435\u0448\u044C \u0436\u0435 \u0435\u0449\u0451"},
        {"ISO-8859-5", u"\u0416\u0451\u043B\u0442\u044B\u0439"},
        {"CP1252", u"Caf\u00E9 \u20AC5 \u2014 \u201Cquoted\u201D"},
        {"UTF-16BE", u"\u0416\U0001F600a"},
        {"UCS-2", u"\u0416a"},
        // Stateful targets need their closing shift at the end.
        {"UTF-7", u"plain \u00E9\u20AC"},
        {"ISO-2022-JP", u"text \u65E5\u672C\u8A9E"},
        // Longer than one output chunk.
        {"KOI8-R", repeated(u"\u0416\u0451\u043B\u0442\u044B\u0439 ", 1000)},
        {"UTF-8", repeated(u"\u0416\U0001F600x", 1500)},
    };
    for (const CharsetCase& c : cases) {
        SCOPED_TRACE(std::string(c.charset) + " " + ovTestText(units(c.text)).substr(0, 40));
        const std::string expected = iconvCommand(c.charset, "UTF-16LE", utf16LeBytes(c.text));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(converter(c.charset, "UTF-16")->bytesFromString(units(c.text)), expected);
        EXPECT_EQ(converter("UTF-16", c.charset)->stringFromBytes(expected), units(c.text));
    }
}

TEST(OvStringConverter, DropsTheByteOrderMarkOfTheTarget) {
    const struct {
        const char* charset;
        std::string mark;
    } cases[] = {
        {"UTF-32", std::string("\xFF\xFE\0\0", 4)},
        {"UNICODE", "\xFF\xFE"},
    };
    const std::u16string text = u"\u0416a\u20AC";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        const std::string command = iconvCommand(c.charset, "UTF-16LE", utf16LeBytes(text));
        ASSERT_EQ(command.substr(0, c.mark.size()), c.mark);
        const std::string expected = command.substr(c.mark.size());
        EXPECT_EQ(converter(c.charset, "UTF-16")->bytesFromString(units(text)), expected);
        // The mark is one character wide, as is the first character of the text.
        const std::uint32_t width = static_cast<std::uint32_t>(c.mark.size());
        EXPECT_EQ(converter(c.charset, "UTF-8")
                      ->bufferConvert(OvBinBuffer(reinterpret_cast<const ovU8*>("\xD0\x96"), 2)),
                  OvBinBuffer(reinterpret_cast<const ovU8*>(expected.data()), width));
        // A source mark is read as one and consumed.
        EXPECT_EQ(converter("UTF-16", c.charset)->stringFromBytes(command), units(text));
        EXPECT_EQ(converter("UTF-16", c.charset)->stringFromBytes(c.mark), u"");
    }
}

TEST(OvStringConverter, UnitsMatchTheEncodingsByteOrder) {
    const std::u16string text = u"A\u0416\u20AC";
    const std::string utf8 = "A\xD0\x96\xE2\x82\xAC";
    for (const char* charset : {"UTF-16", "UTF-16LE", "UTF-16BE", "UCS-2LE", "UNICODEBIG"}) {
        SCOPED_TRACE(charset);
        EXPECT_EQ(converter(charset, "UTF-8")->stringFromBytes(utf8), units(text));
        EXPECT_EQ(converter("UTF-8", charset)->bytesFromString(units(text)), utf8);
    }
}

TEST(OvStringConverter, SuffixesSelectTheLibrarysHandling) {
    const std::u16string text = u"a\u03A9\u2264b";
    const std::string input = utf16LeBytes(text);
    const auto translit = converter("CP1251//TRANSLIT", "UTF-16");
    EXPECT_EQ(translit->bytesFromString(units(text)),
              iconvCommand("CP1251//TRANSLIT", "UTF-16LE", input));
    EXPECT_EQ(converter("CP1251//IGNORE", "UTF-16")->bytesFromString(units(text)), "ab");
    const std::u16string longText = repeated(text, 3000);
    // The command's own "//IGNORE" stops after its first buffer; "-c" is the same rule.
    const std::string kept = iconvCommand("CP1251", "UTF-16LE", utf16LeBytes(longText), "-c");
    ASSERT_EQ(kept.size(), 6000u);
    EXPECT_EQ(converter("CP1251//IGNORE", "UTF-16")->bytesFromString(units(longText)), kept);

    // The plain converter is another one and refuses what it cannot hold.
    const auto plain = converter("CP1251", "UTF-16");
    EXPECT_NE(plain.get(), translit.get());
    EXPECT_EQ(ovThrownMessage([&] { plain->bytesFromString(units(text)); }),
              u"One or more characters could not be converted to the selected target encoding "
              u"'CP1251'");
    EXPECT_EQ(converter("CP1251//TRANSLIT", "UTF-16").get(), translit.get());
}

TEST(OvStringConverter, OneConverterPerPairOfNamesInAnyCase) {
    const auto first = converter("iso-8859-7", "utf-16");
    EXPECT_EQ(converter("ISO-8859-7", "UTF-16").get(), first.get());
    EXPECT_EQ(converter("Iso-8859-7", "Utf-16").get(), first.get());
    EXPECT_EQ(first->targetNameGet(), "iso-8859-7");
    EXPECT_EQ(first->sourceNameGet(), "utf-16");
    EXPECT_NE(converter("UTF-16", "ISO-8859-7").get(), first.get());
    // Catalogues may declare their charset in lower case.
    EXPECT_EQ(converter("UTF-16", "utf-8")->stringFromBytes("\xC3\xA9"), u"\u00E9");
}

TEST(OvStringConverter, UnknownNamesAreRefused) {
    const struct {
        const char* to;
        const char* from;
        const char16_t* message;
    } cases[] = {
        {"NO-SUCH-CHARSET", "UTF-16",
         u"Unsupported string converter requested: from 'UTF-16', to 'NO-SUCH-CHARSET'"},
        {"UTF-16", "NO-SUCH//TRANSLIT",
         u"Unsupported string converter requested: from 'NO-SUCH//TRANSLIT', to 'UTF-16'"},
        {"UTF-16", "CHAR", u"Unsupported string converter requested: from 'CHAR', to 'UTF-16'"},
        {"wchar_t", "UTF-16",
         u"Unsupported string converter requested: from 'UTF-16', to 'wchar_t'"},
        {"", "UTF-8", u"Unsupported string converter requested: from 'UTF-8', to ''"},
        {"UTF-8", "//IGNORE",
         u"Unsupported string converter requested: from '//IGNORE', to "
         u"'UTF-8'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " <- " + c.from);
        const OvException failure = ovThrownBy([&] { converter(c.to, c.from); });
        EXPECT_EQ(failure.messageGet(), c.message);
        EXPECT_EQ(failure.codeGet(), 0u);
        EXPECT_EQ(failure.severityGet(), 1u);
        EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
    }
}

TEST(OvStringConverter, FailedConversionLeavesTheConverterUsable) {
    const auto decoder = converter("UTF-16", "UTF-8");
    EXPECT_EQ(ovThrownMessage([&] { decoder->stringFromBytes("a\xC3\x28"); }),
              u"One or more characters could not be converted to the selected target encoding "
              u"'UTF-16'");
    EXPECT_EQ(ovThrownMessage([&] { decoder->stringFromBytes("a\xC3"); }),
              u"One or more characters in the input string were not valid ones in the given input "
              u"encoding 'UTF-8'");
    EXPECT_EQ(decoder->stringFromBytes("ok"), u"ok");
    // A target of byte units cannot make whole 16-bit units of one byte.
    EXPECT_EQ(ovThrownMessage([] { converter("UTF-8", "CP1251")->stringFromBytes("A"); }),
              u"Vector position is out of bounds");
}

TEST(OvStringConverter, EmptyInputGivesEmptyOutput) {
    const auto encoder = converter("UTF-32", "UTF-16");
    EXPECT_EQ(encoder->bytesFromString(OvString()), "");
    EXPECT_EQ(converter("UTF-16", "UTF-32")->stringFromBytes(""), u"");
    EXPECT_TRUE(encoder->bufferConvert(OvBinBuffer()).empty());
}

TEST(OvStringConverter, ThreadsShareConverters) {
    const OvString text(u"\u0416\u0451\u043B\u0442\u044B\u0439 text");
    std::vector<OvStringConverter*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const auto encoder = converter("KOI8-U", "UTF-16");
                const std::string bytes = encoder->bytesFromString(text);
                if (converter("UTF-16", "KOI8-U")->stringFromBytes(bytes) != text) {
                    return;
                }
                seen[t] = encoder.get();
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (OvStringConverter* each : seen) {
        EXPECT_NE(each, nullptr);
        EXPECT_EQ(each, seen[0]);
    }
}

} // namespace
