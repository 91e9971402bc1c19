// The hint popups: their size and place beside the pointer, the control found under the
// pointer (Qt's own parts of a control count as the control), the texts from the control or
// its action, hiding at a control without a hint and after the hide delay, switching off,
// and a manager that never shows. The pointer is the position a test sets.

#include "app/shell/hintManager.h"
#include "app/shell/hintPopupGeometry.h"

#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Make.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <optional>
#include <ostream>

namespace {

// --- Size and place, as arithmetic ---------------------------------------------------------

struct SizeCase {
    const char* name;
    QSizeF title;
    QSizeF body;
    qreal outline;
    QSizeF size;
};

void PrintTo(const SizeCase& each, std::ostream* out) {
    *out << each.name;
}

class HintPopupSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(HintPopupSizeTest, FollowsTheTextsAndTheOutline) {
    const SizeCase& c = GetParam();
    const QSizeF size = hintPopupSize(c.title, c.body, c.outline);
    EXPECT_DOUBLE_EQ(size.width(), c.size.width());
    EXPECT_DOUBLE_EQ(size.height(), c.size.height());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintPopupSizeTest,
    ::testing::Values(
        // A body wrapped within 100 (measured as the bounds, 100 wide) under a narrow title.
        SizeCase{"ShortHintUnderNarrowTitle", {80, 15}, {120, 35}, 1, {138, 52}},
        SizeCase{"NoTextsKeepTheLeastSize", {0, 0}, {0, 0}, 0, {100, 50}},
        SizeCase{"WideTitleWidens", {200, 15}, {120, 35}, 1, {218, 52}},
        SizeCase{"TallBodyIsTallerAndTenPercentWider", {80, 15}, {120, 40}, 1, {138 * 1.1, 57}},
        SizeCase{"ThickOutlineCountsTwice", {80, 15}, {120, 35}, 3, {142, 56}}),
    uitest::caseName<SizeCase>);

struct TitleCase {
    const char* name;
    qreal measured;
    qreal width;
};

void PrintTo(const TitleCase& each, std::ostream* out) {
    *out << each.name;
}

class HintTitleWidthTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(HintTitleWidthTest, ATitleNearTheWrappingWidthIsTakenWider) {
    EXPECT_DOUBLE_EQ(hintTitleWidth(GetParam().measured), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintTitleWidthTest,
                         ::testing::Values(TitleCase{"Narrow", 60, 60}, TitleCase{"AtTheLowerBound", 90, 90},
                                           TitleCase{"JustAbove", 90.5, 90.5 * 1.1}, TitleCase{"AtTheWrap", 100, 110},
                                           TitleCase{"JustBelowTheUpperBound", 109.5, 109.5 * 1.1},
                                           TitleCase{"AtTheUpperBound", 110, 110}),
                         uitest::caseName<TitleCase>);

TEST(HintBodyBoundsTest, WrapAtTheWiderOfTitleAndHundredInWhatTheTitleLeavesOfFifty) {
    EXPECT_EQ(hintBodyBounds(QSizeF(80, 15)), QRectF(0, 0, 100, 35));
    EXPECT_EQ(hintBodyBounds(QSizeF(140, 15)), QRectF(0, 0, 140, 35));
    EXPECT_EQ(hintBodyBounds(QSizeF(0, 0)), QRectF(0, 0, 100, 50));
    EXPECT_EQ(hintBodySize(QRectF(0, 0, 100, 35)), QSizeF(120, 35));
}

struct CornerCase {
    const char* name;
    QPointF pointer;
    QPointF corner;
};

void PrintTo(const CornerCase& each, std::ostream* out) {
    *out << each.name;
}

// A 138 × 52 popup in a 400 × 300 client area.
class HintPopupCornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(HintPopupCornerTest, BesideThePointerInsideTheClientArea) {
    const CornerCase& c = GetParam();
    EXPECT_EQ(hintPopupCorner(c.pointer, QSizeF(138, 52), QSizeF(400, 300)), c.corner);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintPopupCornerTest,
                         ::testing::Values(CornerCase{"RightCentred", {100, 150}, {116, 124}},
                                           CornerCase{"RightAboveNearTheBottom", {100, 280}, {100, 224}},
                                           CornerCase{"RightBelowNearTheTop", {100, 30}, {100, 46}},
                                           CornerCase{"RightAtTheLastRoom", {262, 150}, {278, 124}},
                                           CornerCase{"LeftCentred", {350, 150}, {196, 124}},
                                           CornerCase{"LeftAboveNearTheBottom", {350, 280}, {196, 228}},
                                           CornerCase{"LeftBesideNearTheTop", {350, 30}, {196, 30}}),
                         uitest::caseName<CornerCase>);

struct InsideCase {
    const char* name;
    QRectF popup;
    QRectF kept;
};

void PrintTo(const InsideCase& each, std::ostream* out) {
    *out << each.name;
}

// Kept inside an 800 × 600 area.
class HintKeptInsideTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(HintKeptInsideTest, MovesByTheLeast) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(hintKeptInside(c.popup, QRectF(0, 0, 800, 600)), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintKeptInsideTest,
                         ::testing::Values(InsideCase{"Inside", {10, 20, 138, 52}, {10, 20, 138, 52}},
                                           InsideCase{"PastTheLeftAndTop", {-84, -30, 138, 52}, {0, 0, 138, 52}},
                                           InsideCase{"PastTheRightAndBottom", {700, 580, 138, 52}, {662, 548, 138, 52}},
                                           InsideCase{"LargerKeepsTheTopLeft", {-5, -5, 900, 700}, {0, 0, 900, 700}}),
                         uitest::caseName<InsideCase>);

// --- The manager on a form -------------------------------------------------------------------

constexpr int patienceMs = 3000;

class HintManagerTest : public ::testing::Test {
protected:
    HintManagerTest() {
        form_.setObjectName(QStringLiteral("frmMain"));
        form_.setGeometry(100, 100, 400, 300);
        start_->setText(QStringLiteral("Start"));
        ui::hintSet(start_, QStringLiteral("Starts a measurement"));
        ports_->addItems({QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1")});
        ui::hintSet(ports_, QStringLiteral("The serial ports found"));
        device_->setEditable(true);
        ui::hintSet(device_, QStringLiteral("The instrument to connect"));
        plain_->setText(QStringLiteral("No hint here"));
        form_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
        pointerAt(QPoint(700, 700));
    }

    ~HintManagerTest() override { ui::Screen::mousePosOverride(std::nullopt); }

    static void pointerAt(QPoint global) { ui::Screen::mousePosOverride(global); }
    static QPoint centreOf(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

    ui::Popup* popup() const { return ui::find<ui::Popup>(hints_, QStringLiteral("popup_")); }
    ui::Rectangle* panel() const { return ui::find<ui::Rectangle>(hints_, QStringLiteral("panel_")); }
    QLabel* label(const char* name) const { return ui::find<QLabel>(hints_, QString::fromLatin1(name)); }
    QString titleShown() const { return label("title_")->isVisibleTo(panel()) ? label("title_")->text() : QString(); }
    QString bodyShown() const { return label("body_")->text(); }
    QRect panelOnScreen() const { return QRect(panel()->mapToGlobal(QPoint(0, 0)), panel()->size()); }

    bool opensWithin(int milliseconds = patienceMs) const {
        return QTest::qWaitFor([this] { return popup()->isOpen(); }, milliseconds);
    }
    bool closesWithin(int milliseconds = patienceMs) const {
        return QTest::qWaitFor([this] { return !popup()->isOpen(); }, milliseconds);
    }
    // Several polls pass (250 ms apart while idle).
    static void pollsPass() { QTest::qWait(700); }

    // Shows the hint of the control, the pointer at its centre.
    void hintShow(const QWidget* control) {
        hints_->enabledSet(true);
        pointerAt(centreOf(control));
        ASSERT_TRUE(opensWithin());
    }

    ui::Form form_;
    ui::Button* start_ = ui::make<ui::Button>(&form_, "btnStart_", {.align = ui::Align::Top, .height = 30});
    ui::ListBox* ports_ = ui::make<ui::ListBox>(&form_, "lbPorts_", {.align = ui::Align::Top, .height = 80});
    ui::ComboBox* device_ = ui::make<ui::ComboBox>(&form_, "cbDevice_", {.align = ui::Align::Top, .height = 30});
    QLabel* plain_ = ui::make<QLabel>(&form_, "lblPlain_", {.align = ui::Align::Top, .height = 30});
    QPointer<hintManager> hints_ = new hintManager(&form_);
};

TEST_F(HintManagerTest, AShortHintOpensBesideThePointerAtTheLeastSize) {
    hintShow(start_);
    EXPECT_EQ(titleShown(), QStringLiteral("Start"));
    EXPECT_EQ(bodyShown(), QStringLiteral("Starts a measurement"));
    // Outline 1 unit: 1.2 × 100 + 2 + 16 wide, 50 + 2 high.
    const QPoint pointer = form_.mapFromGlobal(centreOf(start_));
    ASSERT_LE(pointer.y(), 52);
    EXPECT_EQ(panelOnScreen(), QRect(form_.mapToGlobal(QPoint(pointer.x(), pointer.y() + 16)), QSize(138, 52)));
}

TEST_F(HintManagerTest, TheWindowReachesAsFarAsTheShadow) {
    hints_->shadowGet().setEnabled(true);
    hintShow(start_);
    const QRect window = popup()->geometry();
    EXPECT_TRUE(window.contains(panelOnScreen()));
    EXPECT_GT(window.right(), panelOnScreen().right());
    EXPECT_GT(window.bottom(), panelOnScreen().bottom());
}

TEST_F(HintManagerTest, TheHintStaysOnTheScreen) {
    // A window narrower than two hints at the screen's left edge: the rule puts the hint
    // left of the pointer, off the screen.
    form_.setGeometry(0, 300, 200, 300);
    uitest::settle();
    hintShow(start_);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(panelOnScreen()));
    EXPECT_EQ(panelOnScreen().left(), screen.left());
}

TEST_F(HintManagerTest, TheHintFollowsThePointerWithItsTexts) {
    hintShow(start_);
    const QRect first = panelOnScreen();
    pointerAt(centreOf(start_) + QPoint(40, 3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelOnScreen() == first.translated(40, 3); }, patienceMs));
    EXPECT_EQ(bodyShown(), QStringLiteral("Starts a measurement"));
}

TEST_F(HintManagerTest, APointerUnderTheShadowsReachStillMovesTheHint) {
    auto* bottom = ui::make<ui::Button>(&form_, "btnBottom_", {.align = ui::Align::Bottom, .height = 30});
    ui::hintSet(bottom, QStringLiteral("Stops the measurement"));
    uitest::settle();
    hints_->shadowGet().setEnabled(true);
    // No room below: the popup opens above the pointer, its shadow reaching below it.
    hintShow(bottom);
    ASSERT_TRUE(popup()->geometry().contains(centreOf(bottom)));
    const QRect first = panelOnScreen();
    pointerAt(centreOf(bottom) + QPoint(30, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelOnScreen() == first.translated(30, 0); }, patienceMs));
    pointerAt(centreOf(plain_));
    EXPECT_TRUE(closesWithin());
}

struct PartCase {
    const char* name;
    // The part of a control under the pointer, and the hint it shows.
    QWidget* (*part)(const ui::ListBox&, const ui::ComboBox&);
    const char* hint;
};

void PrintTo(const PartCase& each, std::ostream* out) {
    *out << each.name;
}

class HintHitTest : public HintManagerTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(HintHitTest, QtsOwnPartsShowTheirControlsHint) {
    QWidget* part = GetParam().part(*ports_, *device_);
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(QApplication::widgetAt(centreOf(part)), part);
    hintShow(part);
    EXPECT_EQ(bodyShown(), QString::fromLatin1(GetParam().hint));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintHitTest,
    ::testing::Values(
        PartCase{"ListBoxViewport", [](const ui::ListBox& list, const ui::ComboBox&) { return list.viewport(); },
                 "The serial ports found"},
        PartCase{"ComboBoxLineEdit",
                 [](const ui::ListBox&, const ui::ComboBox& combo) -> QWidget* { return combo.lineEdit(); },
                 "The instrument to connect"}),
    uitest::caseName<PartCase>);

struct TextsCase {
    const char* name;
    const char* controlText;
    const char* controlHint;
    // An action only when it has a text or a hint.
    const char* actionText;
    const char* actionHint;
    // No body: no popup.
    const char* title;
    const char* body;
};

void PrintTo(const TextsCase& each, std::ostream* out) {
    *out << each.name;
}

class HintTextsTest : public HintManagerTest, public ::testing::WithParamInterface<TextsCase> {};

TEST_P(HintTextsTest, FromTheControlElseFromItsAction) {
    const TextsCase& c = GetParam();
    auto* control = ui::make<QLabel>(&form_, "lblCase_", {.align = ui::Align::Client});
    control->setText(QString::fromUtf8(c.controlText));
    ui::hintSet(control, QString::fromUtf8(c.controlHint));
    ui::Action action;
    if (*c.actionText != '\0' || *c.actionHint != '\0') {
        action.textSet(QString::fromUtf8(c.actionText));
        action.hintSet(QString::fromUtf8(c.actionHint));
        // Linked without taking the action's texts, so that the control's own stay as given.
        action.link(control, [](const ui::Action&) {});
    }
    uitest::settle();
    hints_->enabledSet(true);
    pointerAt(centreOf(control));
    if (*c.body == '\0') {
        pollsPass();
        EXPECT_FALSE(popup()->isOpen());
        return;
    }
    ASSERT_TRUE(opensWithin());
    EXPECT_EQ(titleShown(), QString::fromUtf8(c.title));
    EXPECT_EQ(bodyShown(), QString::fromUtf8(c.body));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintTextsTest,
    ::testing::Values(
        TextsCase{"ControlsOwn", "Stop", "Stops the measurement", "", "", "Stop", "Stops the measurement"},
        TextsCase{"ControlsHintWinsOverItsAction", "", "Own hint", "Save", "Saves the series", "", "Own hint"},
        TextsCase{"ActionsHintUnderTheControlsText", "Load", "", "Open", "Opens a file", "Load", "Opens a file"},
        TextsCase{"ActionsTextForAControlWithout", "", "", "Open", "Opens a file", "Open", "Opens a file"},
        TextsCase{"BodyAloneWithoutATitle", "", "Only a hint", "", "", "", "Only a hint"},
        TextsCase{"NoHintAnywhere", "Label", "", "", "", "", ""},
        TextsCase{"ActionWithoutHint", "", "", "Open", "", "", ""}),
    uitest::caseName<TextsCase>);

TEST_F(HintManagerTest, AControlWithoutHintHidesTheHint) {
    hintShow(start_);
    pointerAt(centreOf(plain_));
    EXPECT_TRUE(closesWithin());
    // The hinted control shows its hint again.
    pointerAt(centreOf(start_));
    EXPECT_TRUE(opensWithin());
}

TEST_F(HintManagerTest, NothingUnderThePointerLeavesAShownHintAsItIs) {
    hintShow(start_);
    const QRect shown = panelOnScreen();
    // The form's bare background below its controls, then outside every window.
    for (const QPoint at : {form_.mapToGlobal(QPoint(200, 250)), QPoint(750, 50)}) {
        pointerAt(at);
        pollsPass();
        EXPECT_TRUE(popup()->isOpen());
        EXPECT_EQ(panelOnScreen(), shown);
    }
}

TEST_F(HintManagerTest, AControlChangingUnderAStillPointerIsLaidOutAnew) {
    // Made later, so above the start button, in its place.
    auto* longer = ui::make<ui::Button>(&form_, "btnLonger_", {.width = 400, .height = 30});
    longer->setText(QStringLiteral("Download"));
    ui::hintSet(longer, QStringLiteral("Reads every series stored in the instrument and shows it in the "
                                       "table and in the chart"));
    longer->hide();
    hintShow(start_);
    const QSize first = panelOnScreen().size();
    longer->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodyShown().startsWith(QStringLiteral("Reads")); }, patienceMs));
    EXPECT_GT(panelOnScreen().height(), first.height());
    EXPECT_GT(panelOnScreen().width(), first.width());
}

