#pragma once
// Where the hint popup goes and how big it is, in the owner form's client units. The popup is
// at least 100 × 50 inside its outline and 16 units wider than its widest text; a taller text
// makes it as tall as the texts and 10 % wider. It opens beside the pointer: right of it when
// there is room, else left of it; above it when there is no room below, centred on it when
// the pointer is lower than the popup is tall, else below it.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The popup's size for the measured title and body and the panel's outline thickness.
QSizeF hintPopupSize(QSizeF title, QSizeF body, qreal outline);

// The popup's top-left corner for the pointer in a client area of the size.
QPointF hintPopupCorner(QPointF pointer, QSizeF popup, QSizeF client);

// The rectangle moved by the least into the area; one larger than the area keeps its left or
// top edge on the area's.
QRectF hintKeptInside(const QRectF& popup, const QRectF& area);
