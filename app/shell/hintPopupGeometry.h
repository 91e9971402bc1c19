#pragma once
// Where the hint popup goes and how big it is, in the owner form's client units. The body
// wraps at 100 units, or at the title's width when that is wider, and the popup is at least
// 100 × 50 inside its outline and 16 units wider than its widest text; texts taller than
// that make it as tall as they are and 10 % wider. It opens beside the pointer: right of it
// when there is room, else left of it; above it when there is no room below, centred on it
// when the pointer is lower than the popup is tall, else below it.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The width the title takes for its measured width: one near the body's wrapping width is
// given 10 % more, so that it never looks cramped over a body wrapped at that width.
qreal hintTitleWidth(qreal measured);
// The bounds the body is measured in under a title of the size.
QRectF hintBodyBounds(QSizeF title);
// The size the body takes for its measured rectangle: some room for the wrapping to differ
// between measuring and showing.
QSizeF hintBodySize(const QRectF& measured);

// The popup's size for the title and the body and the panel's outline thickness.
QSizeF hintPopupSize(QSizeF title, QSizeF body, qreal outline);

// The popup's top-left corner for the pointer in a client area of the size.
QPointF hintPopupCorner(QPointF pointer, QSizeF popup, QSizeF client);

// The rectangle moved by the least into the area; one larger than the area keeps its left or
// top edge on the area's.
QRectF hintKeptInside(const QRectF& popup, const QRectF& area);
