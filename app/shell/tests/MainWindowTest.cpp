// The main window's own life: the close request it answers, the minimum size it keeps while a
// side panel widens it, the hints that follow its activity, the held-back firmware checks, the
// manuals folder, and the data file named on the command line.

#include "app/shell/TFrmChartColorEditor.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>
#include <ostream>


namespace {

class MainWindow : public ::testing::Test {
protected:
    TFrmMain& window() { return fixture_.window(); }

    shelltest::MainWindowFixture fixture_;
};

// Sees whether an event got past the main window's handler unconsumed.
class Unconsumed : public OvEventSubscriber {
public:
    explicit Unconsumed(const OvString& category) : OvEventSubscriber(category, 2000) {}
    void notify(const OvEventIntfPtr&) override { ++heard; }
    int heard = 0;
};

struct CloseRequestCase {
    const char* name;
    const char16_t* category;
    std::uint32_t id;
    bool closes;
};

class CloseRequest : public MainWindow, public ::testing::WithParamInterface<CloseRequestCase> {};

TEST_P(CloseRequest, OnlyAppEvtZeroClosesTheWindowAndIsConsumed) {
    const CloseRequestCase& c = GetParam();
    int closed = 0;
    const QObject counting;
    QObject::connect(&window(), &ui::Form::closed, &counting, [&] { ++closed; });
    Unconsumed later(c.category);
    OvEventDispatcher::eventPost(c.category, c.id, OvVariant::nullGet());
    shelltest::eventsDrain();
    EXPECT_EQ(closed, c.closes ? 1 : 0);
    EXPECT_EQ(later.heard, c.closes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Events, CloseRequest,
                         ::testing::Values(CloseRequestCase{"AppEvtZero", u"appEvt", 0, true},
                                           CloseRequestCase{"AppEvtOne", u"appEvt", 1, false},
                                           CloseRequestCase{"OtherCategory", u"appEvtX", 0, false}),
                         uitest::caseName<CloseRequestCase>);

TEST_F(MainWindow, ClosingBeforeItWasEverShownStillWritesTheSettings) {
    window().closeEventPost();
    shelltest::eventsDrain();
    EXPECT_EQ(window().autoUpdaterGet(), nullptr) << "the close ran";
}

// A road that runs loops of its own holds the close; the close asked meanwhile goes through
// once the last hold has ended, without being asked again.
TEST_F(MainWindow, ACloseAskedWhileHeldGoesThroughOnceTheLastHoldHasEnded) {
    std::optional<TFrmMain::closeHold> outer(std::in_place);
    {
        const TFrmMain::closeHold inner;
        window().close();
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(window().autoUpdaterGet(), nullptr) << "closed under a hold";
    outer.reset();
    EXPECT_TRUE(shelltest::deliveredUntil([&] { return window().autoUpdaterGet() == nullptr; }));
}

// Counts the restackings of a window.
class RaiseCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        raised += event->type() == QEvent::ZOrderChange ? 1 : 0;
        return false;
    }
    int raised = 0;
};

// A window that came up while the program started (the program-update notice, told before the
// main window shows at the end of the start) is not buried under the main window; a hidden one
// stays hidden.
TEST_F(MainWindow, WindowsOpenWhenItFirstShowsStayInFrontOfIt) {
    QWidget notice;
    notice.show();
    QWidget hidden;
    RaiseCounter noticeRaises;
    RaiseCounter hiddenRaises;
    notice.installEventFilter(&noticeRaises);
    hidden.installEventFilter(&hiddenRaises);
    window().windowShow();
    EXPECT_TRUE(window().isVisible());
    EXPECT_GE(noticeRaises.raised, 1);
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_EQ(hiddenRaises.raised, 0);
    window().hide();
}

TEST_F(MainWindow, TheHostedScreenFillsTheWindowAsItGrows) {
    ASSERT_TRUE(window().deviceFrameCreate(deviceFamily::px420, screenMode::device));
    window().show();
    uitest::settle();
    EXPECT_TRUE(fixture_.screen()->isVisible());
    EXPECT_EQ(fixture_.screen()->geometry(), window().rect());
    window().widthGrow(120);
    uitest::settle();
    EXPECT_EQ(fixture_.screen()->geometry(), window().rect());
}

// Room the 800 px offscreen screen holds, frame and all; a screen that needs more than its
// screen holds is the width table's (MainWindowWidth).
TEST_F(MainWindow, AScreenThatNeedsMoreRoomGrowsTheWindowAndItsMinimum) {
    const QSize needed(760, 600);
    deviceScreenMakerSet(deviceFamily::px420, [needed](QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) -> deviceScreen* {
        auto* screen = new shelltest::RecordedScreen(parent, deviceFamily::px420, link, mode);
        screen->setMinimumSize(needed);
        return screen;
    });
    const QSize designed = window().size();
    ASSERT_TRUE(window().deviceFrameCreate(deviceFamily::px420, screenMode::device));
    window().show();
    uitest::settle();
    EXPECT_EQ(window().size(), needed);
    window().resize(designed);
    EXPECT_EQ(window().size(), needed) << "the minimum grew too";
    window().widthGrow(120);
    window().widthShrink(120);
    EXPECT_EQ(window().width(), needed.width()) << "a side panel gives back to the grown width, past the screen too";
}

// Its PX420 screens need nearly the whole desktop, more than the window centred for its
// designed size has room for.
class MainWindowGrown : public MainWindow {
protected:
    MainWindowGrown() {
        deviceScreenMakerSet(deviceFamily::px420, [size = needed](QWidget* parent, OvRpcMasterIntfPtr* link, screenMode mode) -> deviceScreen* {
            auto* screen = new shelltest::RecordedScreen(parent, deviceFamily::px420, link, mode);
            screen->setMinimumSize(size);
            return screen;
        });
    }

