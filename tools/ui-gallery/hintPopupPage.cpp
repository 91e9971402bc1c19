#include "tools/ui-gallery/galleryPages.h"

#include "app/shell/hintManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Make.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <functional>

namespace {

// Runs the events until the condition holds or the time is up.
void waitFor(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// As the main window styles its hints.
void hintsStyle(hintManager& hints) {
    hints.strokeGet().kindSet(ui::BrushKind::None);
    hints.shadowGet().setEnabled(true);
    hints.enabledSet(true);
    hints.strokeGet().colorSet(Qt::transparent);
    hints.fillGet().colorSet(Qt::white);
    hints.opacitySet(0.9f);
    hints.bodyAlignSet(Qt::AlignHCenter);
    hints.titleFontGet().sizeSet(hints.bodyFontGet().sizeGet() + 0.25);
}

// The window with the popup drawn where it stands on the screen over it.
QPixmap windowWithPopup(QWidget& window, QWidget& popup) {
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.mapFromGlobal(popup.pos()), popup.grab());
    return picture;
}

} // namespace

std::unique_ptr<QWidget> hintPopupPage(const QDir& folder) {
    auto window = std::make_unique<ui::Form>();
    window->captionSet(QStringLiteral("Telmovia"));
    window->setGeometry(120, 120, 420, 220);
    auto* ports = ui::make<ui::ListBox>(window.get(), "lbPorts_", {.align = ui::Align::Left, .width = 160});
    ports->addItems({QStringLiteral("/dev/ttyUSB0 (PX420)"), QStringLiteral("/dev/ttyACM1")});
    ui::hintSet(ports, QStringLiteral("The serial ports found"));
    auto* start = ui::make<ui::Button>(window.get(), "btnStart_", {.align = ui::Align::Top, .height = 32,
                                                              .margins = {16, 60, 16, 0}});
    start->setText(QStringLiteral("Start"));
    ui::hintSet(start, QStringLiteral("Starts a measurement with the settings shown and keeps its values "
                                      "in the table"));
    window->show();
    waitFor([&] { return window->isVisible(); }, 1000);

    auto* hints = new hintManager(window.get());
    hintsStyle(*hints);
    ui::Screen::mousePosOverride(start->mapToGlobal(QPoint(40, start->height() / 2)));
    auto* popup = ui::find<ui::Popup>(hints, QStringLiteral("popup_"));
    waitFor([popup] { return popup->isOpen(); }, 3000);
    waitFor([] { return false; }, 200);
    windowWithPopup(*window, *popup).save(folder.filePath(QStringLiteral("hint-popup.png")));
    return window;
}
