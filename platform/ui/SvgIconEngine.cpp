#include "platform/ui/SvgIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace ui {

SvgIconEngine::SvgIconEngine(const QString& path) : path_(path) {
    const QSvgRenderer renderer(path_);
    if (renderer.isValid()) {
        defaultSize_ = renderer.defaultSize();
    }
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    QRect target(QPoint(), shown);
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QSize fitted = actualSize(size, mode, state);
    if (fitted.isEmpty()) {
        return {};
    }
    const QString key = QStringLiteral("%1x%2:%3").arg(fitted.width()).arg(fitted.height()).arg(mode);
    if (const auto found = cache_.constFind(key); found != cache_.constEnd()) {
        return *found;
    }
    QPixmap picture = drawn(fitted);
    // Disabled and selected looks come from the style, as for any other icon.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    cache_.insert(key, picture);
    return picture;
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (defaultSize_.isEmpty()) {
        return {};
    }
    return defaultSize_.scaled(size, Qt::KeepAspectRatio);
}

QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(*this);
}

QString SvgIconEngine::key() const {
    return QStringLiteral("ui::SvgIconEngine");
}

bool SvgIconEngine::isNull() {
    return defaultSize_.isEmpty();
}

QPixmap SvgIconEngine::drawn(const QSize& size) const {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(path_);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
    return picture;
}

QIcon svgIcon(const QString& path) {
    auto engine = std::make_unique<SvgIconEngine>(path);
    if (engine->isNull()) {
        return {};
    }
    return QIcon(engine.release());
}

} // namespace ui
