// Offscreen measuring needs an installed font; without one every text measures 0 wide and the
// measuring tests would pass on nothing. A control's font as a handle restyles it in place.

#include "platform/ui/ControlFont.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>

TEST(FontTest, AFontIsInstalledForMeasuring) {
    ASSERT_GT(QFontMetricsF(QApplication::font()).horizontalAdvance(QStringLiteral("W")), 0)
        << "No usable font: install fonts-dejavu-core (scripts/install-deps.sh)";
}

TEST(ControlFontTest, SetsTheControlsSizeInPixelsAndOutlivesTheControl) {
    auto* label = new QLabel;
    ui::ControlFont font(*label);
    font.sizeSet(ui::fontSizeGet(label) + 0.25);
    EXPECT_DOUBLE_EQ(font.sizeGet(), ui::fontSizeGet(label));
    font.sizeSet(11.5);
    EXPECT_DOUBLE_EQ(ui::fontSizeGet(label), 11.5);
    delete label;
    EXPECT_EQ(font.sizeGet(), 0);
    font.sizeSet(20);
}
