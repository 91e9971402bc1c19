// The addresses and folders the data module hands out, by interface language.

#include "app/data/services/appFolders.h"
#include "app/shell/TDmMain.h"
#include "app/shell/shellAddresses.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"

#include <gtest/gtest.h>

namespace {

class DmMainServices : public ::testing::Test {
protected:

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    // The start-up is not under test here: a loop the test runs must not start it.
    shelltest::StartupHeld startupHeld_;
    TDmMain module_{nullptr};
};

TEST_F(DmMainServices, FeedDocumentsHangBelowTheFeedBaseWithOneSeparator) {
    const OvString base = module_.feedBaseUrlGet();
    EXPECT_TRUE(OvString::toUtf8(base).ends_with("/dl/telmolab"));
    EXPECT_EQ(module_.banListUrlGet(), base + u"/banlist.xml");
    EXPECT_EQ(module_.forcedUpdateUrlGet(), base + u"/forcedUpdate.xml");
}

TEST_F(DmMainServices, SamplesLieBesideTheExecutableWithoutATrailingSeparator) {
    EXPECT_EQ(module_.samplesPathGet(), exeFolderGet() + u"samples");
}

TEST_F(DmMainServices, TheWebSiteFollowsTheLanguagesFirstTwoLetters) {
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
    struct Case {
        const char16_t* locale;
        const char16_t* host;
    };
    for (const Case& c : {Case{u"ru_RU", shellAddresses::webSiteRu}, Case{u"en_GB", shellAddresses::webSite},
                          Case{u"de", shellAddresses::webSite}}) {
        module_.i18nManager->localeSet(c.locale);
        EXPECT_EQ(module_.webSiteUrlGet(), OvString(c.host)) << OvString::toUtf8(c.locale);
    }
}

} // namespace
