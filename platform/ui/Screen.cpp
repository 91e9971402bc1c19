#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

QSizeF Screen::sizeGet() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QSizeF(screen->geometry().size()) : QSizeF(0, 0);
}

} // namespace ui
