#include "app/shell/testing/SmallScreens.h"

#include "app/shell/testing/ControlReach.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace shelltest {

void everyControlReachedCheck(MainWindowStarts& starts, const OvString& dataFile, const SmallScreen& screen,
                              std::initializer_list<const char*> names) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_GT(screens.size(), screen.index) << "runs on -platform offscreen:configfile=<tests/screens/small.json>";
    const QScreen* shown = screens.at(screen.index);
    ASSERT_EQ(shown->geometry().size(), screen.size);
    const QRect area = shown->availableGeometry();
    starts.placeWrite(QRect(area.topLeft() + QPoint(30, 20), QSize(640, 480)));
    starts.shownStartWith(dataFile, [&](TFrmMain& window) {
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(area.contains(frame.topLeft())) << "title corner at " << frame.x() << "," << frame.y();
        // It scrolls, so that the whole window fits.
        EXPECT_TRUE(area.contains(frame)) << "frame reaching " << frame.right() << "," << frame.bottom();
        for (const char* name : names) {
            EXPECT_TRUE(controlReached(window, name, area));
        }
    });
}

} // namespace shelltest
