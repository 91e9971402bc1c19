// The main window's settings file: a damaged file never blocks the start and is rewritten
// sound; the choices read come back at close; keys of others survive; without the update
// library the stored automatic-update choice is kept, not turned off; the saved width comes
// back as it was, start after start.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/settingsFileOpen.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

class MainWindowSettings : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_.settingsFolder());
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
    }

    OvString file() const { return OvString::fromUtf8((folder_.settingsFolder() / "appSettings.xml").string()); }

    // Writes values into a section of the settings file.
    void sectionWrite(const char16_t* section, const std::function<void(const OvStreamIntfPtr&)>& write) const {
        const OvStreamIntfPtr stream = settingsFileOpen(file());
        ASSERT_TRUE(stream->contextOpenCreate(section));
        write(stream);
    }

    OvVariant valueRead(const char16_t* section, const char16_t* key) const {
        const OvStreamIntfPtr stream = settingsFileOpen(file());
        if (!stream->contextOpenExisting(section)) {
            return OvVariant();
        }
        return stream->valueRead(key, OvVariant());
    }

    // Builds the main window, as start-up does, and closes it again.
    void windowRun(const std::function<void(TFrmMain&)>& whileOpen = {}) {
        auto* window = new TFrmMain(&module_);
        if (whileOpen) {
            whileOpen(*window);
        }
        window->close();
        delete window;
    }

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    // The start-up is not under test here: a loop the test runs must not start it.
    shelltest::StartupHeld startupHeld_;
    TDmMain module_{nullptr};
};

TEST_F(MainWindowSettings, ADamagedFileIsKeptAsideAndRewrittenWithTheValuesInForce) {
    const std::string damaged = "<?xml version=\"1.0\"?><CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"Generic\"";
    std::ofstream(OvString::toUtf8(file())) << damaged;
    windowRun([](TFrmMain& window) { EXPECT_EQ(window.dateFormatGet(), 0u); });
    std::ostringstream kept;
    kept << std::ifstream(OvString::toUtf8(file()) + ".damaged").rdbuf();
    EXPECT_EQ(kept.str(), damaged);
    EXPECT_EQ(valueRead(u"Variable", u"Version").asString(), OvString(u"1.3"));
    EXPECT_TRUE(valueRead(u"Variable", u"UseSamplesPath").asBool());
    EXPECT_EQ(valueRead(u"MainForm", u"STATE").asLong(), 0);
}

TEST_F(MainWindowSettings, ChoicesReadComeBackAtCloseAndKeysAndSectionsOfOthersSurvive) {
    sectionWrite(u"Generic", [](const OvStreamIntfPtr& stream) {
        stream->valueWrite(u"Loc", OvVariant(u"ru_RU"));
        stream->valueWrite(u"DateFormat", OvVariant(2));
        stream->valueWrite(u"TimeFormat", OvVariant(1));
        stream->valueWrite(u"Hints", OvVariant(false));
        stream->valueWrite(u"Future", OvVariant(u"kept"));
    });
    sectionWrite(u"OtherProgram", [](const OvStreamIntfPtr& stream) { stream->valueWrite(u"Key", OvVariant(7)); });
    windowRun([](TFrmMain& window) {
        EXPECT_EQ(window.dateFormatGet(), 2u);
        EXPECT_EQ(window.timeFormatGet(), 1u);
        EXPECT_EQ(OvI18nManager::localeGet(), OvString(u"ru_RU"));
    });
    EXPECT_EQ(valueRead(u"Generic", u"DateFormat").asLong(), 2);
    EXPECT_EQ(valueRead(u"Generic", u"Loc").asString(), OvString(u"ru_RU"));
    EXPECT_FALSE(valueRead(u"Generic", u"Hints").asBool());
    EXPECT_EQ(valueRead(u"Generic", u"Future").asString(), OvString(u"kept"));
    EXPECT_EQ(valueRead(u"OtherProgram", u"Key").asLong(), 7) << "a section of others survives";
}

TEST_F(MainWindowSettings, ValuesNoMenuOffersOrThatDoNotReadFallBackToTheDefaults) {
    sectionWrite(u"Generic", [](const OvStreamIntfPtr& stream) {
        stream->valueWrite(u"DateFormat", OvVariant(3));
        stream->valueWrite(u"TimeFormat", OvVariant(-1));
        stream->valueWrite(u"DefaultDevice", OvVariant(7u));
        stream->valueWrite(u"ColorEditorFull", OvVariant(u"perhaps"));
    });
    windowRun([](TFrmMain& window) {
        EXPECT_EQ(window.dateFormatGet(), 0u);
        EXPECT_EQ(window.timeFormatGet(), 0u);
    });
    EXPECT_EQ(valueRead(u"Generic", u"DateFormat").asLong(), 0);
    EXPECT_EQ(valueRead(u"Generic", u"TimeFormat").asLong(), 0);
    EXPECT_EQ(valueRead(u"Generic", u"DefaultDevice").asULong(), 0u);
}

TEST_F(MainWindowSettings, APlacementThatDoesNotReadKeepsTheDesignedOneAndIsRewritten) {
    sectionWrite(u"MainForm", [](const OvStreamIntfPtr& stream) { stream->valueWrite(u"WIDTH", OvVariant(u"wide")); });
    windowRun();
    EXPECT_GT(valueRead(u"MainForm", u"WIDTH").asLong(), 0);
}