    const QSize desktop = OvCoreGuiUtilities::screenSizeGet().toSize();
    const QSize needed{desktop.width() - 20, desktop.height() - 40};
};

TEST_F(MainWindowGrown, AGrownWindowStaysOnTheDesktop) {
    window().show();
    uitest::settle();
    ASSERT_GT(window().x() + needed.width(), desktop.width()) << "centred for its designed size, it would reach past the edge";
    ASSERT_TRUE(window().deviceFrameCreate(deviceFamily::px420, screenMode::device));
    uitest::settle();
    EXPECT_EQ(window().size(), needed);
    EXPECT_TRUE(QRect(QPoint(0, 0), desktop).contains(window().geometry())) << window().geometry().x() << ","
                                                                           << window().geometry().y();
    // Mended: the window's frame reached past the desktop's right edge by its border.
    const QRect frame = window().frameGeometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), desktop).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// At a first start the screen comes before the window first shows, when its frame is not known
// yet: the frame still ends on the desktop once shown.
TEST_F(MainWindowGrown, AWindowGrownBeforeItFirstShowsKeepsItsFrameOnTheDesktop) {
    ASSERT_TRUE(window().deviceFrameCreate(deviceFamily::px420, screenMode::device));
    window().show();
    uitest::settle();
    const QRect frame = window().frameGeometry();
    ASSERT_NE(frame, window().geometry()) << "no frame drawn";
    EXPECT_EQ(window().size(), needed);
    EXPECT_TRUE(QRect(QPoint(0, 0), desktop).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

enum class frameComes {
    atShow,
    // A window manager that draws none, or none at all.
    never,
    // A reparenting window manager (openbox) frames the window as it maps it, with no move where
    // the window stays where it asked to be.
    onceMapped
};

struct MovedCase {
    const char* name;
    frameComes frame;
};

void PrintTo(const MovedCase& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowMoved : public MainWindowGrown, public ::testing::WithParamInterface<MovedCase> {};

// Mended: where no frame was reported, every later move past the desktop's right or bottom edge,
// as onto a second screen, was undone for the window's life; where the frame came with no move,
// the first one was. Only the first show keeps it, and a growth of its own.
TEST_P(MainWindowMoved, AShownWindowStaysWhereItIsMoved) {
    const frameComes frame = GetParam().frame;
    window().setWindowFlag(Qt::FramelessWindowHint, frame != frameComes::atShow);
    ASSERT_TRUE(window().deviceFrameCreate(deviceFamily::px420, screenMode::device));
    window().show();
    if (frame == frameComes::onceMapped) {
        // Before the window is exposed, and with no move: the widget still takes itself for
        // frameless, and the offscreen platform takes the frame up with the window's next size.
        QWindow* mapped = window().windowHandle();
        mapped->setFlags(mapped->flags() & ~Qt::FramelessWindowHint);
        mapped->resize(mapped->width() + 1, mapped->height());
    }
    uitest::settle();
    ASSERT_EQ(window().frameGeometry() == window().geometry(), frame == frameComes::never);
    ASSERT_TRUE(QRect(QPoint(0, 0), desktop).contains(window().frameGeometry()));
    window().widthGrow(8);
    uitest::settle();
    ASSERT_TRUE(QRect(QPoint(0, 0), desktop).contains(window().frameGeometry())) << "kept as it grew";
    for (const QPoint moved : {QPoint(desktop.width() + 100, 10), QPoint(20, desktop.height() - 10)}) {
        window().move(moved);
        uitest::settle();
        EXPECT_EQ(window().pos(), moved) << "moved to " << moved.x() << "," << moved.y() << ", put at "
                                         << window().x() << "," << window().y();
    }
}

INSTANTIATE_TEST_SUITE_P(Frame, MainWindowMoved,
                         ::testing::Values(MovedCase{"Framed", frameComes::atShow},
                                           MovedCase{"Frameless", frameComes::never},
                                           MovedCase{"FramedOnceMapped", frameComes::onceMapped}),
                         uitest::caseName<MovedCase>);

TEST_F(MainWindow, ASidePanelWidensTheWindowAndItsMinimumAndGivesBothBack) {
    window().show();
    const QSize designed = window().size();
    window().widthGrow(120);
    EXPECT_EQ(window().size(), QSize(designed.width() + 120, designed.height()));
    window().resize(designed);
    EXPECT_EQ(window().width(), designed.width() + 120) << "the minimum grew too";
    window().widthShrink(120);
    EXPECT_EQ(window().size(), designed);
    window().widthShrink(120);
    EXPECT_EQ(window().size(), designed) << "never below the designed minimum";
    window().resize(designed.width() - 100, designed.height() + 50);
    EXPECT_EQ(window().size(), QSize(designed.width(), designed.height() + 50)) << "each side snaps back alone";
}

// Also minimised from the maximise, as an instrument's panel may open while the window is down.
// The minimum the panel leaves is told once the window is restored: a window manager told of a
// new one while the window is maximised may restore it at the maximised size (icewm).
TEST_F(MainWindow, AMaximizedWindowKeepsItsSizeAndTakesTheMinimumThePanelLeftOnceRestored) {
    window().showMaximized();
    QApplication::processEvents();
    const QSize maximized = window().size();
    const int minimum = window().minimumWidth();
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "maximised");
        if (minimised) {
            // As an X11 window manager has it: minimised, and nothing of the maximise beneath.
            window().setWindowState(Qt::WindowMinimized);
            QApplication::processEvents();
        }
        window().widthGrow(120);
        EXPECT_EQ(window().size(), maximized);
        EXPECT_EQ(window().minimumWidth(), minimum) << "told while maximised";
        window().widthShrink(120);
        EXPECT_EQ(window().size(), maximized);
    }
    window().setWindowState(Qt::WindowMaximized);
    window().widthGrow(120);
    window().showNormal();
    ASSERT_TRUE(uicoretest::spinUntil([&] { return window().windowStateGet() == ui::WindowState::Normal; }));
    uitest::settle();
    EXPECT_EQ(window().minimumWidth(), 640 + 120);
}

TEST_F(MainWindow, HintsAreOffWhileTheWindowIsInactiveAndTheChoiceStands) {
    window().show();
    window().activateWindow();
    ASSERT_TRUE(uicoretest::spinUntil([&] { return window().isActiveWindow(); }));
    EXPECT_TRUE(window().hintsShownGet());
    ui::Form other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(uicoretest::spinUntil([&] { return !window().isActiveWindow(); }));
    EXPECT_FALSE(window().hintsShownGet());
    EXPECT_TRUE(window().hintsEnabledGet()) << "the user's choice is not the suppression";
    window().activateWindow();
    ASSERT_TRUE(uicoretest::spinUntil([&] { return window().isActiveWindow(); }));
    EXPECT_TRUE(window().hintsShownGet());
    window().hintsEnabledSet(false);
    EXPECT_FALSE(window().hintsShownGet());
}

// Runs the work on the colour editor once it is up modally.
void whenEditorUp(const std::function<void(TFrmChartColorEditor&)>& work) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, work] {
        if (auto* editor = qobject_cast<TFrmChartColorEditor*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            work(*editor);
        }
    });
    poll->start(10);
}

