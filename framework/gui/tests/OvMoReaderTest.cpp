#include "framework/gui/OvMoReader.h"

#include "framework/core/OvStringConverter.h"
#include "framework/gui/tests/MoImageWriter.h"
#include "framework/gui/tests/OvGuiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool imageLoad(OvStringI18n& set, const OvBinBuffer& image) {
    OvMoReader reader(set, image, u"main");
    return reader.parse();
}

OvString units(std::u16string_view text) {
    return OvString::fromUnits(text);
}

// A set on the locale's language, with no catalogues of its own.
struct LanguageSet {
    explicit LanguageSet(const char16_t* locale) { set.localeSet(locale); }
    OvStringI18n set{nullptr};
};

struct CompiledCase {
    const char* fixture;
    bool bigEndian;
};

void PrintTo(const CompiledCase& compiled, std::ostream* os) {
    *os << compiled.fixture << (compiled.bigEndian ? " big-endian" : " little-endian");
}

class CompiledCatalogue : public testing::TestWithParam<CompiledCase> {};

TEST_P(CompiledCatalogue, GivesTheSameMessagesInEveryCharsetAndByteOrder) {
    LanguageSet russian(u"ru_RU");
    ASSERT_TRUE(imageLoad(russian.set,
                          fileBytes(compiledCatalogue(GetParam().fixture, GetParam().bigEndian))));
    const struct {
        std::u16string_view source;
        std::u16string_view translation;
    } lookups[] = {
        {u"Locale verification", u"Проверка локали"},
        {u"Open", u"Открытие"},
        {u"menu\x04Open", u"Открыть"},
        {std::u16string_view(u"%d file\0%d files", 16), u"%d файл"},
        // A plural message is keyed by both its texts: the singular alone is not found.
        {u"%d file", u"%d file"},
        {u"Ready", u"Готово, ёжик"},
        // The header is never stored.
        {u"", u""},
    };
    for (const auto& lookup : lookups) {
        EXPECT_EQ(russian.set.translationGet(units(lookup.source)), units(lookup.translation))
            << ovTestText(units(lookup.source));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Msgfmt, CompiledCatalogue,
    testing::Values(CompiledCase{"ru_utf8", false}, CompiledCase{"ru_utf8", true},
                    CompiledCase{"ru_cp1251", false}, CompiledCase{"ru_cp1251", true},
                    CompiledCase{"ru_koi8r", false}, CompiledCase{"ru_koi8r", true}),
    [](const testing::TestParamInfo<CompiledCase>& info) {
        return std::string(info.param.fixture) + (info.param.bigEndian ? "_big" : "_little");
    });

TEST(OvMoReader, WritersImageInBothByteOrdersGivesTheSameEntries) {
    for (const bool bigEndian : {false, true}) {
        LanguageSet russian(u"ru");
        const OvBinBuffer image = MoImage::write(
            {MoImage::utf8Header(), {"Empty", ""}, {"Gr\xC3\xBC\xC3\x9F", "Hello"}}, bigEndian);
        ASSERT_TRUE(imageLoad(russian.set, image));
        // An empty translation is stored and found as such.
        EXPECT_EQ(russian.set.translationGet(u"Empty"), OvString());
        // Source texts are widened byte by byte, not decoded.
        EXPECT_EQ(russian.set.translationGet(u"Grüß"), OvString(u"Grüß"));
        EXPECT_EQ(russian.set.translationGet(OvString::fromNarrow("Gr\xC3\xBC\xC3\x9F")),
                  OvString(u"Hello"));
    }
}

TEST(OvMoReader, CharsetLineEndedByCarriageReturnStillNamesTheCharset) {
    LanguageSet russian(u"ru");
    const OvBinBuffer image = MoImage::write(
        {MoImage::header("Content-Type: text/plain; charset=KOI8-R\r\n"), {"Yes", "\xE4\xC1"}});
    ASSERT_TRUE(imageLoad(russian.set, image));
    EXPECT_EQ(russian.set.translationGet(u"Yes"), OvString(u"Да"));
}

TEST(OvMoReader, SecondParseReturnsAtOnce) {
    LanguageSet russian(u"ru");
    const OvBinBuffer image = MoImage::write({MoImage::utf8Header(), {"Yes", "Da"}});
    OvMoReader reader(russian.set, image, u"main");
    ASSERT_TRUE(reader.parse());
    EXPECT_TRUE(reader.parse());
    EXPECT_EQ(russian.set.translationGet(u"Yes"), OvString(u"Da"));
}

struct SplitCase {
    std::string_view bytes;
    std::u16string_view translation;
    std::vector<std::u16string_view> pluralForms;
};

TEST(OvMoReader, TranslationSplitsIntoItsForms) {
    using namespace std::string_view_literals;
    const SplitCase cases[] = {
        {"one"sv, u"one", {}},
        {"one\0two"sv, u"one", {u"two"}},
        {"one\0two\0three"sv, u"one", {u"two", u"three"}},
        {"one\0two\0"sv, u"one", {u"two", u""}},
        {"\0two"sv, u"", {u"two"}},
        {"\xD0\x94\xD0\xB0\0\xD0\x9D\xD0\xB5\xD1\x82"sv, u"Да", {u"Нет"}},
    };
    const auto utf8 = OvStringConverter::converterGet(OvString::internalEncodingName(), "UTF-8");
    for (const SplitCase& split : cases) {
        OvString translation;
        OvStringArray pluralForms;
        OvMoReader::translationSplit(split.bytes, *utf8, translation, pluralForms);
        EXPECT_EQ(translation, units(split.translation)) << split.bytes;
        ASSERT_EQ(pluralForms.size(), split.pluralForms.size()) << split.bytes;
        for (std::size_t i = 0; i < pluralForms.size(); ++i) {
            EXPECT_EQ(pluralForms[i], units(split.pluralForms[i])) << split.bytes;
        }
    }
}

struct PluralCase {
    const char16_t* locale;
    const char* header;
    std::string translation;
    // Empty when the message is stored.
    const char16_t* failure;
};

TEST(OvMoReader, PluralMessagesMustHaveTheLanguagesNumberOfForms) {
    using namespace std::string_literals;
    const std::string utf8 = "Content-Type: text/plain; charset=UTF-8\n";
    const PluralCase cases[] = {
        {u"ru_RU", "", "a\0b\0c"s, u""},
        {u"en_GB", "", "a\0b"s, u""},
        {u"ru_RU", "", "a\0b"s,
         u"Plural forms count differs from the rules of language 'Russian'; expected 3, got 2"},
        {u"sl", "", "a\0b\0c"s,
         u"Plural forms count differs from the rules of language 'Slovene'; expected 4, got 3"},
        // The table's count wins over the catalogue's.
        {u"sl", "Plural-Forms: nplurals=3; plural=n;\n", "a\0b\0c"s,
         u"Plural forms count differs from the rules of language 'Slovene'; expected 4, got 3"},
        // Without a count in the table, the catalogue's own count decides...
        {u"ro", "Plural-Forms: nplurals=3; plural=n;\n", "a\0b\0c"s, u""},
        {u"ja", "Plural-Forms: nplurals=1; plural=0;\n", "a\0b"s,
         u"Plural forms count differs from the rules of language 'Japanese'; expected 1, got 2"},
        {u"fil_PH", "Plural-Forms: nplurals=2; plural=n;\n", "a\0b\0c"s,
         u"Plural forms count differs from the rules of language 'Unknown'; expected 2, got 3"},
        // ...and with neither the message is taken as it is.
        {u"ja", "", "a\0b"s, u""},
        {u"ko", "Plural-Forms: plural=0;\n", "a\0b"s, u""},
    };
    for (const PluralCase& plural : cases) {
        SCOPED_TRACE(ovTestText(plural.locale) + " " + plural.header);
        LanguageSet language(plural.locale);
        const OvBinBuffer image = MoImage::write(
            {MoImage::header(utf8 + plural.header), {"file\0files"s, plural.translation}});
        const OvString key = OvString::fromNarrow("file\0files"s);
        if (*plural.failure == u'\0') {
            ASSERT_TRUE(imageLoad(language.set, image));
            EXPECT_EQ(language.set.translationGet(key), OvString(u"a"));
        } else {
            EXPECT_EQ(ovThrownMessage([&] { imageLoad(language.set, image); }),
                      OvString(plural.failure));
            EXPECT_EQ(language.set.translationGet(key), key);
        }
    }
}

TEST(OvMoReader, FailureKeepsTheMessagesStoredBeforeIt) {
    using namespace std::string_literals;
    const struct {
        const char* name;
        MoMessage failing;
    } cases[] = {
        {"plural-forms mismatch", {"B\0Bs"s, "b\0bs"s}},
        {"translation invalid in its charset", {"B", "\xC3\x28"}},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        LanguageSet russian(u"ru");
        const OvBinBuffer image =
            MoImage::write({MoImage::utf8Header(), {"A", "a"}, failure.failing, {"C", "c"}});
        ovThrownBy([&] { imageLoad(russian.set, image); });
        EXPECT_EQ(russian.set.translationGet(u"A"), OvString(u"a"));
        EXPECT_EQ(russian.set.translationGet(u"C"), OvString(u"C"));
    }
}

// A catalogue of three messages: the header, "A" and "B".
OvBinBuffer sampleImage() {
    return MoImage::write({MoImage::utf8Header(), {"A", "a"}, {"B", "b"}});
}

struct NotCatalogueCase {
    const char* name;
    std::function<void(OvBinBuffer&)> damage;
};

TEST(OvMoReader, ImageThatIsNotACatalogueStoresNothingAndRaisesNothing) {
    const NotCatalogueCase cases[] = {
        {"27 bytes", [](OvBinBuffer& image) { image.resize(27); }},
        {"empty", [](OvBinBuffer& image) { image.resize(0); }},
        {"other magic", [](OvBinBuffer& image) { MoImage::wordSet(image, 0, 0x950412df, false); }},
    };
    for (const NotCatalogueCase& notCatalogue : cases) {
        LanguageSet russian(u"ru");
        OvBinBuffer image = sampleImage();
        notCatalogue.damage(image);
        EXPECT_FALSE(imageLoad(russian.set, image)) << notCatalogue.name;
        EXPECT_EQ(russian.set.translationGet(u"A"), OvString(u"A")) << notCatalogue.name;
    }
}

struct DamageCase {
    const char* name;
    std::function<void(OvBinBuffer&)> damage;
    const char16_t* message;
};

TEST(OvMoReader, DamagedCatalogueRaisesAClearErrorAndStoresNothing) {
    const std::uint32_t translations = MoImage::translationTableOffset(3);
    const char16_t* tables = u"Catalogue is damaged: its message tables lie outside the file";
    const DamageCase cases[] = {
        {"truncated in its last text", [](OvBinBuffer& image) { image.resize(image.length() - 2); },
         u"Catalogue is damaged: message 2 lies outside the file"},
        {"truncated in its tables", [](OvBinBuffer& image) { image.resize(40); }, tables},
        {"count past the end",
         [](OvBinBuffer& image) { MoImage::wordSet(image, 8, 0x20000000, false); }, tables},
        {"table offset wrapping around",
         [](OvBinBuffer& image) { MoImage::wordSet(image, 16, 0xFFFFFFF8, false); }, tables},
        {"source offset past the end",
         [](OvBinBuffer& image) {
             MoImage::wordSet(image, MoImage::sourceTableOffset + 8 + 4, image.length(), false);
         },
         u"Catalogue is damaged: message 1 lies outside the file"},
        {"translation length past the end",
         [translations](OvBinBuffer& image) {
             MoImage::wordSet(image, translations + 16, 0xFFFFFFFF, false);
         },
         u"Catalogue is damaged: message 2 lies outside the file"},
        {"header offset past the end",
         [translations](OvBinBuffer& image) {
             MoImage::wordSet(image, translations + 4, 0x7FFFFFFF, false);
         },
         u"Catalogue is damaged: message 0 lies outside the file"},
    };
    for (const DamageCase& damaged : cases) {
        LanguageSet russian(u"ru");
        OvBinBuffer image = sampleImage();
        damaged.damage(image);
        EXPECT_EQ(ovThrownMessage([&] { imageLoad(russian.set, image); }),
                  OvString(damaged.message))
            << damaged.name;
        EXPECT_EQ(russian.set.translationGet(u"A"), OvString(u"A")) << damaged.name;
    }
}

// Many messages pointing into one long translation, as no compiler writes them.
OvBinBuffer sharedTranslationImage(std::uint32_t sharers) {
    std::vector<MoMessage> messages = {MoImage::utf8Header(), {"k0", std::string(4000, 'x')}};
    for (std::uint32_t i = 1; i <= sharers; ++i) {
        messages.push_back({"k" + std::to_string(i), "x"});
    }
    OvBinBuffer image = MoImage::write(messages);
    const auto count = static_cast<std::uint32_t>(messages.size());
    const std::uint32_t shared = MoImage::translationTableOffset(count) + 8;
    for (std::uint32_t i = 2; i < count; ++i) {
        const std::uint32_t descriptor = MoImage::translationTableOffset(count) + 8 * i;
        for (std::uint32_t word = 0; word < 8; ++word) {
            image[descriptor + word] = image[shared + word];
        }
    }
    return image;
}

// Arabic messages of six one-letter forms: the most a compiled catalogue expands.
OvBinBuffer tinyArabicPluralsImage() {
    using namespace std::string_literals;
    std::vector<MoMessage> messages = {MoImage::header(
        "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=6; plural=n;\n")};
    for (char key = 'a'; key <= 'z'; ++key) {
        messages.push_back({key + "\0s"s, "0\0"
                                          "1\0"
                                          "2\0"
                                          "3\0"
                                          "4\0"
                                          "5"s});
    }
    return MoImage::write(messages);
}

TEST(OvMoReader, CatalogueExpandingFarBeyondItsSizeIsRefusedWhole) {
    const char16_t* refusal = u"Catalogue is damaged: its messages expand to more than 16 times "
                              u"its size";
    const struct {
        const char* name;
        OvBinBuffer image;
        bool refused;
    } cases[] = {
        {"one translation shared by a few messages", sharedTranslationImage(3), false},
        {"one translation shared by many messages", sharedTranslationImage(40), true},
        {"a translation of empty plural forms alone",
         MoImage::write({MoImage::utf8Header(), {"k0", std::string(4000, '\0')}}), true},
        {"tiny Arabic plural messages", tinyArabicPluralsImage(), false},
    };
    for (const auto& expansion : cases) {
        SCOPED_TRACE(expansion.name);
        LanguageSet arabic(u"ar");
        if (expansion.refused) {
            EXPECT_EQ(ovThrownMessage([&] { imageLoad(arabic.set, expansion.image); }),
                      OvString(refusal));
            EXPECT_EQ(arabic.set.translationGet(u"k0"), OvString(u"k0"));
        } else {
            EXPECT_TRUE(imageLoad(arabic.set, expansion.image));
        }
    }
}

struct CharsetCase {
    const char* name;
    std::vector<MoMessage> messages;
    const char16_t* unsupported;
};

TEST(OvMoReader, CatalogueWithoutAUsableCharsetRaisesAndStoresNothing) {
    const CharsetCase cases[] = {
        {"unknown charset",
         {MoImage::header("Content-Type: text/plain; charset=KLINGON-8\n"), {"A", "a"}},
         u"KLINGON-8"},
        {"template placeholder",
         {MoImage::header("Content-Type: text/plain; charset=CHARSET\n"), {"A", "a"}},
         u""},
        {"empty charset",
         {MoImage::header("Content-Type: text/plain; charset=\n"), {"A", "a"}},
         u""},
        {"line without newline",
         {MoImage::header("Content-Type: text/plain; charset=UTF-8"), {"A", "a"}},
         u""},
        {"no content type", {MoImage::header("Language: ru\n"), {"A", "a"}}, u""},
        {"empty header", {MoImage::header(""), {"A", "a"}}, u""},
        {"no messages at all", {}, u""},
    };
    for (const CharsetCase& charset : cases) {
        LanguageSet russian(u"ru");
        const OvBinBuffer image = MoImage::write(charset.messages);
        EXPECT_EQ(ovThrownMessage([&] { imageLoad(russian.set, image); }),
                  OvString(u"Unsupported string converter requested: from '") +
                      charset.unsupported + u"', to 'UTF-16'")
            << charset.name;
        EXPECT_EQ(russian.set.translationGet(u"A"), OvString(u"A")) << charset.name;
    }
}

TEST(OvMoReader, RomanianCatalogueTakesItsPluralCountFromItsHeader) {
    LanguageSet romanian(u"ro_RO");
    ASSERT_TRUE(imageLoad(romanian.set, fileBytes(compiledCatalogue("ro", true))));
    EXPECT_EQ(romanian.set.translationGet(units(std::u16string_view(u"%d file\0%d files", 16))),
              OvString(u"%d fișier"));
}

} // namespace
