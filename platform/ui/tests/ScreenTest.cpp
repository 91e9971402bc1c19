// The screen as the hint manager sees it: Qt's own parts of a control climb to the named
// control under the mouse, a window's own hit test through a hint, the mouse position a test
// sets, the area panels leave to windows, the mouse's buttons as the display has them, and open
// menus and drop-downs.

#include "platform/ui/Form.h"
#include "platform/ui/Make.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <string>

namespace {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        form_.setObjectName(QStringLiteral("frmMain"));
        form_.setGeometry(50, 60, 400, 300);
        combo_->setEditable(true);
        combo_->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
        panel_->setFixedHeight(30);
        form_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }

    static QPoint centreOf(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

    ui::Form form_;
    QSpinBox* spin_ = ui::make<QSpinBox>(&form_, "edtInterval_", {.align = ui::Align::Top, .height = 30});
    QComboBox* combo_ = ui::make<QComboBox>(&form_, "cbPort_", {.align = ui::Align::Top, .height = 30});
    QWidget* panel_ = ui::make<QWidget>(&form_, "", {.align = ui::Align::Top, .height = 30});
};

TEST_F(ScreenTest, QtsOwnPartsClimbToTheirNamedControl) {
    struct Case {
        const char* what;
        QWidget* part;
        QWidget* control;
    };
    const Case cases[] = {
        {"spin box line edit", spin_->findChild<QLineEdit*>(), spin_},
        {"combo box line edit", combo_->lineEdit(), combo_},
        {"unnamed panel", panel_, &form_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.part, nullptr);
        const QPoint at = centreOf(c.part);
        // The part itself is what Qt finds there.
        EXPECT_EQ(QApplication::widgetAt(at), c.part);
        EXPECT_EQ(ui::Screen::controlAt(at), c.control);
    }
}

TEST_F(ScreenTest, ANamedControlIsItsOwnAnswerAndNoWindowGivesNull) {
    panel_->setObjectName(QStringLiteral("pnlTop_"));
    EXPECT_EQ(ui::Screen::controlAt(centreOf(panel_)), panel_);
    EXPECT_EQ(ui::Screen::controlAt(QPoint(700, 700)), nullptr);
}

TEST_F(ScreenTest, AWindowsOwnHitTestLooksThroughAHintButNotThroughAnotherWindowNorWhenHidden) {
    const QPoint onSpin = centreOf(spin_->findChild<QLineEdit*>());
    ui::Popup hint;
    hint.placementRectangleSet(QRect(onSpin - QPoint(20, 10), QSize(60, 30)));
    hint.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hint));
    EXPECT_EQ(ui::Screen::controlAt(form_, onSpin), spin_);
    EXPECT_EQ(ui::Screen::controlAt(form_, centreOf(combo_->lineEdit())), combo_);
    // The bare background is the window's own; outside it there is nothing of it.
    EXPECT_EQ(ui::Screen::controlAt(form_, form_.mapToGlobal(QPoint(200, 250))), &form_);
    EXPECT_EQ(ui::Screen::controlAt(form_, QPoint(700, 700)), nullptr);
    hint.close();
    QWidget cover;
    cover.setGeometry(QRect(onSpin - QPoint(20, 10), QSize(60, 30)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    EXPECT_EQ(ui::Screen::controlAt(form_, onSpin), nullptr);
    cover.hide();
    form_.hide();
    EXPECT_EQ(ui::Screen::controlAt(form_, onSpin), nullptr);
}

TEST_F(ScreenTest, TheMousePositionATestSetsIsAnsweredUntilGivenBack) {
    EXPECT_EQ(ui::Screen::mousePosOverride(QPoint(12, 34)), std::nullopt);
    EXPECT_EQ(ui::Screen::mousePos(), QPoint(12, 34));
    EXPECT_EQ(ui::Screen::mousePosOverride(std::nullopt), QPoint(12, 34));
    EXPECT_EQ(ui::Screen::mousePos(), QCursor::pos());
}

// Offscreen there is one screen of 800 x 800 and no panel: a test sets what panels take.
TEST_F(ScreenTest, TheAreaLeftToWindowsIsTheScreensLessThePanelsATestSetsUntilGivenBack) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    EXPECT_EQ(ui::Screen::availableGet(primary), primary->availableGeometry());
    EXPECT_EQ(ui::Screen::panelsOverride(QMargins(10, 0, 0, 40)), std::nullopt);
    EXPECT_EQ(ui::Screen::availableGet(primary), QRect(10, 0, 790, 760));
    EXPECT_EQ(ui::Screen::showingGet(QRect(300, 300, 100, 100)), primary);
    EXPECT_EQ(ui::Screen::showingGet(QRect(0, 770, 100, 30)), nullptr) << "under the panel";
    EXPECT_EQ(ui::Screen::availableOf(QRect(5000, 5000, 100, 100)), QRect(10, 0, 790, 760)) << "on no screen";
    EXPECT_EQ(ui::Screen::panelsOverride(std::nullopt), QMargins(10, 0, 0, 40));
    EXPECT_EQ(ui::Screen::availableGet(primary), primary->availableGeometry());
    EXPECT_EQ(ui::Screen::availableGet(nullptr), QRect());
}

