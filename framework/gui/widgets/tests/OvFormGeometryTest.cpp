// Keeping a form's bounds and window state in a settings section: what a restore takes from
// the keys present, how it fits saved bounds onto the attached screen (offscreen: one screen
// of 800 x 800), what each state saves, and a value that is no number.

#include "framework/core/OvException.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/streams/OvStreamContextScope.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using State = ui::WindowState;
using Entries = std::vector<std::pair<const char16_t*, OvVariant>>;

const QRect designed(100, 100, 400, 300);

std::string boundsText(const QRect& bounds) {
    return std::to_string(bounds.x()) + "," + std::to_string(bounds.y()) + " " + std::to_string(bounds.width()) +
           "x" + std::to_string(bounds.height());
}

void designedSet(ui::Form& form, State state = State::Normal) {
    form.setGeometry(designed);
    form.windowStateSet(state);
}

OvStreamIntfPtr memoryStream() {
    return OvStreamXml::create(OvStreamFlag::Read | OvStreamFlag::Write, OvString(),
                               OvBaseIntfPtr());
}

// A stream whose section holds the entries; without entries it has no section.
OvStreamIntfPtr streamWith(const Entries& entries) {
    OvStreamIntfPtr stream = memoryStream();
    if (!entries.empty()) {
        const OvStreamContextOpenCreateScope scope(stream, u"MainForm");
        for (const auto& [key, value] : entries) {
            stream->valueWrite(key, value);
        }
    }
    return stream;
}

std::optional<int> storedGet(const OvStreamIntfPtr& stream, const char16_t* key) {
    const OvStreamContextOpenExistingScope scope(stream, u"MainForm");
    const OvVariant value = stream->valueRead(key, OvVariant::nullGet());
    if (value.typeGet() == OvVariant::VAR_EMPTY) {
        return std::nullopt;
    }
    EXPECT_EQ(value.typeGet(), OvVariant::VAR_INT) << "key stored as a 32-bit integer";
    return value.asLong();
}

struct RestoreCase {
    const char* name;
    Entries entries;
    State stateBefore;
    QRect expectedBounds;
    State expectedState;
};

class FormGeometryRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(FormGeometryRestoreTest, AppliesTheKeysPresentFittedOntoTheScreen) {
    const RestoreCase& c = GetParam();
    ui::Form form;
    designedSet(form, c.stateBefore);

    OvCoreGuiUtilities::formGeometryRestore(form, streamWith(c.entries), u"MainForm");

    EXPECT_EQ(form.geometry(), c.expectedBounds);
    EXPECT_EQ(form.windowStateGet(), c.expectedState);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, FormGeometryRestoreTest,
    ::testing::Values(
        RestoreCase{"NoSection", {}, State::Maximized, designed, State::Maximized},
        RestoreCase{"LeftTopOnly",
                    {{u"LEFT", 50}, {u"TOP", 60}},
                    State::Maximized,
                    QRect(50, 60, 400, 300),
                    State::Normal},
        RestoreCase{"AllKeysMinimisedShowsNormal",
                    {{u"LEFT", 10}, {u"TOP", 20}, {u"WIDTH", 300}, {u"HEIGHT", 200}, {u"STATE", 1}},
                    State::Maximized,
                    QRect(10, 20, 300, 200),
                    State::Normal},
        RestoreCase{"Maximised", {{u"STATE", 2}}, State::Normal, designed, State::Maximized},
        RestoreCase{"NumbersAsText",
                    {{u"LEFT", OvVariant(u"70")}, {u"STATE", OvVariant(u"2")}},
                    State::Normal,
                    QRect(70, 100, 400, 300),
                    State::Maximized},
        RestoreCase{
            "UnknownStateIsNormal", {{u"STATE", 7}}, State::Maximized, designed, State::Normal},
        RestoreCase{
            "NegativeStateIsNormal", {{u"STATE", -1}}, State::Maximized, designed, State::Normal},
        RestoreCase{"StateBeyondAByteIsNormal",
                    {{u"STATE", 258}},
                    State::Maximized,
                    designed,
                    State::Normal},
        RestoreCase{"OnADetachedScreenCentredOnThePrimary",
                    {{u"LEFT", 5000}, {u"TOP", 5000}},
                    State::Normal,
                    QRect(200, 250, 400, 300),
                    State::Normal},
        RestoreCase{"PartlyOffTheScreenKept",
                    {{u"LEFT", -100}, {u"TOP", 700}},
                    State::Normal,
                    QRect(-100, 700, 400, 300),
                    State::Normal},
        RestoreCase{"TopAboveTheScreenMovedDownOnto",
                    {{u"LEFT", 100}, {u"TOP", -50}},
                    State::Normal,
                    QRect(100, 0, 400, 300),
                    State::Normal},
        RestoreCase{"LargerThanTheScreenShrunk",
                    {{u"LEFT", 0}, {u"TOP", 0}, {u"WIDTH", 2000}, {u"HEIGHT", 1500}},
                    State::Normal,
                    QRect(0, 0, 800, 800),
                    State::Normal}),
    uitest::caseName<RestoreCase>);

