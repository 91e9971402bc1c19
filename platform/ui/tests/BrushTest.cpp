// The brushes of a rectangle: whether they paint by kind, colour and thickness, and a
// rectangle restyled through them repainting as told.

#include "platform/ui/Brush.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <ostream>

namespace {

struct StrokeCase {
    const char* name;
    ui::BrushKind kind;
    QColor colour;
    qreal thickness;
    bool draws;
};

void PrintTo(const StrokeCase& each, std::ostream* out) {
    *out << each.name;
}

class StrokeBrushTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeBrushTest, DrawsOnlyWhenSolidVisibleAndThick) {
    const StrokeCase& c = GetParam();
    int changes = 0;
    ui::StrokeBrush stroke(Qt::black, 1, [&] { ++changes; });
    stroke.kindSet(c.kind);
    stroke.colorSet(c.colour);
    stroke.thicknessSet(c.thickness);
    EXPECT_EQ(stroke.draws(), c.draws);
    EXPECT_EQ(changes, 3);
    // The thickness is kept whether or not anything is drawn.
    EXPECT_EQ(stroke.thicknessGet(), c.thickness);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrokeBrushTest,
                         ::testing::Values(StrokeCase{"Solid", ui::BrushKind::Solid, Qt::black, 1, true},
                                           StrokeCase{"KindNone", ui::BrushKind::None, Qt::black, 1, false},
                                           StrokeCase{"Transparent", ui::BrushKind::Solid, Qt::transparent, 1, false},
                                           StrokeCase{"ThicknessZero", ui::BrushKind::Solid, Qt::black, 0, false},
                                           StrokeCase{"HalfTransparent", ui::BrushKind::Solid, QColor(0, 0, 0, 128), 2, true}),
                         uitest::caseName<StrokeCase>);

QRgb pixel(ui::Rectangle& rectangle, int x, int y) {
    return rectangle.grab().toImage().pixel(x, y);
}

TEST(RectangleBrushTest, AnOutlineOfKindNoneLeavesTheFillToTheEdge) {
    ui::Rectangle rectangle;
    rectangle.resize(20, 20);
    rectangle.fillGet().colorSet(Qt::red);
    rectangle.strokeGet().thicknessSet(2);
    EXPECT_EQ(pixel(rectangle, 0, 10), QColor(Qt::black).rgb());
    EXPECT_EQ(pixel(rectangle, 10, 10), QColor(Qt::red).rgb());
    rectangle.strokeGet().kindSet(ui::BrushKind::None);
    EXPECT_EQ(pixel(rectangle, 0, 10), QColor(Qt::red).rgb());
    EXPECT_EQ(rectangle.strokeGet().thicknessGet(), 2);
}

} // namespace
