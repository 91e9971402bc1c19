// The chart colour editor: every control's change reaches every view once, never looping back;
// the cleared hexadecimal field is harmless; the Old swatch brings the old colour back; Apply
// gives the colour while the close box leaves the caller's; More/Less sets the width and is
// read back after the dialog has closed.

#include "app/shell/TFrmChartColorEditor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPanel.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/SpinBox.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <string>

namespace {

// What every view shows.
struct Views {
    int r, g, b, h, s, v;
    const char* hex;
    ovU32 argb;
};

class ChartColorEditor : public ::testing::Test {
public:
    // The case tables below act through these, as the user would.
    template <class T> T* control(const char* name) const {
        T* found = ui::find<T>(&editor_, QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    ui::SpinBox* spin(const char* name) const { return control<ui::SpinBox>(name); }
    ui::Edit* hexEdit() const { return control<ui::Edit>("txtRgbHex_"); }

    // As the user types a number and presses Enter.
    void spinType(const char* name, int value) const {
        ui::SpinBox* field = spin(name);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(value));
        QTest::keyClick(field, Qt::Key_Return);
    }
    void hexType(const char* keys) const {
        ui::Edit* field = hexEdit();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromLatin1(keys));
        QTest::keyClick(field, Qt::Key_Return);
    }

    void panelClick(const QPoint& where) const { QTest::mouseClick(control<ui::ColorPanel>("colorPanel_"), Qt::LeftButton, {}, where); }

protected:
    void viewsExpect(const Views& expected) const {
        EXPECT_EQ(spin("valRed_")->value(), expected.r);
        EXPECT_EQ(spin("valGreen_")->value(), expected.g);
        EXPECT_EQ(spin("valBlue_")->value(), expected.b);
        EXPECT_EQ(spin("valH_")->value(), expected.h);
        EXPECT_EQ(spin("valS_")->value(), expected.s);
        EXPECT_EQ(spin("valV_")->value(), expected.v);
        EXPECT_EQ(hexEdit()->textGet(), QString::fromLatin1(expected.hex));
        EXPECT_EQ(control<ui::ColorPanel>("colorPanel_")->colorGet(), expected.argb);
        EXPECT_EQ(editor_.colorGet(), expected.argb);
        EXPECT_EQ(control<ui::Rectangle>("rNew_")->fillGet().colorGet().rgba(), expected.argb);
        EXPECT_EQ(control<QLabel>("lblTitle_")->palette().color(QPalette::WindowText).rgba(), expected.argb);
    }

    // Runs the work once the dialog's modal loop is running.
    void whenModal(std::function<void()> work) { QTimer::singleShot(0, &editor_, std::move(work)); }

    TFrmChartColorEditor editor_;
};

TEST_F(ChartColorEditor, OpensCompactWithItsTexts) {
    EXPECT_EQ(editor_.captionGet(), QStringLiteral("Color editor"));
    EXPECT_EQ(control<QLabel>("lblColorOld_")->text(), QStringLiteral("Old"));
    EXPECT_EQ(control<QLabel>("lblColorNew_")->text(), QStringLiteral("New"));
    EXPECT_EQ(control<ui::Button>("btnApply_")->text(), QStringLiteral("Apply"));
    EXPECT_FALSE(editor_.fullGet());
    EXPECT_EQ(editor_.width(), 225);
    editor_.titleSet(u"Dose rate");
    EXPECT_EQ(control<QLabel>("lblTitle_")->text(), QStringLiteral("Dose rate"));
}

// The panel starts white: a white series colour must fill the views all the same.
class ColorSetTest : public ChartColorEditor, public ::testing::WithParamInterface<Views> {};

TEST_P(ColorSetTest, ShowsTheColourInEveryViewAndAsTheOldOne) {
    const Views& c = GetParam();
    editor_.colorSet(c.argb);
    viewsExpect(c);
    EXPECT_EQ(control<ui::Rectangle>("rPrev_")->fillGet().colorGet().rgba(), c.argb);
}

INSTANTIATE_TEST_SUITE_P(Table, ColorSetTest,
                         ::testing::Values(Views{255, 255, 255, 0, 0, 100, "FFFFFF", 0xFFFFFFFF},
                                           Views{0x30, 0x60, 0xC0, 220, 75, 75, "3060C0",
                                                 0xFF3060C0}),
                         [](const auto& info) { return "Color" + std::string(info.param.hex); });

struct ChangeCase {
    const char* name;
    ovU32 start;
    std::function<void(const ChartColorEditor&)> change;
    Views views;
};

class ControlChangeTest : public ChartColorEditor, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ControlChangeTest, EveryViewFollowsOnceAndNothingLoopsBack) {
    const ChangeCase& c = GetParam();
    editor_.colorSet(c.start);
    editor_.fullSet(true);
    editor_.show();
    uitest::settle();
    // How often each view with a value of its own changed, the user's typing left out.
    std::map<std::string, int> writes;
    for (const char* name : {"valRed_", "valGreen_", "valBlue_", "valH_", "valS_", "valV_"}) {
        QObject::connect(spin(name), &QSpinBox::valueChanged, &editor_, [&writes, name] { ++writes[name]; });
    }
    QObject::connect(hexEdit(), &QLineEdit::textChanged, &editor_, [&writes] { ++writes["txtRgbHex_"]; });
    QObject::connect(hexEdit(), &QLineEdit::textEdited, &editor_, [&writes] { --writes["txtRgbHex_"]; });
    c.change(*this);
    viewsExpect(c.views);
    for (const auto& [name, count] : writes) {
        EXPECT_LE(count, 1) << name;
    }
}

