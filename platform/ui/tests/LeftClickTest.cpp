// The left button's press and its release over the control make a click, on the switch and on
// a widget clicked through its mouse events as on Qt's own buttons: another button, pressed or
// released while the left is held or not, starts, cancels and ends no click.

#include "platform/ui/testing/ClickedControls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <ostream>
#include <string>
#include <tuple>

namespace {

struct ClickedControl {
    const char* name;
    QWidget* (*make)(QWidget& parent, int& clicks);
};

void PrintTo(const ClickedControl& c, std::ostream* os) {
    *os << c.name;
}

struct MouseSequence {
    const char* name;
    // 'L'/'R': the left/right button down on the control; 'l'/'r': up over it; 'o': the left up off it.
    const char* steps;
    int clicks;
};

void PrintTo(const MouseSequence& c, std::ostream* os) {
    *os << c.name;
}

void mouseStepTake(QWidget& control, char step) {
    const QPoint off(control.width() + 10, control.height() / 2);
    switch (step) {
    case 'L': QTest::mousePress(&control, Qt::LeftButton); break;
    case 'R': QTest::mousePress(&control, Qt::RightButton); break;
    case 'l': QTest::mouseRelease(&control, Qt::LeftButton); break;
    case 'r': QTest::mouseRelease(&control, Qt::RightButton); break;
    case 'o': QTest::mouseRelease(&control, Qt::LeftButton, Qt::NoModifier, off); break;
    default: ADD_FAILURE() << "no mouse step '" << step << "'";
    }
}

class LeftClickTest : public ::testing::TestWithParam<std::tuple<ClickedControl, MouseSequence>> {};

TEST_P(LeftClickTest, OnlyTheLeftButtonClicks) {
    const auto& [control, sequence] = GetParam();
    QWidget parent;
    int clicks = 0;
    QWidget& clicked = *control.make(parent, clicks);
    clicked.resize(clicked.sizeHint());
    for (const char* step = sequence.steps; *step != '\0'; ++step) {
        mouseStepTake(clicked, *step);
    }
    EXPECT_EQ(clicks, sequence.clicks);
}

const ClickedControl clickedControls[] = {
    {"PushButton", uitest::clickedButtonMake<QPushButton>},
    {"CheckBox", uitest::clickedButtonMake<QCheckBox>},
    {"Switch", uitest::clickedSwitchMake},
    {"Tile", uitest::clickedTileMake},
};

const MouseSequence mouseSequences[] = {
    {"ALeftClick", "Ll", 1},
    {"ASecondButtonWhileTheLeftIsHeld", "LRrl", 1},
    {"TheLeftReleasedBeforeTheSecond", "LRlr", 1},
    {"ASecondButtonsReleaseEndsNoClick", "LRro", 0},
    {"TheRightAlone", "Rr", 0},
    {"TheRightsPressStartsNoClick", "Rlr", 0},
    {"TheLeftReleasedOff", "Lo", 0},
};

std::string controlAndSequenceName(const ::testing::TestParamInfo<std::tuple<ClickedControl, MouseSequence>>& info) {
    const auto& [control, sequence] = info.param;
    return std::string(control.name) + "_" + sequence.name;
}

INSTANTIATE_TEST_SUITE_P(Controls, LeftClickTest,
                         ::testing::Combine(::testing::ValuesIn(clickedControls), ::testing::ValuesIn(mouseSequences)),
                         controlAndSequenceName);

} // namespace
