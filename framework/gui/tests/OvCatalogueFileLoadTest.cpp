#include "framework/gui/OvCatalogueFileLoad.h"

#include "framework/gui/tests/MoImageWriter.h"
#include "framework/gui/tests/OvGuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct RussianSet {
    RussianSet() { set.localeSet(u"ru_RU"); }
    OvStringI18n set{nullptr};
};

TEST(OvCatalogueFileLoad, LoadsTheFileUnderTheDomain) {
    RussianSet russian;
    catalogueFileLoad(russian.set, pathText(compiledCatalogue("ru_help", true)), u"help");
    EXPECT_EQ(russian.set.translationGet(u"Open", u"help"), OvString(u"Открыть справку"));
}

TEST(OvCatalogueFileLoad, FileThatCannotBeLoadedIsLoggedAndStoresNothing) {
    const TempFolder folder;
    folder.fileWrite("empty.ru_RU.mo", OvBinBuffer());
    folder.fileWrite("text.ru_RU.mo", OvBinBuffer(reinterpret_cast<const ovU8*>("msgid \"A\"\n"
                                                                                "msgstr \"a\"\n"
                                                                                "padding....."),
                                                  32));
    const struct {
        const char* name;
        const char16_t* reason;
    } cases[] = {
        {"missing.ru_RU.mo", u"the file cannot be opened"},
        {"empty.ru_RU.mo", u"the file is not a gettext catalogue"},
        {"text.ru_RU.mo", u"the file is not a gettext catalogue"},
    };
    for (const auto& file : cases) {
        RussianSet russian;
        const LogCapture log;
        const OvString path = folder.prefix() + OvString::fromNarrow(file.name);
        catalogueFileLoad(russian.set, path, u"main");
        EXPECT_TRUE(log.contains(skippedLine(path) + u": " + file.reason)) << file.name;
        EXPECT_EQ(russian.set.translationGet(u"A"), OvString(u"A")) << file.name;
    }
}

TEST(OvCatalogueFileLoad, DamagedCatalogueRaisesToTheCaller) {
    const TempFolder folder;
    OvBinBuffer image = MoImage::write({MoImage::utf8Header(), {"A", "a"}});
    image.resize(image.length() - 2);
    folder.fileWrite("main.ru_RU.mo", image);
    RussianSet russian;
    EXPECT_EQ(ovThrownMessage([&] {
                  catalogueFileLoad(russian.set, folder.prefix() + u"main.ru_RU.mo", u"main");
              }),
              OvString(u"Catalogue is damaged: message 1 lies outside the file"));
}

} // namespace
