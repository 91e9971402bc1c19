// The session's views and files: the table and the chart of the selected series, and the
// opening of a data file's rows.

#include "app/px420/TFramePX420.h"

#include "platform/ui/Chart.h"
#include "platform/ui/LiveGrid.h"

void TFramePX420::gridFill() {
    if (selectedSeriesGet() < 0) {
        return;
    }
}

void TFramePX420::chartFill() {
    if (selectedSeriesGet() < 0) {
        return;
    }
    axisTitlesFromGrid();
}

void TFramePX420::tableOpen(const textTable&, const OvString&) {}