TEST_F(HintManagerTest, TheHintClosesAfterTheDelayAndReturnsOnlyAfterAnotherControl) {
    // Timed from before the hint opens: on a busy machine the test sees it open late, never early.
    QElapsedTimer asked;
    asked.start();
    hintShow(start_);
    ASSERT_TRUE(closesWithin(5000 + patienceMs));
    EXPECT_GE(asked.elapsed(), 5000 - 60);
    // Still on the same control: it stays closed.
    pollsPass();
    EXPECT_FALSE(popup()->isOpen());
    pointerAt(centreOf(ports_));
    ASSERT_TRUE(opensWithin());
    pointerAt(centreOf(start_));
    EXPECT_TRUE(QTest::qWaitFor([this] { return bodyShown() == QStringLiteral("Starts a measurement"); }, patienceMs));
    EXPECT_TRUE(popup()->isOpen());
}

TEST_F(HintManagerTest, SwitchingOffClosesAtOnceAndStopsWatching) {
    hintShow(start_);
    hints_->enabledSet(false);
    EXPECT_FALSE(popup()->isOpen());
    hints_->enabledSet(false);
    pointerAt(centreOf(ports_));
    pollsPass();
    EXPECT_FALSE(popup()->isOpen());
    // On again, twice: one poller.
    hints_->enabledSet(true);
    hints_->enabledSet(true);
    EXPECT_TRUE(opensWithin());
    EXPECT_EQ(bodyShown(), QStringLiteral("The serial ports found"));
}

