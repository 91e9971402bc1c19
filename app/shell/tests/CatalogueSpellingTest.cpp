// Some catalogue keys are misspelt and stay as they are, for the files and catalogues that
// carry them: every catalogue gives the user the right spelling, the English one word for word.

#include "framework/gui/OvCatalogueFileLoad.h"
#include "framework/gui/OvStringI18n.h"
#include "platform/ui/UiString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MisspeltKey {
    const char16_t* key;
    const char* misspelling;
    const char* english;
};

const MisspeltKey misspeltKeys[] = {
    {u"Descripton", "Descripton", "Description"},
    {u"Rn Historgam", "Historgam", "Rn Histogram"},
    {u"Click to establich a connection with the device", "establich",
     "Click to establish a connection with the device"},
    {u"Do you want to continiue the previous session?", "continiue", "Do you want to continue the previous session?"},
    {u"Unknown exception occured on entering worker thread", "occured",
     "Unknown exception occurred on entering worker thread"},
    {u"Unknown exception occured in worker thread", "occured", "Unknown exception occurred in worker thread"},
    {u"Unknown exception occured upon exiting worker thread", "occured",
     "Unknown exception occurred upon exiting worker thread"},
};

// Each compiled catalogue read on its own: the program reads English from its English one too.
class CatalogueSpelling : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(CatalogueSpelling, EachMisspeltKeyReadsRight) {
    const OvString locale = GetParam();
    OvStringI18n catalogue(nullptr);
    catalogueFileLoad(catalogue, OvString::fromUtf8(TELMOLAB_CATALOGUES) + u"/TelmoLab." + locale + u".mo",
                      u"TelmoLab");
    for (const MisspeltKey& each : misspeltKeys) {
        const QString shown = ui::qt(catalogue.translationGet(each.key));
        EXPECT_FALSE(shown.contains(QString::fromLatin1(each.misspelling))) << shown.toStdString();
        if (locale == u"en_GB") {
            EXPECT_EQ(shown, QString::fromLatin1(each.english));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueSpelling,
                         ::testing::Values(u"en_GB", u"ru_RU", u"de_DE", u"fr_FR", u"ja_JP", u"ko_KR"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return OvString::toUtf8(OvString(info.param));
                         });

} // namespace
