// Offscreen measuring needs an installed font; without one every text measures 0 wide and the
// measuring tests would pass on nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>

TEST(FontTest, AFontIsInstalledForMeasuring) {
    ASSERT_GT(QFontMetricsF(QApplication::font()).horizontalAdvance(QStringLiteral("W")), 0)
        << "No usable font: install fonts-dejavu-core (scripts/install-deps.sh)";
}
