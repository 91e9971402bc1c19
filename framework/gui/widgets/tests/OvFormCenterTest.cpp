// Centring a form by its position rule: over its owner, over the main form, on the screen
// (its size rounded half up), and the truncating halves.

#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Position = ui::WindowPosition;

struct CenterCase {
    const char* name;
    Position position;
    // Null: no main form; else its bounds.
    std::optional<QRect> mainForm;
    // Null: no owner form; else its bounds.
    std::optional<QRect> owner;
    QSize formSize;
    QSizeF screenSize;
    QPoint expected;
};

class FormCenterTest : public ::testing::TestWithParam<CenterCase> {
protected:
    void TearDown() override { ui::Application::instanceGet()->mainFormSet(nullptr); }
};

TEST_P(FormCenterTest, PlacesTheFormOnItsReference) {
    const CenterCase& c = GetParam();
    ui::Form mainForm;
    if (c.mainForm) {
        mainForm.setGeometry(*c.mainForm);
        ui::Application::instanceGet()->mainFormSet(&mainForm);
    }
    ui::Form owner;
    owner.setGeometry(c.owner.value_or(QRect()));
    ui::Form form(c.owner ? &owner : nullptr);
    form.setGeometry(QRect(QPoint(7, 9), c.formSize));
    form.windowPositionSet(c.position);

    OvCoreGuiUtilities::formCenter(form, c.screenSize);

    EXPECT_EQ(form.geometry(), QRect(c.expected, c.formSize));
}

const QSizeF screen(800, 600);

INSTANTIATE_TEST_SUITE_P(
    Rules, FormCenterTest,
    ::testing::Values(
        CenterCase{"MainFormWithoutMainFormCentresOnTheScreenRoundedUp", Position::MainFormCenter,
                   std::nullopt, std::nullopt, QSize(200, 100), QSizeF(800.5, 600.4),
                   QPoint(300, 250)},
        CenterCase{"OverTheMainForm", Position::MainFormCenter, QRect(100, 50, 600, 400),
                   std::nullopt, QSize(200, 100), screen, QPoint(300, 200)},
        CenterCase{"HalvesTruncateTowardZero", Position::MainFormCenter, QRect(0, 0, 801, 101),
                   std::nullopt, QSize(200, 100), screen, QPoint(300, 0)},
        CenterCase{"WiderThanItsReferenceByThree", Position::MainFormCenter, QRect(0, 0, 200, 100),
                   std::nullopt, QSize(203, 100), screen, QPoint(-1, 0)},
        CenterCase{"OverTheOwner", Position::OwnerFormCenter, QRect(100, 50, 600, 400),
                   QRect(10, 10, 300, 300), QSize(100, 100), screen, QPoint(110, 110)},
        CenterCase{"NoOwnerOverTheMainForm", Position::OwnerFormCenter, QRect(100, 50, 600, 400),
                   std::nullopt, QSize(200, 100), screen, QPoint(300, 200)},
        CenterCase{"NoOwnerNoMainFormOnTheScreen", Position::OwnerFormCenter, std::nullopt,
                   std::nullopt, QSize(200, 100), screen, QPoint(300, 250)},
        CenterCase{"Screen", Position::ScreenCenter, QRect(100, 50, 600, 400), std::nullopt,
                   QSize(200, 100), screen, QPoint(300, 250)},
        CenterCase{"OtherRulesOnTheOrigin", Position::Designed, QRect(100, 50, 600, 400),
                   std::nullopt, QSize(201, 101), screen, QPoint(-100, -50)}),
    uitest::caseName<CenterCase>);

TEST(ScreenSize, IsThePrimaryScreensAndCentresByDefault) {
    EXPECT_EQ(OvCoreGuiUtilities::screenSizeGet(), QSizeF(800, 800));
    ui::Form form;
    form.setGeometry(0, 0, 200, 100);
    form.windowPositionSet(Position::ScreenCenter);
    OvCoreGuiUtilities::formCenter(form);
    EXPECT_EQ(form.geometry().topLeft(), QPoint(300, 350));
}

} // namespace
