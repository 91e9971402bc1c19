// The busy message over a shown main form: the panel's size fitting, the window mode's size
// and centring, showing again while shown, moving to another form, the Cancel row and
// button, and the dimming.

#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Spinner.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>

namespace {

using Mode = OvBusyMessage::Mode;

class BusyMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainForm_.setGeometry(100, 100, 600, 400);
        mainForm_.show();
        ui::Application::instanceGet()->mainFormSet(&mainForm_);
    }

    void TearDown() override { ui::Application::instanceGet()->mainFormSet(nullptr); }

    template <class T> static T* part(const OvBusyMessage& busy, const char* name) {
        T* found = ui::find<T>(&busy, QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QWidget* container(const OvBusyMessage& busy) { return part<QWidget>(busy, "layBusy_"); }
    static QWidget* panel(const OvBusyMessage& busy) { return part<QWidget>(busy, "pnlMessage_"); }
    static ui::Spinner* spinner(const OvBusyMessage& busy) {
        return part<ui::Spinner>(busy, "aniSpinner_");
    }
    static QWidget* cancelRow(const OvBusyMessage& busy) {
        return part<QWidget>(busy, "layCancel_");
    }

    // The panel's docked rectangle in the container once laid out.
    static QRect panelBounds(const OvBusyMessage& busy) {
        uitest::settle();
        return panel(busy)->geometry();
    }

    ui::Form mainForm_;
};

struct FitCase {
    const char* name;
    bool cancellable;
    float width;
    float height;
    int expectedWidth;
    int expectedHeight;
};

class BusyMessageFitTest : public BusyMessageTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BusyMessageFitTest, PanelTakesAtLeastTheMinimumSizeCentredInTheMainForm) {
    const FitCase& c = GetParam();
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.show(u"Downloading...", c.cancellable, c.width, c.height);

