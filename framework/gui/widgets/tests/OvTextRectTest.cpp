// Measuring texts: the rectangle's relations to the bounds (empty text, empty bounds,
// wrapping within a width, the union with the bounds) in each of the three entries.

#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "platform/ui/Measure.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

using namespace OvCoreGuiUtilities;

class TextRectTest : public ::testing::Test {
protected:
    TextRectTest() : measure_(font_) {
        font_.setPixelSize(14);
        measure_.fontSet(font_);
    }

    QFont font_;
    ui::Measure measure_;
};

TEST_F(TextRectTest, AnEmptyTextGivesTheBoundsButStillSetsTheSharedFont) {
    const QRectF bounds(1, 2, 30, 40);
    QFont other = font_;
    other.setPixelSize(23);
    QLabel label;
    EXPECT_EQ(canvasTextRectGet(&measure_, OvString(), true, bounds), bounds);
    EXPECT_EQ(canvasTextRectGet(nullptr, u"text", false, bounds), bounds);
    EXPECT_EQ(controlTextRectGet(label, OvString(), false, bounds), bounds);
    EXPECT_EQ(fontTextRectGet(other, OvString(), false, bounds), bounds);
    EXPECT_EQ(ui::Measure::shared().fontGet(), other);
}

TEST_F(TextRectTest, EmptyBoundsGiveTheTextExtentFromTheOrigin) {
    const QRectF rect = fontTextRectGet(font_, u"Width W", false, QRectF(0, 0, 0, 0));
    EXPECT_EQ(rect.topLeft(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(rect.width(), measure_.textWidth(QStringLiteral("Width W")));
    EXPECT_GT(rect.height(), 0);
    EXPECT_EQ(canvasTextRectGet(&measure_, u"Width W", false, QRectF(0, 0, 0, 0)), rect);
}

TEST_F(TextRectTest, WrapsWithinTheBoundsWidthAndCoversTheBounds) {
    const OvString text(u"one two three four five six seven");
    const qreal lineHeight = fontTextRectGet(font_, u"one", false, QRectF()).height();
    const qreal wrapWidth = measure_.textWidth(QStringLiteral("three four"));

    const QRectF wrapped = fontTextRectGet(font_, text, true, QRectF(0, 0, wrapWidth, 1));
    EXPECT_EQ(wrapped.topLeft(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(wrapped.width(), wrapWidth);
    EXPECT_GT(wrapped.height(), 2 * lineHeight);

    const QRectF tall = fontTextRectGet(font_, text, true, QRectF(0, 0, wrapWidth, 500));
    EXPECT_DOUBLE_EQ(tall.height(), 500);
    EXPECT_DOUBLE_EQ(fontTextRectGet(font_, text, false, QRectF(0, 0, wrapWidth, 1)).height(),
                     lineHeight);
}

TEST_F(TextRectTest, JoinsWithBoundsAwayFromTheOrigin) {
    const QRectF extent = fontTextRectGet(font_, u"a long enough text", false, QRectF());
    ASSERT_GT(extent.right(), 20);
    const QRectF joined = fontTextRectGet(font_, u"a long enough text", false,
                                          QRectF(QPointF(10, 10), QPointF(20, 20)));
    EXPECT_EQ(joined, QRectF(QPointF(10, 10),
                             QPointF(extent.right(), std::max<qreal>(extent.bottom(), 20))));
}

TEST_F(TextRectTest, AControlMeasuresInItsOwnFont) {
    QLabel small;
    ui::fontSizeSet(&small, 10);
    QLabel large;
    ui::fontSizeSet(&large, 30);
    const qreal smallWidth = controlTextRectGet(small, u"measure", false, QRectF()).width();
    EXPECT_GT(controlTextRectGet(large, u"measure", false, QRectF()).width(), 2 * smallWidth);
    EXPECT_EQ(ui::Measure::shared().fontGet(), large.font());
}

} // namespace