const ChangeCase changeCases[] = {
    {"RedTyped", 0xFF000000, [](const ChartColorEditor& e) { e.spinType("valRed_", 255); },
     {255, 0, 0, 0, 100, 100, "FF0000", 0xFFFF0000}},
    {"BlueTyped", 0xFFFF0000, [](const ChartColorEditor& e) { e.spinType("valBlue_", 1); },
     {255, 0, 1, 359, 100, 100, "FF0001", 0xFFFF0001}},
    {"HueTypedStaysAsEntered", 0xFFFF0000, [](const ChartColorEditor& e) { e.spinType("valH_", 30); },
     {255, 127, 0, 30, 100, 100, "FF7F00", 0xFFFF7F00}},
    {"Hue360IsRed", 0xFF00FF00, [](const ChartColorEditor& e) { e.spinType("valH_", 360); },
     {255, 0, 0, 360, 100, 100, "FF0000", 0xFFFF0000}},
    {"ValueTyped", 0xFFFF0000, [](const ChartColorEditor& e) { e.spinType("valV_", 50); },
     {127, 0, 0, 0, 100, 50, "7F0000", 0xFF7F0000}},
    {"HexTypedStaysAsTyped", 0xFFFFFFFF, [](const ChartColorEditor& e) { e.hexType("12"); },
     {0, 0, 18, 240, 100, 7, "12", 0xFF000012}},
    {"HexSixFsIsWhite", 0xFF000000, [](const ChartColorEditor& e) { e.hexType("FFFFFF"); },
     {255, 255, 255, 0, 0, 100, "FFFFFF", 0xFFFFFFFF}},
    {"PanelPickedBlack", 0xFF3060C0,
     [](const ChartColorEditor& e) {
         // The field's bottom edge is black whatever the hue.
         e.panelClick({0, e.control<ui::ColorPanel>("colorPanel_")->height() - 1});
     },
     {0, 0, 0, 0, 0, 0, "000000", 0xFF000000}},
};

INSTANTIATE_TEST_SUITE_P(Table, ControlChangeTest, ::testing::ValuesIn(changeCases), uitest::caseName<ChangeCase>);

TEST_F(ChartColorEditor, HexFieldTakesOnlyUpperCaseHexDigitsAndSixOfThem) {
    editor_.colorSet(0xFF3060C0);
    hexType("1a2bC3x4D56");
    EXPECT_EQ(hexEdit()->textGet(), QStringLiteral("12C34D"));
    EXPECT_EQ(editor_.colorGet(), 0xFF12C34Du);
}

TEST_F(ChartColorEditor, AClearedHexFieldIsNoErrorAndKeepsTheColourUntilANumberIsCommitted) {
    const uitest::ScriptedBoxes noBox{};
    editor_.colorSet(0xFF3060C0);
    hexType("");
    EXPECT_EQ(hexEdit()->textGet(), QString());
    EXPECT_EQ(editor_.colorGet(), 0xFF3060C0u);
    EXPECT_EQ(spin("valRed_")->value(), 0x30);
    EXPECT_EQ(control<ui::Rectangle>("rNew_")->fillGet().colorGet().rgba(), 0xFF3060C0u);
    // The handler is free again: the next number counts.
    hexType("00FF00");
    viewsExpect({0, 255, 0, 120, 100, 100, "00FF00", 0xFF00FF00});
}