TEST_F(MainWindow, TheColourEditorHoldsHintsOffAndKeepsItsFullViewWhateverTheEnd) {
    ovU32 colour = 0xFF2E7D32;
    bool hintsShownWhileUp = true;
    whenEditorUp([&](TFrmChartColorEditor& editor) {
        hintsShownWhileUp = window().hintsShownGet();
        EXPECT_FALSE(editor.fullGet());
        ui::find<ui::Button>(&editor, QStringLiteral("btnMore_"))->click();
        editor.close();
    });
    EXPECT_FALSE(window().chartColorEdit(u"Dose rate", colour));
    EXPECT_FALSE(hintsShownWhileUp);
    EXPECT_TRUE(window().hintsShownGet());
    EXPECT_EQ(colour, 0xFF2E7D32u) << "closed without Apply";

    bool openedFull = false;
    whenEditorUp([&](TFrmChartColorEditor& editor) {
        openedFull = editor.fullGet();
        editor.colorSet(0xFF3060C0);
        ui::find<ui::Button>(&editor, QStringLiteral("btnApply_"))->click();
    });
    EXPECT_TRUE(window().chartColorEdit(u"Dose rate", colour));
    EXPECT_TRUE(openedFull);
    EXPECT_EQ(colour, 0xFF3060C0u);
}