TEST_F(MainWindowSettings, WithoutTheUpdateLibraryTheStoredChoiceIsKept) {
    for (const bool stored : {false, true}) {
        sectionWrite(u"Generic", [stored](const OvStreamIntfPtr& stream) { stream->valueWrite(u"AutoUpdt", OvVariant(stored)); });
        windowRun([](TFrmMain& window) { EXPECT_FALSE(window.autoUpdaterGet()->isActive()); });
        EXPECT_EQ(valueRead(u"Generic", u"AutoUpdt").asBool(), stored);
    }
}

// Tests and users point the firmware feeds elsewhere; only a web address is taken, and the
// key goes back into the file as it was read.
TEST_F(MainWindowSettings, AFeedBaseSettingReplacesTheMakersFeedWhenItIsAWebAddress) {
    const OvString makers = module_.feedBaseUrlGet();
    const struct {
        const char16_t* stored;
        OvString expected;
    } cases[] = {
        {u"http://127.0.0.1:8080/feed", u"http://127.0.0.1:8080/feed"},
        {u"HTTPS://mirror.example/telmolab", u"HTTPS://mirror.example/telmolab"},
        {u"file:///srv/feed", makers},
        {u"ftp://mirror.example/feed", makers},
        {u"https://", makers},
        {u"mirror.example/feed", makers},
        {u"", makers},
    };
    for (const auto& c : cases) {
        module_.feedBaseUrlSet(makers);
        sectionWrite(u"Generic", [&c](const OvStreamIntfPtr& stream) { stream->valueWrite(u"FeedBase", OvVariant(c.stored)); });
        windowRun();
        EXPECT_EQ(module_.feedBaseUrlGet(), c.expected) << OvString::toUtf8(c.stored);
        EXPECT_EQ(module_.banListUrlGet(), c.expected + u"/banlist.xml");
        EXPECT_EQ(valueRead(u"Generic", u"FeedBase").asString(), OvString(c.stored));
    }
}

TEST_F(MainWindowSettings, AnUnknownVersionLeavesTheSamplesFolderOn) {
    sectionWrite(u"Variable", [](const OvStreamIntfPtr& stream) {
        stream->valueWrite(u"Version", OvVariant(u"1.2"));
        stream->valueWrite(u"UseSamplesPath", OvVariant(false));
    });
    windowRun();
    EXPECT_EQ(valueRead(u"Variable", u"Version").asString(), OvString(u"1.3"));
    EXPECT_TRUE(valueRead(u"Variable", u"UseSamplesPath").asBool());
}

// A hosted screen that needs the content width and, as the TelmoOne screen does with its
// danger-level panel, widens the window by a side panel while it is built and narrows it again
// when it goes.
class PanelScreen : public deviceScreen {
public:
    PanelScreen(QWidget* parent, int contentWidth, int panel) : deviceScreen(parent), panel_(panel) {
        if (panel_ > 0) {
            FrmMain->widthGrow(panel_);
        }
        setMinimumSize(contentWidth + panel_, 400);
    }
    ~PanelScreen() override {
        if (panel_ > 0) {
            FrmMain->widthShrink(panel_);
        }
    }
    void tableOpen(const textTable&, const OvString&) override {}

private:
    int panel_;
};

// Widths in pixels short of the desktop's width, which the offscreen screen sets.
struct WidthCase {
    const char* name;
    int savedShort;
    int contentShort;
    int panel;
    int opensShort;
    int savesShort;
};

class MainWindowWidth : public MainWindowSettings, public ::testing::WithParamInterface<WidthCase> {
protected:
    void TearDown() override {
        deviceScreenMakerSet(deviceFamily::px420, {});
        FrmMain = nullptr;
    }

    // One start with a data file's screen, shown; the width it opened at.
    int startRun() {
        int opened = 0;
        windowRun([&opened](TFrmMain& window) {
            FrmMain = &window;
            EXPECT_TRUE(window.deviceFrameCreate(deviceFamily::px420, screenMode::dataFile));
            window.show();
            uitest::settle();
            opened = window.width();
        });
        FrmMain = nullptr;
        return opened;
    }
};

TEST_P(MainWindowWidth, TheSavedWidthComesBackAsItWasStartAfterStart) {
    const WidthCase& c = GetParam();
    const int desktop = static_cast<int>(OvCoreGuiUtilities::screenSizeGet().width());
    sectionWrite(u"MainForm", [&](const OvStreamIntfPtr& stream) {
        stream->valueWrite(u"STATE", OvVariant(0));
        stream->valueWrite(u"LEFT", OvVariant(0));
        stream->valueWrite(u"TOP", OvVariant(0));
        stream->valueWrite(u"WIDTH", OvVariant(desktop - c.savedShort));
        stream->valueWrite(u"HEIGHT", OvVariant(500));
    });
    deviceScreenMakerSet(deviceFamily::px420, [&](QWidget* parent, OvRpcMasterIntfPtr*, screenMode) -> deviceScreen* {
        return new PanelScreen(parent, desktop - c.contentShort, c.panel);
    });
    for (const int start : {1, 2}) {
        EXPECT_EQ(startRun(), desktop - c.opensShort) << "start " << start;
        EXPECT_EQ(valueRead(u"MainForm", u"WIDTH").asLong(), desktop - c.savesShort) << "start " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, MainWindowWidth,
    ::testing::Values(WidthCase{"ScreenNeedsLessThanSaved", 100, 140, 0, 100, 100},
                      WidthCase{"ScreenNeedsMoreThanSaved", 180, 140, 0, 140, 140},
                      WidthCase{"SavedWiderThanTheDesktop", -200, 140, 0, 0, 0},
                      WidthCase{"SidePanel", 120, 150, 60, 60, 120},
                      WidthCase{"SidePanelPastTheDesktop", 20, 150, 60, 0, 20}),
    uitest::caseName<WidthCase>);

} // namespace
