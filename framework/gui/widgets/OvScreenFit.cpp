#include "framework/gui/widgets/OvScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

qint64 overlapArea(const QRect& bounds, const QRect& area) {
    const QRect common = bounds.intersected(area);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The screen area that shows most of the bounds; null when none shows any.
const QScreen* screenShowing(const QRect& bounds) {
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qint64 area = overlapArea(bounds, screen->availableGeometry());
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

QRect ovScreenFit(const QRect& bounds) {
    const QScreen* screen = screenShowing(bounds);
    const bool lost = screen == nullptr;
    if (lost) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return bounds;
    }
    const QRect area = screen->availableGeometry();
    QRect fitted(bounds.topLeft(), bounds.size().boundedTo(area.size()));
    if (lost) {
        fitted.moveCenter(area.center());
    }
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}