TEST_F(ChartColorEditor, TheOldSwatchBringsTheOldColourBackIntoEveryView) {
    editor_.colorSet(0xFF3060C0);
    spinType("valGreen_", 255);
    hexType("");
    QTest::mouseClick(control<ui::Rectangle>("rPrev_"), Qt::LeftButton);
    viewsExpect({0x30, 0x60, 0xC0, 220, 75, 75, "3060C0", 0xFF3060C0});
    // Also when the colour has not moved: the cleared field is filled again.
    hexType("");
    QTest::mouseClick(control<ui::Rectangle>("rPrev_"), Qt::LeftButton);
    EXPECT_EQ(hexEdit()->textGet(), QStringLiteral("3060C0"));
}

TEST_F(ChartColorEditor, MoreAndLessSwitchTheNumericColumnAndTheWidth) {
    auto* more = control<ui::Button>("btnMore_");
    auto* column = control<ui::Layout>("layMore_");
    EXPECT_EQ(more->text(), QStringLiteral("More >>"));
    EXPECT_FALSE(column->isVisibleTo(&editor_));
    more->click();
    EXPECT_TRUE(editor_.fullGet());
    EXPECT_EQ(more->text(), QStringLiteral("<< Less"));
    EXPECT_TRUE(column->isVisibleTo(&editor_));
    EXPECT_EQ(editor_.width(), 345);
    EXPECT_EQ(editor_.width() - 225, int(ui::boundsGet(column).width())) << "the column is the difference";
    more->click();
    EXPECT_FALSE(editor_.fullGet());
    EXPECT_EQ(editor_.width(), 225);
}

// As the main window uses it: the colour only after Apply, the mode whatever the result.
struct Outcome {
    int result;
    ovU32 seriesColor;
    bool full;
};

Outcome chartColorEdit(TFrmChartColorEditor& editor, ovU32 seriesColor, bool full) {
    editor.titleSet(u"Dose rate");
    editor.colorSet(seriesColor);
    editor.fullSet(full);
    const int result = editor.showModal();
    if (result == ui::mrOk) {
        seriesColor = editor.colorGet();
    }
    return {result, seriesColor, editor.fullGet()};
}

TEST_F(ChartColorEditor, ApplyGivesTheColourEnteredInTheFields) {
    whenModal([this] {
        spinType("valRed_", 255);
        control<ui::Button>("btnApply_")->click();
    });
    const Outcome outcome = chartColorEdit(editor_, 0xFF3060C0, true);
    EXPECT_EQ(outcome.result, ui::mrOk);
    EXPECT_EQ(outcome.seriesColor, 0xFFFF60C0u);
    EXPECT_TRUE(outcome.full);
}

TEST_F(ChartColorEditor, TheCloseBoxKeepsTheCallersColourButReportsTheMode) {
    whenModal([this] {
        spinType("valRed_", 255);
        control<ui::Button>("btnMore_")->click();
        editor_.close();
    });
    const Outcome outcome = chartColorEdit(editor_, 0xFF3060C0, false);
    EXPECT_NE(outcome.result, ui::mrOk);
    EXPECT_EQ(outcome.seriesColor, 0xFF3060C0u);
    EXPECT_TRUE(outcome.full);
}

// Without a window manager there is no close box: Escape, wherever the focus is in the dialog,
// is the way out, and it keeps the caller's colour as the close box does.
struct EscapeCase {
    const char* name;
    const char* focused;
};

class EscapeTest : public ChartColorEditor, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, EscapeClosesTheDialogAndKeepsTheCallersColour) {
    whenModal([this] {
        spinType("valRed_", 255);
        QWidget* target = GetParam().focused != nullptr ? control<QWidget>(GetParam().focused) : &editor_;
        QTest::keyClick(target, Qt::Key_Escape);
        // Left open, it would hold the test in its loop: closed after a generous wait, failing.
        QTimer::singleShot(uicoretest::patience, &editor_, [this] {
            if (editor_.isModal()) {
                ADD_FAILURE() << "Escape left the dialog open";
                editor_.close();
            }
        });
    });
    const Outcome outcome = chartColorEdit(editor_, 0xFF3060C0, true);
    EXPECT_EQ(outcome.result, ui::mrCancel);
    EXPECT_EQ(outcome.seriesColor, 0xFF3060C0u);
}

INSTANTIATE_TEST_SUITE_P(Focus, EscapeTest,
                         ::testing::Values(EscapeCase{"Dialog", nullptr}, EscapeCase{"HexField", "txtRgbHex_"},
                                           EscapeCase{"RedField", "valRed_"}),
                         uitest::caseName<EscapeCase>);

} // namespace
