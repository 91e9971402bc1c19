// A library's texts looked up through Qt reach the application's catalogue under the library's
// context only, in the language current at the lookup.

#include "framework/gui/widgets/OvCatalogueTranslator.h"
#include "framework/gui/widgets/tests/OvI18nTestObjects.h"

#include <QCoreApplication>

namespace {

class CatalogueTranslator : public I18nFixture {
protected:
    CatalogueTranslator() { QCoreApplication::installTranslator(&translator); }

    static QString lookUp(const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    }

    OvCatalogueTranslator translator{"library"};
};

TEST_F(CatalogueTranslator, FollowsTheCurrentLanguageForItsContextOnly) {
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(lookUp("library", "Settings"), qtText(u"Настройки"));
    EXPECT_EQ(lookUp("library", "first\nsecond"), qtText(u"первая\nвторая"));
    EXPECT_EQ(lookUp("library", "Not in the catalogue"), QStringLiteral("Not in the catalogue"));
    EXPECT_EQ(lookUp("QPlatformTheme", "Settings"), QStringLiteral("Settings"));

    manager->localeSet(u"de_DE");
    EXPECT_EQ(lookUp("library", "Settings"), qtText(u"Einstellungen"));
    manager->localeSet(u"en_GB");
    EXPECT_EQ(lookUp("library", "Settings"), QStringLiteral("Settings"));
}

TEST_F(CatalogueTranslator, GoesWithItsOwner) {
    manager->localeSet(u"ru_RU");
    {
        OvCatalogueTranslator passing("other");
        QCoreApplication::installTranslator(&passing);
        EXPECT_EQ(lookUp("other", "Settings"), qtText(u"Настройки"));
    }
    // Qt forgets a translator when it is destroyed: the lookup neither reaches it nor crashes.
    EXPECT_EQ(lookUp("other", "Settings"), QStringLiteral("Settings"));
}

} // namespace