TEST_F(MainWindow, FirmwareChecksAreNotHeldBackWithoutTheSoftwareRenderer) {
    EXPECT_FALSE(window().isFirmwareAutoCheckBlocked()) << "before the updater started";
    window().appUpdaterStart();
    EXPECT_FALSE(window().isFirmwareAutoCheckBlocked());
}

TEST(ManualsPath, IsTheManualsFolderBesideTheProgramWithATrailingSeparator) {
    const std::string path = OvString::toUtf8(manualsPathGet());
    ASSERT_GE(path.size(), 9u);
    EXPECT_EQ(path.substr(path.size() - 9), "/manuals/");
    EXPECT_EQ(path.front(), '/');
}

class CommandLine : public MainWindow {
protected:
    const textTable table_{{u"a", u"b", u"c", u"d", u"e", u"f"}, 3, 2};
    const shelltest::Px420DataFile file_{table_, u"010203-0643-001234"};
};

TEST_F(CommandLine, TheFirstArgumentOpensItsFamilysScreenWithoutADialog) {
    window().argumentsSet({QStringLiteral("telmolab"), ui::qt(file_.pathGet()), QStringLiteral("/ignored.px420")});
    ASSERT_TRUE(window().commandLineFileOpen());
    ASSERT_NE(fixture_.screen(), nullptr);
    EXPECT_EQ(fixture_.screen()->family, deviceFamily::px420);
    EXPECT_EQ(fixture_.screen()->mode, screenMode::dataFile);
    EXPECT_EQ(fixture_.screen()->tableRows.cells, table_.cells);
    EXPECT_EQ(fixture_.dialog(), nullptr);
    EXPECT_EQ(window().defaultDeviceGet(), 1u);
}

TEST_F(CommandLine, WhatIsNoDataFileIsToldAndOpensNothing) {
    for (const QString& argument : {QStringLiteral("/nowhere/series.px420"), QStringLiteral("--verbose")}) {
        window().argumentsSet({QStringLiteral("telmolab"), argument});
        const uitest::ScriptedBoxes told{ui::idOk};
        EXPECT_FALSE(window().commandLineFileOpen()) << argument.toStdString();
        EXPECT_EQ(fixture_.screen(), nullptr);
    }
    window().argumentsSet({QStringLiteral("telmolab")});
    EXPECT_FALSE(window().commandLineFileOpen());
}

} // namespace
