// The PX420's advanced settings as the screen opens them, on a record in pCi/L with a few screens
// off and the pointer over a screen's box; and a contact sheet of the PX420's display previews
// and unit pictures at twice their sizes, where a stroke out of place shows.

#include "tools/ui-gallery/galleryPages.h"

#include "app/px420/TFrmPX420AdvStngs.h"
#include "app/px420/px420DisplayScreens.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/SvgIconEngine.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

void settings(const QDir& folder) {
    TFrmPX420AdvStngs dialog(nullptr, false);
    px420DeviceSettings settings;
    settings.defaultsSet();
    settings.bqUnit = false;
    settings.backlightTimeout = 120;
    for (const std::size_t off : {2, 7, 11}) {
        settings.screens[off] = OvVariant(false);
    }
    dialog.settingsLoad(settings);
    dialog.show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(ui::find<QCheckBox>(&dialog, QStringLiteral("cbShowScreen4_")),
                                &enter);
    QEventLoop settled;
    QTimer::singleShot(200, &settled, &QEventLoop::quit);
    settled.exec();
    dialog.grab().save(folder.filePath(QStringLiteral("px420-advanced-settings.png")));
}

void contactSheet(const QDir& folder) {
    constexpr int scale = 2;
    constexpr int cell = 140 * scale;
    constexpr int columns = 5;
    QPixmap sheet(cell * columns, cell * 4 * 3 / 4);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int placed = 0;
    const auto draw = [&](const QString& path, QSize designed) {
        const QSize size = designed * scale;
        const QRect at((placed % columns) * cell + (cell - size.width()) / 2,
                       (placed / columns) * cell * 3 / 4 + 10, size.width(), size.height());
        painter.setPen(QColor(0xcb, 0xd5, 0xe1));
        painter.drawRect(at.adjusted(-1, -1, 0, 0));
        ui::svgIcon(path).paint(&painter, at);
        painter.setPen(Qt::black);
        painter.drawText(QRect(at.left() - 40, at.bottom() + 4, size.width() + 80, 16),
                         Qt::AlignCenter, path.section(QLatin1Char('/'), -1));
        ++placed;
    };
    for (const px420DisplayScreen& screen : px420DisplayScreens) {
        draw(QStringLiteral(":/pictures/imgScreensPreview_/%1.svg")
                 .arg(QString::fromLatin1(screen.previewName)),
             QSize(128, 64));
    }
    for (const char* unit : {"bqAir", "ciAir", "bqWater", "ciWater"}) {
        draw(QStringLiteral(":/pictures/imgRadonUnits_/%1.svg").arg(QString::fromLatin1(unit)),
             QSize(30, 44));
    }
    painter.end();
    sheet.save(folder.filePath(QStringLiteral("px420-pictures.png")));
}

} // namespace

void px420AdvSettingsPage(const QDir& folder) {
    settings(folder);
    contactSheet(folder);
}