    const QRect bounds = panelBounds(busy);
    EXPECT_EQ(bounds.size(), QSize(c.expectedWidth, c.expectedHeight));
    EXPECT_EQ(container(busy)->parentWidget(), &mainForm_);
    EXPECT_EQ(container(busy)->geometry(), mainForm_.rect());
    EXPECT_LE((bounds.center() - mainForm_.rect().center()).manhattanLength(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BusyMessageFitTest,
                         ::testing::Values(FitCase{"WidthOnly", false, 200, 0, 200, 100},
                                           FitCase{"BothBelowMinimum", false, 50, 20, 200, 100},
                                           FitCase{"CancellableRaisesHeight", true, 120, 120, 200,
                                                   132},
                                           FitCase{"LargerKept", false, 320, 150, 320, 150}),
                         uitest::caseName<FitCase>);

TEST_F(BusyMessageTest, OverlayDimsTheWholeFormUnderThePanel) {
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.show(u"Downloading...", 200, 0);
    uitest::settle();

    auto* dimming = part<ui::Rectangle>(busy, "rectDimming_");
    EXPECT_EQ(dimming->geometry(), container(busy)->rect());
    EXPECT_FALSE(dimming->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(dimming->graphicsEffect(), nullptr) << "fully opaque before an opacity is set";
    EXPECT_EQ(part<QLabel>(busy, "lblMessage_")->text(), QStringLiteral("Downloading..."));
    EXPECT_TRUE(spinner(busy)->isAnimating());
    EXPECT_FALSE(part<QWidget>(busy, "glyph_")->isVisibleTo(panel(busy)));
    EXPECT_FALSE(part<QWidget>(busy, "progressBar_")->isVisibleTo(panel(busy)));

    busy.opacitySet(0.7f);
    const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(dimming->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.7f);
}

TEST_F(BusyMessageTest, WindowTakesItsPaddingAroundThePanelCentredOverTheMainForm) {
    OvBusyMessage busy(nullptr, Mode::Window);
    busy.opacitySet(0.7f);
    busy.show(u"Downloading...", 200, 100);

    auto* window = part<ui::Form>(busy, "frmBusy_");
    EXPECT_TRUE(busy.isVisible());
    EXPECT_EQ(window->geometry(), QRect(100 + (600 - 216) / 2, 100 + (400 - 116) / 2, 216, 116));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->parentWidget(), &mainForm_);

    busy.hide();
    EXPECT_FALSE(busy.isVisible());
    EXPECT_FALSE(spinner(busy)->isAnimating());
}

TEST_F(BusyMessageTest, ShowWhileShownEndsShownWithTheNewTextAndSize) {
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.show(u"first", true, 300, 150);
    busy.show(u"second", 250, 0);

    EXPECT_TRUE(busy.isVisible());
    EXPECT_EQ(panelBounds(busy).size(), QSize(250, 100));
    EXPECT_EQ(part<QLabel>(busy, "lblMessage_")->text(), QStringLiteral("second"));
    EXPECT_FALSE(cancelRow(busy)->isVisibleTo(panel(busy)));
    EXPECT_TRUE(spinner(busy)->isAnimating());
}

TEST_F(BusyMessageTest, HideWhenNeverShownLeavesEverythingHidden) {
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.hide();

    EXPECT_FALSE(busy.isVisible());
    EXPECT_EQ(container(busy)->parentWidget(), nullptr);
    EXPECT_FALSE(spinner(busy)->isAnimating());
}

TEST_F(BusyMessageTest, ParentSetWhileShownMovesAtOnceWhileHiddenAtTheNextShow) {
    ui::Form other;
    other.setGeometry(0, 0, 300, 300);
    other.show();
    OvBusyMessage busy(nullptr, Mode::Overlay);

    busy.show(u"busy", 200, 0);
    busy.parentSet(&other);
    EXPECT_EQ(container(busy)->parentWidget(), &other);
    EXPECT_TRUE(busy.isVisible());
    uitest::settle();
    EXPECT_EQ(container(busy)->geometry(), other.rect());

    busy.hide();
    busy.parentSet(&mainForm_);
    EXPECT_EQ(container(busy)->parentWidget(), nullptr);
    busy.show(u"busy", 200, 0);
    EXPECT_EQ(container(busy)->parentWidget(), &mainForm_);
}

TEST_F(BusyMessageTest, AFormDeletedUnderTheOverlayTakesItAlongSafely) {
    OvBusyMessage busy(nullptr, Mode::Overlay);
    {
        ui::Form other;
        other.show();
        busy.parentSet(&other);
        busy.show(u"busy", 200, 0);
    }
    EXPECT_FALSE(busy.isVisible());
    busy.show(u"busy", 200, 0);
    busy.hide();
}

TEST_F(BusyMessageTest, CancellableShowPutsTheCancelRowRightUnderTheSpinner) {
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.show(u"busy", true, 200, 0);
    uitest::settle();

    QWidget* row = cancelRow(busy);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->geometry().top(), spinner(busy)->geometry().bottom() + 1);
    EXPECT_EQ(row->geometry().bottom(), panel(busy)->rect().bottom());
    EXPECT_TRUE(part<ui::Button>(busy, "btnCancel_")->isVisible());

    busy.show(u"busy", 200, 0);
    EXPECT_FALSE(row->isVisibleTo(panel(busy)));
}

TEST_F(BusyMessageTest, CancelHidesEvenWithoutAHandlerAndThenTellsTheHandler) {
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.show(u"busy", true, 200, 0);
    part<ui::Button>(busy, "btnCancel_")->click();
    EXPECT_FALSE(busy.isVisible());

    const OvBusyMessage* sender = nullptr;
    bool hiddenWhenTold = false;
    busy.onCancel = [&](OvBusyMessage& from) {
        sender = &from;
        hiddenWhenTold = !from.isVisible();
    };
    busy.show(u"busy", true, 200, 0);
    part<ui::Button>(busy, "btnCancel_")->click();
    EXPECT_EQ(sender, &busy);
    EXPECT_TRUE(hiddenWhenTold);
    EXPECT_FALSE(cancelRow(busy)->isVisibleTo(panel(busy)));
}

TEST_F(BusyMessageTest, RetranslateTranslatesTheShownTextAgain) {
    // A source text of its own, so that no other test sees the entry.
    const OvString probe(u"busy message retranslation probe");
    OvStringI18n::instanceGet().entryAdd(probe, u"translated probe", {}, u"busyMessageTest");
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.show(probe, true, 200, 0);
    EXPECT_EQ(part<QLabel>(busy, "lblMessage_")->text(), ui::qt(probe));

    busy.retranslate();
    EXPECT_EQ(part<QLabel>(busy, "lblMessage_")->text(), QStringLiteral("translated probe"));
    EXPECT_EQ(part<ui::Button>(busy, "btnCancel_")->text(),
              ui::qt(OvStringI18n::instanceGet().translationGet(u"Cancel")));
}

TEST_F(BusyMessageTest, WithoutAnyFormTheOverlayOpensNoWindow) {
    ui::Application::instanceGet()->mainFormSet(nullptr);
    OvBusyMessage busy(nullptr, Mode::Overlay);
    busy.show(u"busy", 200, 0);

    EXPECT_TRUE(busy.isVisible());
    EXPECT_TRUE(container(busy)->testAttribute(Qt::WA_DontShowOnScreen));
}

TEST_F(BusyMessageTest, DeletedWithItsOwnerWhileShown) {
    auto* owner = new QObject;
    auto* busy = new OvBusyMessage(owner, Mode::Overlay);
    busy->show(u"busy", 200, 0);
    const QPointer<QWidget> shown = container(*busy);
    delete owner;
    EXPECT_TRUE(shown.isNull());
}

} // namespace