TEST_F(HintManagerTest, NoHintOpensOverAnOpenMenuNorForTheControlEnteredMeanwhile) {
    QMenu menu(&form_);
    menu.addAction(QStringLiteral("About"));
    menu.popup(QPoint(650, 650));
    ASSERT_TRUE(ui::Screen::popupOpen());
    hints_->enabledSet(true);
    pointerAt(centreOf(start_));
    pollsPass();
    EXPECT_FALSE(popup()->isOpen());
    menu.close();
    pollsPass();
    EXPECT_FALSE(popup()->isOpen());
    pointerAt(centreOf(ports_));
    EXPECT_TRUE(opensWithin());
}

TEST_F(HintManagerTest, AShownHintClosesWhenAMenuOpensOverIt) {
    hintShow(start_);
    QMenu menu(&form_);
    menu.addAction(QStringLiteral("About"));
    menu.popup(QPoint(650, 650));
    EXPECT_TRUE(closesWithin(patienceMs));
    menu.close();
}

TEST_F(HintManagerTest, AManagerOwnedByNoFormNeverShows) {
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    auto* button = ui::make<ui::Button>(&window, "btnStart_", {.align = ui::Align::Client});
    ui::hintSet(button, QStringLiteral("Starts a measurement"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* orphan = new hintManager(&window);
    orphan->enabledSet(true);
    pointerAt(centreOf(button));
    pollsPass();
    EXPECT_FALSE(ui::find<ui::Popup>(orphan, QStringLiteral("popup_"))->isOpen());
}

TEST_F(HintManagerTest, ThePanelTakesTheOwnersStyle) {
    hints_->strokeGet().kindSet(ui::BrushKind::None);
    hints_->shadowGet().setEnabled(true);
    hints_->enabledSet(true);
    hints_->strokeGet().colorSet(Qt::transparent);
    hints_->fillGet().colorSet(Qt::white);
    hints_->opacitySet(0.9f);
    hints_->bodyAlignSet(Qt::AlignHCenter);
    hints_->titleFontGet().sizeSet(hints_->bodyFontGet().sizeGet() + 0.25);
    EXPECT_DOUBLE_EQ(hints_->titleFontGet().sizeGet(), hints_->bodyFontGet().sizeGet() + 0.25);
    EXPECT_TRUE(label("body_")->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_FALSE(panel()->strokeGet().draws());
    EXPECT_EQ(panel()->fillGet().colorGet(), QColor(Qt::white));
    // The outline's thickness still counts.
    pointerAt(centreOf(start_));
    ASSERT_TRUE(opensWithin());
    EXPECT_EQ(panelOnScreen().width(), 138);
    // The white panel shows the form beneath through a tenth, beside its title.
    const QPoint spot = panelOnScreen().topLeft() + QPoint(3, 3);
    const QColor beneath = form_.grab().toImage().pixelColor(form_.mapFromGlobal(spot));
    const QColor shown = popup()->grab().toImage().pixelColor(popup()->mapFromGlobal(spot));
    EXPECT_NEAR(shown.red(), 0.9 * 255 + 0.1 * beneath.red(), 2);
    EXPECT_NEAR(shown.blue(), 0.9 * 255 + 0.1 * beneath.blue(), 2);
}

struct DestructionCase {
    const char* name;
    bool ownerFirst;
};

void PrintTo(const DestructionCase& each, std::ostream* out) {
    *out << each.name;
}

class HintDestructionTest : public ::testing::TestWithParam<DestructionCase> {
protected:
    ~HintDestructionTest() override { ui::Screen::mousePosOverride(std::nullopt); }
};

TEST_P(HintDestructionTest, AShownHintGoesWithItsManagerOrItsOwner) {
    auto* form = new ui::Form;
    form->setGeometry(100, 100, 300, 100);
    auto* button = ui::make<ui::Button>(form, "btnStart_", {.align = ui::Align::Client});
    ui::hintSet(button, QStringLiteral("Starts a measurement"));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    auto* manager = new hintManager(form);
    manager->enabledSet(true);
    ui::Screen::mousePosOverride(button->mapToGlobal(button->rect().center()));
    const QPointer<ui::Popup> shown = ui::find<ui::Popup>(manager, QStringLiteral("popup_"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isOpen(); }, patienceMs));
    if (!GetParam().ownerFirst) {
        delete manager;
        EXPECT_TRUE(shown.isNull());
    }
    delete form;
    EXPECT_TRUE(shown.isNull());
    // Nothing left ticks into what is gone.
    QTest::qWait(300);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintDestructionTest,
                         ::testing::Values(DestructionCase{"ManagerDeleted", false},
                                           DestructionCase{"OwnerFormDeleted", true}),
                         uitest::caseName<DestructionCase>);

} // namespace
