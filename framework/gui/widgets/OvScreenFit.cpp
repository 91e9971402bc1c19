#include "framework/gui/widgets/OvScreenFit.h"

#include "platform/ui/Screen.h"

#include <QGuiApplication>

#include <algorithm>

QRect ovScreenFit(const QRect& bounds) {
    const QScreen* screen = ui::Screen::showingGet(bounds);
    const bool lost = screen == nullptr;
    if (lost) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return bounds;
    }
    const QRect area = ui::Screen::availableGet(screen);
    // Left partly under a panel or past the screen's edge, it stands where the user put it, which
    // the window manager let it: only a window whose title bar its screen cannot show, or which is
    // larger than the area, is moved.
    if (!lost && ui::Screen::isStandingOn(*screen, bounds)) {
        return bounds;
    }
    QRect fitted(bounds.topLeft(), bounds.size().boundedTo(area.size()));
    if (lost) {
        fitted.moveCenter(area.center());
    }
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}
