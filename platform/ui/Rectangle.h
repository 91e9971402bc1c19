#pragma once
// A filled, outlined, optionally rounded rectangle that is also a container placing its
// controls by the align layout. White with a black 1-pixel outline until told otherwise.

#include "platform/ui/Brush.h"

#include <QColor>
#include <QWidget>

namespace ui {

class Rectangle : public QWidget {
    Q_OBJECT

public:
    explicit Rectangle(QWidget* parent = nullptr);

    // Qt::transparent fills nothing.
    void fillSet(const QColor& colour);
    // A thickness of 0 draws no outline.
    void strokeSet(const QColor& colour, qreal thickness);
    void radiiSet(qreal x, qreal y);

    // The brushes themselves, for restyling in place; the rectangle repaints on each change.
    Brush& fillGet() { return fill_; }
    const Brush& fillGet() const { return fill_; }
    StrokeBrush& strokeGet() { return stroke_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Brush fill_{Qt::white, [this] { update(); }};
    StrokeBrush stroke_{Qt::black, 1, [this] { update(); }};
    qreal radiusX_ = 0;
    qreal radiusY_ = 0;
};

} // namespace ui
