#pragma once
// A picture drawn from an SVG file at the size it is asked for, so that it stays sharp at every
// size and device pixel ratio. Each size and mode is drawn once and kept. Built over the SVG
// renderer itself rather than Qt's SVG icon plugin, so that a missing plugin cannot leave the
// program without its pictures.
//
//   button->setIcon(ui::svgIcon(QStringLiteral(":/pictures/img_/save.svg")));

#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

namespace ui {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QPixmap drawn(const QSize& size) const;

    QString path_;
    QSize defaultSize_; // empty when the file is missing or no valid SVG
    QHash<QString, QPixmap> cache_;
};

// An icon over the SVG file at path; a null icon when the file is missing or no valid SVG.
QIcon svgIcon(const QString& path);

} // namespace ui