// A panel along the bottom, 40 px of the 800 x 800 screen: a place the user left partly under it
// or past the screen's edge is theirs, its top on the screen; one taller than the area is not.
struct PanelCase {
    const char* name;
    QRect saved;
    QRect expected;
};

class FormGeometryRestoreUnderAPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(FormGeometryRestoreUnderAPanel, KeepsAPlaceOnTheScreenAndFitsTheRest) {
    const PanelCase& c = GetParam();
    const std::optional<QMargins> before = ui::Screen::panelsOverride(QMargins(0, 0, 0, 40));
    ui::Form form;
    designedSet(form);
    OvCoreGuiUtilities::formGeometryRestore(
        form,
        streamWith({{u"LEFT", c.saved.x()}, {u"TOP", c.saved.y()}, {u"WIDTH", c.saved.width()},
                    {u"HEIGHT", c.saved.height()}}),
        u"MainForm");
    ui::Screen::panelsOverride(before);
    EXPECT_EQ(boundsText(form.geometry()), boundsText(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Places, FormGeometryRestoreUnderAPanel,
    ::testing::Values(PanelCase{"PartlyUnderThePanelKept", QRect(100, 480, 400, 300), QRect(100, 480, 400, 300)},
                      PanelCase{"PastTheScreensBottomKept", QRect(100, 600, 400, 300), QRect(100, 600, 400, 300)},
                      PanelCase{"TallerThanTheAreaCutToIt", QRect(100, 20, 400, 780), QRect(100, 0, 400, 760)}),
    uitest::caseName<PanelCase>);

TEST(FormGeometryRestore, ANonNumberRaisesBeforeAnythingIsAppliedAndClosesTheSection) {
    ui::Form form;
    designedSet(form);
    const OvStreamIntfPtr stream =
        streamWith({{u"LEFT", 10}, {u"WIDTH", OvVariant(u"wide")}, {u"STATE", 2}});

    EXPECT_THROW(OvCoreGuiUtilities::formGeometryRestore(form, stream, u"MainForm"), OvException);
    EXPECT_EQ(form.geometry(), designed);
    EXPECT_EQ(form.windowStateGet(), State::Normal);
    EXPECT_EQ(stream->contextCurrentNameGet(), memoryStream()->contextCurrentNameGet());
}

TEST(FormGeometryRestore, WithoutAStreamNothingHappens) {
    ui::Form form;
    designedSet(form);
    OvCoreGuiUtilities::formGeometryRestore(form, OvStreamIntfPtr(), u"MainForm");
    OvCoreGuiUtilities::formGeometrySave(form, OvStreamIntfPtr(), u"MainForm");
    EXPECT_EQ(form.geometry(), designed);
}

struct SaveCase {
    const char* name;
    // What an earlier save left; empty for a first save.
    Entries earlier;
    State state;
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
};

class FormGeometrySaveTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(FormGeometrySaveTest, WritesWhatTheStateKeeps) {
    const SaveCase& c = GetParam();
    ui::Form form;
    designedSet(form, c.state);
    const OvStreamIntfPtr stream = streamWith(c.earlier);

    OvCoreGuiUtilities::formGeometrySave(form, stream, u"MainForm");

    EXPECT_EQ(storedGet(stream, u"STATE"), static_cast<int>(c.state));
    EXPECT_EQ(storedGet(stream, u"LEFT"), c.left);
    EXPECT_EQ(storedGet(stream, u"TOP"), c.top);
    EXPECT_EQ(storedGet(stream, u"WIDTH"), c.width);
    EXPECT_EQ(storedGet(stream, u"HEIGHT"), c.height);
}

const Entries earlierNormal{
    {u"LEFT", 1}, {u"TOP", 2}, {u"WIDTH", 300}, {u"HEIGHT", 200}, {u"STATE", 0}};

INSTANTIATE_TEST_SUITE_P(
    States, FormGeometrySaveTest,
    ::testing::Values(
        SaveCase{"Normal", earlierNormal, State::Normal, 100, 100, 400, 300},
        SaveCase{"MinimisedWritesItsNormalBounds", earlierNormal, State::Minimized, 100, 100, 400, 300},
        SaveCase{"MaximisedWritesItsNormalBounds", earlierNormal, State::Maximized, 100, 100, 400, 300},
        SaveCase{"FirstSaveMaximised", {}, State::Maximized, 100, 100, 400, 300}),
    uitest::caseName<SaveCase>);

struct MinimisedFrom {
    const char* name;
    State state;
};

void PrintTo(const MinimisedFrom& from, std::ostream* out) {
    *out << from.name;
}

class FormGeometryMinimisedSave : public ::testing::TestWithParam<MinimisedFrom> {};

// Mended: closed minimised, the window saved no bounds, and a window that had none saved before
// lost the place it had.
TEST_P(FormGeometryMinimisedSave, WritesTheBoundsItGoesBackTo) {
    const OvStreamIntfPtr stream = streamWith({});
    ui::Form closed;
    closed.setGeometry(designed);
    closed.show();
    closed.windowStateSet(GetParam().state);
    closed.showMinimized();
    uitest::settle();
    OvCoreGuiUtilities::formGeometrySave(closed, stream, u"MainForm");
    EXPECT_EQ(storedGet(stream, u"STATE"), static_cast<int>(State::Minimized));
    const QRect stored(storedGet(stream, u"LEFT").value_or(-1), storedGet(stream, u"TOP").value_or(-1),
                       storedGet(stream, u"WIDTH").value_or(-1), storedGet(stream, u"HEIGHT").value_or(-1));
    EXPECT_EQ(boundsText(stored), boundsText(designed));
}

INSTANTIATE_TEST_SUITE_P(States, FormGeometryMinimisedSave,
                         ::testing::Values(MinimisedFrom{"FromNormal", State::Normal},
                                           MinimisedFrom{"FromMaximised", State::Maximized}),
                         uitest::caseName<MinimisedFrom>);

// Mended: a window closed maximised saved the maximised inside's corner, and un-maximised after
// a restart it went there, where it had stood before it was maximised.
TEST(FormGeometry, AWindowClosedMaximisedComesBackMaximisedAndUnMaximisesWhereItStood) {
    const OvStreamIntfPtr stream = streamWith(earlierNormal);
    {
        ui::Form closed;
        closed.setGeometry(designed);
        closed.show();
        closed.showMaximized();
        uitest::settle();
        ASSERT_NE(closed.geometry(), designed) << "the platform maximises";
        OvCoreGuiUtilities::formGeometrySave(closed, stream, u"MainForm");
    }
    ui::Form restarted;
    restarted.setGeometry(0, 0, 640, 480);
    OvCoreGuiUtilities::formGeometryRestore(restarted, stream, u"MainForm");
    restarted.show();
    uitest::settle();
    EXPECT_EQ(restarted.windowStateGet(), State::Maximized);
    restarted.showNormal();
    uitest::settle();
    EXPECT_EQ(boundsText(restarted.geometry()), boundsText(designed));
}

} // namespace
