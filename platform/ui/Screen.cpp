#include "platform/ui/Screen.h"

#include "platform/ui/X11Display.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ui {

namespace {

std::optional<QPoint>& mousePosOverridden() {
    static std::optional<QPoint> position;
    return position;
}

std::optional<bool>& mouseButtonsDownOverridden() {
    static std::optional<bool> down;
    return down;
}

bool x11ButtonsDown(xcb_connection_t* display) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(display, xcb_query_pointer(display, root), nullptr);
    const bool down = reply != nullptr && (reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
    std::free(reply);
    return down;
}

std::optional<QMargins>& panelsOverridden() {
    static std::optional<QMargins> margins;
    return margins;
}

qint64 overlapArea(const QRect& bounds, const QRect& area) {
    const QRect common = bounds.intersected(area);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

bool isQtPart(const QWidget* widget) {
    const QString name = widget->objectName();
    return name.isEmpty() || name.startsWith(QLatin1String("qt_"));
}

QWidget* namedControlOf(QWidget* widget) {
    while (widget != nullptr && !widget->isWindow() && isQtPart(widget)) {
        widget = widget->parentWidget();
    }
    return widget;
}

bool letsTheMouseThrough(const QWidget& window) {
    return window.testAttribute(Qt::WA_TransparentForMouseEvents) ||
           window.windowFlags().testFlag(Qt::WindowTransparentForInput);
}

} // namespace

QSizeF Screen::sizeGet() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QSizeF(screen->geometry().size()) : QSizeF(0, 0);
}

QRect Screen::availableGet(const QScreen* screen) {
    if (screen == nullptr) {
        return {};
    }
    const std::optional<QMargins>& panels = panelsOverridden();
    return panels ? screen->geometry().marginsRemoved(*panels) : screen->availableGeometry();
}

QRect Screen::trustedGet(const QScreen& screen) {
    return QGuiApplication::screens().size() == 1 ? availableGet(&screen) : screen.geometry();
}

bool Screen::isStandingOn(const QScreen& screen, const QRect& bounds) {
    const QRect area = availableGet(&screen);
    const QRect topEdge(bounds.topLeft(), QSize(bounds.width(), 1));
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onAnother = std::any_of(screens.begin(), screens.end(), [&](const QScreen* other) {
        return other != &screen && other->geometry().intersects(bounds);
    });
    return bounds.width() <= area.width() && bounds.height() <= area.height() &&
           screen.geometry().intersects(topEdge) && !onAnother;
}

QScreen* Screen::showingGet(const QRect& bounds) {
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const qint64 area = overlapArea(bounds, availableGet(screen));
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

QRect Screen::availableOf(const QRect& bounds) {
    const QScreen* showing = showingGet(bounds);
    return availableGet(showing != nullptr ? showing : QGuiApplication::primaryScreen());
}

std::optional<QMargins> Screen::panelsOverride(std::optional<QMargins> margins) {
    return std::exchange(panelsOverridden(), margins);
}

QWidget* Screen::controlAt(QPoint globalPoint) {
    return namedControlOf(QApplication::widgetAt(globalPoint));
}

QWidget* Screen::controlAt(const QWidget& window, QPoint globalPoint) {
    const QPoint point = window.mapFromGlobal(globalPoint);
    if (!window.isVisible() || !window.rect().contains(point)) {
        return nullptr;
    }
    // Some platforms cannot look through a window that lets the mouse through and find
    // nothing there.
    const QWidget* top = QApplication::widgetAt(globalPoint);
    if (top != nullptr && top->window() != &window && !letsTheMouseThrough(*top->window())) {
        return nullptr;
    }
    QWidget* child = window.childAt(point);
    return child != nullptr ? namedControlOf(child) : const_cast<QWidget*>(&window);
}

QPoint Screen::mousePos() {
    return mousePosOverridden().value_or(QCursor::pos());
}

std::optional<QPoint> Screen::mousePosOverride(std::optional<QPoint> position) {
    return std::exchange(mousePosOverridden(), position);
}

bool Screen::mouseButtonsDown() {
    if (const std::optional<bool> down = mouseButtonsDownOverridden()) {
        return *down;
    }
    xcb_connection_t* display = x11DisplayGet();
    return display != nullptr ? x11ButtonsDown(display) : QGuiApplication::mouseButtons() != Qt::NoButton;
}

std::optional<bool> Screen::mouseButtonsDownOverride(std::optional<bool> down) {
    return std::exchange(mouseButtonsDownOverridden(), down);
}

bool Screen::popupOpen() {
    return QApplication::activePopupWidget() != nullptr;
}

} // namespace ui
