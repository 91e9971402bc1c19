// The whole-number field notifies each change of its value, by code, arrow key or a committed
// typed number, once, and nothing else; its range holds for every road.

#include "platform/ui/SpinBox.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// The field starts at 5 within 0..10.
struct SpinBoxCase {
    const char* name;
    std::function<void(ui::SpinBox&)> act;
    int value;
    int notified;
};

void type(ui::SpinBox& spin, const char* digits) {
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&spin, QString::fromLatin1(digits));
}

void focusLeave(ui::SpinBox& spin) {
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &focusIn);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &focusOut);
}

class SpinBoxTest : public ::testing::TestWithParam<SpinBoxCase> {};

TEST_P(SpinBoxTest, NotifiesEachChangeOfValueOnce) {
    const SpinBoxCase& c = GetParam();
    ui::SpinBox spin;
    spin.setRange(0, 10);
    spin.setValue(5);
    int notified = 0;
    spin.onChange = [&] { ++notified; };
    c.act(spin);
    EXPECT_EQ(spin.value(), c.value);
    EXPECT_EQ(notified, c.notified);
}

const SpinBoxCase spinBoxCases[] = {
    {"CodeWrite", [](ui::SpinBox& spin) { spin.setValue(7); }, 7, 1},
    {"SameValueIsSilent", [](ui::SpinBox& spin) { spin.setValue(5); }, 5, 0},
    {"CodeWriteAboveTheRangeIsHeldAtTheTop", [](ui::SpinBox& spin) { spin.setValue(99); }, 10, 1},
    {"UpKey", [](ui::SpinBox& spin) { QTest::keyClick(&spin, Qt::Key_Up); }, 6, 1},
    {"DownKeyAtTheBottomIsSilent",
     [](ui::SpinBox& spin) {
         spin.setValue(0);
         QTest::keyClick(&spin, Qt::Key_Down);
     },
     0, 1},
    {"TypedNumberCountsOnceAtEnter",
     [](ui::SpinBox& spin) {
         type(spin, "10");
         QTest::keyClick(&spin, Qt::Key_Return);
     },
     10, 1},
    {"TypedNumberCountsWhenTheFieldIsLeft",
     [](ui::SpinBox& spin) {
         type(spin, "3");
         focusLeave(spin);
     },
     3, 1},
    {"TypedNumberWithoutCommitIsNoChangeYet", [](ui::SpinBox& spin) { type(spin, "3"); }, 5, 0},
    {"TypedSameNumberIsSilent",
     [](ui::SpinBox& spin) {
         type(spin, "5");
         QTest::keyClick(&spin, Qt::Key_Return);
     },
     5, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, SpinBoxTest, ::testing::ValuesIn(spinBoxCases), uitest::caseName<SpinBoxCase>);

TEST(SpinBoxHandlerTest, AThrowingHandlerIsShownAndTheValueStays) {
    uitest::ScriptedBoxes boxes{ui::idOk};
    ui::SpinBox spin;
    spin.setRange(0, 10);
    spin.onChange = [] { throw std::runtime_error("change failed"); };
    spin.setValue(4);
    EXPECT_EQ(spin.value(), 4);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("change failed"));
}

} // namespace
