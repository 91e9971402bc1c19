#pragma once
// Where a pixel of the chart falls relative to a series as drawn: the point nearest to it, and
// whether it lies on one of the series' line segments. Only the points inside the bottom axis'
// range count, and a point without a value (NaN) is neither a point nor a segment end.

#include <QPointF>

namespace ui {

class ChartSeries;

// The series' point nearest to the pixel (chart coordinates), by distance in pixels; of equal
// distances the lower index; -1 when no point counts.
int chartNearestPoint(const ChartSeries& series, QPointF pixel);

// The point of the segment nearest to the pixel, where a segment comes within the tolerance in
// pixels; the segment's end nearer to the pixel; -1 when no segment is that close.
int chartSegmentPointAt(const ChartSeries& series, QPointF pixel, double tolerance);

} // namespace ui