// On a display whose window manager keeps panels: ctest runs this suite on an X display of
// 1280 x 800 whose work area, as a window manager publishes it, leaves a panel of 30 px on the
// left and one of 100 px at the top (scripts/tests/work-area-test.sh). The area comes from the
// window system, not from the screen's whole size, as no test's panels show offscreen.
TEST(ScreenWorkArea, TheAreaLeftToWindowsIsTheOneTheWindowManagerLeaves) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_EQ(primary->geometry(), QRect(0, 0, 1280, 800)) << "runs on the display of scripts/tests/work-area-test.sh";
    const auto text = [](const QRect& area) {
        return std::to_string(area.x()) + "," + std::to_string(area.y()) + " " + std::to_string(area.width()) + "x" +
               std::to_string(area.height());
    };
    const std::string left = "30,100 1250x700";
    EXPECT_EQ(text(ui::Screen::availableGet(primary)), left);
    EXPECT_EQ(text(ui::Screen::availableOf(QRect(0, 0, 400, 300))), left);
    EXPECT_EQ(ui::Screen::showingGet(QRect(0, 0, 30, 100)), nullptr) << "under the panels";
}

// Pressed on the display, as a window manager takes the press with which it moves a window, the
// button never reaches Qt: the X server has it down all the same.
TEST(ScreenPointer, AButtonDownOnTheDisplayIsDownThoughQtNeverHearsOfIt) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs on an X display of its own";
    const auto button = [](const QString& action) {
        return QProcess::execute(QStringLiteral("xdotool"), {action, QStringLiteral("1")});
    };
    constexpr int patienceMs = 10'000;
    ASSERT_EQ(button(QStringLiteral("mousedown")), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::Screen::mouseButtonsDown(); }, patienceMs));
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton) << "Qt heard of it";
    ASSERT_EQ(button(QStringLiteral("mouseup")), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !ui::Screen::mouseButtonsDown(); }, patienceMs));
}

TEST_F(ScreenTest, AnOpenMenuOrDropDownIsAPopup) {
    EXPECT_FALSE(ui::Screen::popupOpen());
    QMenu menu(&form_);
    menu.addAction(QStringLiteral("About"));
    menu.popup(QPoint(100, 100));
    EXPECT_TRUE(ui::Screen::popupOpen());
    menu.close();
    EXPECT_FALSE(ui::Screen::popupOpen());
    combo_->showPopup();
    EXPECT_TRUE(ui::Screen::popupOpen());
    combo_->hidePopup();
    uitest::settle();
    EXPECT_FALSE(ui::Screen::popupOpen());
}

} // namespace
