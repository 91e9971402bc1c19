// The main window's settings file: a damaged file never blocks the start and is rewritten
// sound; the choices read come back at close; keys of others survive; without the update
// library the stored automatic-update choice is kept, not turned off; the saved width comes
// back as it was, start after start.

#include "app/shell/TFrmMain.h"
#include "app/shell/testing/MainWindowStarts.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

class MainWindowSettings : public ::testing::Test, protected shelltest::MainWindowStarts {};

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
    const OvString makers = module().feedBaseUrlGet();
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
        module().feedBaseUrlSet(makers);
        sectionWrite(u"Generic", [&c](const OvStreamIntfPtr& stream) { stream->valueWrite(u"FeedBase", OvVariant(c.stored)); });
        windowRun();
        EXPECT_EQ(module().feedBaseUrlGet(), c.expected) << OvString::toUtf8(c.stored);
        EXPECT_EQ(module().banListUrlGet(), c.expected + u"/banlist.xml");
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

// Widths in pixels short of the room the screen has for the window: its available width less
// the frame's own. No saved width is a first start.
struct WidthCase {
    const char* name;
    std::optional<int> savedShort;
    int contentShort;
    int panel;
    int opensShort;
    int savesShort;
};

class MainWindowWidth : public MainWindowSettings, public ::testing::WithParamInterface<WidthCase> {
protected:
    // The widest inside whose frame the screen's available area holds.
    static int roomGet() {
        ui::Form probe;
        probe.show();
        uitest::settle();
        const int frame = probe.frameGeometry().width() - probe.width();
        return QGuiApplication::primaryScreen()->availableGeometry().width() - frame;
    }

    const int room_ = roomGet();
};

// Mended: a screen and its side panel wider than the screen made the window wider than the
// screen, its minimum too, and the width saved grew from start to start, since the panel gave
// back less than it took.
TEST_P(MainWindowWidth, TheSavedWidthComesBackAsItWasStartAfterStart) {
    const WidthCase& c = GetParam();
    if (c.savedShort) {
        placeWrite(QRect(0, 0, room_ - *c.savedShort, 500));
    }
    const shelltest::PanelScreens screens(room_ - c.contentShort, c.panel);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int start : {1, 2}) {
        int shut = 0;
        int reopened = 0;
        int minimum = 0;
        const shelltest::ShownPlace shown = shownStart([&](TFrmMain& window) {
            minimum = window.minimumWidth();
            if (c.panel > 0) {
                window.widthShrink(c.panel);
                shut = window.width();
                window.widthGrow(c.panel);
                reopened = window.width();
            }
        });
        EXPECT_EQ(shown.inside.width(), room_ - c.opensShort) << "start " << start;
        EXPECT_TRUE(area.contains(shown.frame)) << "start " << start << ": frame " << shown.frame.x() << ","
                                                << shown.frame.y() << " " << shown.frame.width() << "x"
                                                << shown.frame.height();
        EXPECT_LE(minimum, room_) << "start " << start;
        if (c.panel > 0) {
            EXPECT_EQ(shut, room_ - c.savesShort) << "start " << start << ": the panel shut";
            EXPECT_EQ(reopened, room_ - c.opensShort) << "start " << start << ": the panel open again";
        }
        EXPECT_EQ(valueRead(u"MainForm", u"WIDTH").asLong(), room_ - c.savesShort) << "start " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, MainWindowWidth,
    ::testing::Values(WidthCase{"ScreenNeedsLessThanSaved", 100, 140, 0, 100, 100},
                      WidthCase{"ScreenNeedsMoreThanSaved", 180, 140, 0, 140, 140},
                      WidthCase{"SavedWiderThanTheDesktop", -200, 140, 0, 0, 0},
                      WidthCase{"SidePanel", 120, 150, 60, 60, 120},
                      WidthCase{"SidePanelPastTheDesktop", 20, 150, 60, 0, 20},
                      WidthCase{"ScreenWiderThanTheDesktop", std::nullopt, -100, 0, 0, 0},
                      WidthCase{"ScreenAndPanelWiderThanTheDesktop", 100, 100, 348, 0, 100},
                      WidthCase{"FirstStartScreenAndPanelWiderThanTheDesktop", std::nullopt, 100, 348, 0, 100}),
    uitest::caseName<WidthCase>);

} // namespace
