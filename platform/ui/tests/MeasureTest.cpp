// Measuring by advance widths: blanks have width, line breaks, wrapping within the bounds,
// and the union of the text's extent with the bounds.

#include "platform/ui/Measure.h"
#include "platform/ui/Text.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

namespace {

class MeasureTest : public ::testing::Test {
protected:
    QRectF measured(const QString& text, bool wordWrap = false, const QRectF& bounds = QRectF()) const {
        return measure_.textRect(text, wordWrap, bounds);
    }

    qreal lineHeight() const { return QFontMetricsF(measure_.fontGet()).height(); }

    ui::Measure measure_{QApplication::font()};
};

TEST_F(MeasureTest, ABlankHasAWidth) {
    EXPECT_GT(measured(QStringLiteral(" ")).width(), 0);
    EXPECT_GT(measured(QStringLiteral("a b")).width(), measured(QStringLiteral("ab")).width());
    EXPECT_GT(measured(QStringLiteral("ab  ")).width(), measured(QStringLiteral("ab")).width());
}

TEST_F(MeasureTest, OneLineIsItsAdvanceByOneLineHeight) {
    const QRectF rect = measured(QStringLiteral("Hello"));
    EXPECT_EQ(rect.topLeft(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(rect.width(), measure_.textWidth(QStringLiteral("Hello")));
    EXPECT_DOUBLE_EQ(rect.height(), lineHeight());
}

TEST_F(MeasureTest, CrLfCrAndLfEachBreakOnce) {
    const QRectF crLf = measured(QStringLiteral("wide line\r\nb"));
    EXPECT_EQ(measured(QStringLiteral("wide line\rb")), crLf);
    EXPECT_EQ(measured(QStringLiteral("wide line\nb")), crLf);
    EXPECT_GT(crLf.height(), lineHeight());
    EXPECT_LT(measured(QStringLiteral("a\r\nb")).height(), measured(QStringLiteral("a\n\nb")).height());
    EXPECT_DOUBLE_EQ(crLf.width(), measure_.textWidth(QStringLiteral("wide line")));
}

TEST_F(MeasureTest, WrapsWithinTheBoundsWidth) {
    const QString text = QStringLiteral("one two three four five six");
    const qreal width = measure_.textWidth(QStringLiteral("one two")) + 1;
    const QRectF unwrapped = measured(text, false, QRectF(0, 0, width, 0));
    const QRectF wrapped = measured(text, true, QRectF(0, 0, width, 0));
    EXPECT_DOUBLE_EQ(unwrapped.width(), measure_.textWidth(text));
    EXPECT_LE(wrapped.width(), width);
    EXPECT_GE(wrapped.height(), 3 * lineHeight());
    // A word longer than the width is broken rather than left sticking out.
    const QRectF longWord = measured(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), true, QRectF(0, 0, width, 0));
    EXPECT_LE(longWord.width(), width);
    EXPECT_GT(longWord.height(), lineHeight());
}

TEST_F(MeasureTest, WrapWithoutBoundsWidthKeepsOneLine) {
    EXPECT_EQ(measured(QStringLiteral("one two three"), true), measured(QStringLiteral("one two three")));
}

TEST_F(MeasureTest, WrappedBlockIsAtLeastTheBounds) {
    const QRectF rect = measured(QStringLiteral("short"), true, QRectF(0, 0, 400, 300));
    EXPECT_EQ(rect, QRectF(0, 0, 400, 300));
}

TEST_F(MeasureTest, UnionRulesWithTheBounds) {
    const QString text = QStringLiteral("Hello wide world");
    const qreal width = measure_.textWidth(text);
    ASSERT_GT(width, 20);
    ASSERT_LT(lineHeight(), 20);
    // The text's extent is not moved by the bounds' origin; the bounds' edges win where larger.
    EXPECT_EQ(measured(text, false, QRectF(QPointF(10, 10), QPointF(20, 20))),
              QRectF(QPointF(10, 10), QPointF(width, 20)));
    // Empty bounds join nothing: the result runs from their corner to the text's.
    EXPECT_EQ(measured(text, false, QRectF(5, 3, 0, 0)), QRectF(QPointF(5, 3), QPointF(width, lineHeight())));
    // A result left empty is no rectangle at all.
    EXPECT_EQ(measured(text, false, QRectF(width + 10, 0, 0, 0)), QRectF(0, 0, 0, 0));
}

TEST_F(MeasureTest, EmptyTextGivesTheBounds) {
    EXPECT_EQ(measured(QString(), false, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    EXPECT_EQ(measured(QString(), true, QRectF()), QRectF());
}

TEST_F(MeasureTest, TheSharedMeasureKeepsTheFontLastGiven) {
    QFont large = QApplication::font();
    large.setPointSizeF(30);
    const QRectF inLarge = ui::Measure::fontTextRect(large, QString(), false, QRectF());
    EXPECT_EQ(inLarge, QRectF());
    EXPECT_EQ(ui::Measure::shared().fontGet(), large);
    EXPECT_DOUBLE_EQ(ui::Measure::shared().textRect(QStringLiteral("W"), false, QRectF()).width(),
                     ui::Measure(large).textWidth(QStringLiteral("W")));
}

TEST_F(MeasureTest, AControlIsMeasuredInItsFont) {
    QWidget label;
    ui::fontSizeSet(&label, 23);
    const QRectF rect = ui::Measure::controlTextRect(label, QStringLiteral("Wide"), false, QRectF());
    EXPECT_EQ(rect, ui::Measure(label.font()).textRect(QStringLiteral("Wide"), false, QRectF()));
    EXPECT_GT(rect.width(), measured(QStringLiteral("Wide")).width());
}

TEST(FontSizeTest, LogicalPixelsKeepTheirFraction) {
    QWidget control;
    ui::fontSizeSet(&control, 11.5);
    EXPECT_DOUBLE_EQ(ui::fontSizeGet(&control), 11.5);
    QWidget doubled;
    ui::fontSizeSet(&doubled, 23);
    const qreal ratio = ui::Measure(doubled.font()).textWidth(QStringLiteral("MMMMMMMMMM")) /
                        ui::Measure(control.font()).textWidth(QStringLiteral("MMMMMMMMMM"));
    EXPECT_NEAR(ratio, 2.0, 0.1);
}

TEST(TextLabelTest, ShowsMarkupAsPlainText) {
    QWidget container;
    QLabel* label = ui::text(&container, "lblLimit_");
    label->setText(QStringLiteral("< 30 <b>µSv</b>"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->objectName(), QStringLiteral("lblLimit_"));
}

} // namespace
