#include "platform/ui/ChartAxis.h"

namespace ui {

ChartAxis::ChartAxis(QCPAxisRect* plotArea) : QCPAxis(plotArea, QCPAxis::atLeft) {
    grid()->setVisible(false);
    setSubTicks(false);
    // The screens stand their axes 50 pixels apart: tight paddings keep each within its band.
    setPadding(0);
    setTickLabelPadding(2);
    setLabelPadding(2);
}

void ChartAxis::positionSet(int pixels) {
    setOffset(-pixels);
}

void ChartAxis::colorSet(const QColor& color) {
    QPen linePen = basePen();
    linePen.setColor(color);
    setBasePen(linePen);
    setLabelColor(color);
}

int ChartAxis::reachGet() {
    setupTickVectors();
    mCachedMarginValid = false;
    return calculateMargin();
}

} // namespace ui
