// The session's views and files: the table and the chart of the selected series, a data
// file's rows opened into the screen, and the save, export and open flows; what the worker
// reported of the connection a file was opened over goes nowhere.

#include "app/px420/TFramePX420.h"

#include "app/devices/px420Events.h"
#include "app/px420/px420ChartFill.h"
#include "app/px420/px420GridFill.h"
#include "app/px420/px420SessionFiles.h"
#include "app/shell/TFrmMain.h"
#include "framework/events/OvEventDispatcher.h"
#include "platform/ui/Chart.h"
#include "platform/ui/LiveGrid.h"

#include <utility>

namespace {

// What the worker reports of the instrument, and the serial line the screen posts at the
// connection.
bool isInstrumentReport(px420Event id) {
    switch (id) {
    case px420Event::battery:
    case px420Event::serialShown:
    case px420Event::settingsRead:
    case px420Event::settingsReadFailed:
    case px420Event::measurementState:
    case px420Event::liveData:
    case px420Event::deviceTime:
    case px420Event::dataDownloaded:
    case px420Event::storageErased:
    case px420Event::downloadFailed:
    case px420Event::storageEmpty:
    case px420Event::commandFailed:
        return true;
    default:
        return false;
    }
}

} // namespace

void TFramePX420::gridFill() {
    const std::int32_t index = selectedSeriesGet();
    if (index < 0) {
        return;
    }
    px420GridFill(*dataGrid_, session_.series.at(static_cast<std::size_t>(index)), [this] { gridSetup(); });
    dateColumnFit();
}

void TFramePX420::chartFill() {
    if (selectedSeriesGet() < 0) {
        return;
    }
    axisTitlesFromGrid();
    px420ChartFill(*chart_, *dataGrid_->dataGet(), *axisHelper_);
}

void TFramePX420::tableOpen(const textTable& rows, const OvString& serial) {
    px420Session opened = session_;
    if (!px420SessionRowsLoad(rows.cells, opened)) {
        return;
    }
    // The views let go of the old series before the session changes under them: the texts
    // refreshed below read the series of the selector's items.
    dataViewsClear();
    session_ = std::move(opened);
    deviceTexts_.serialTextSet(serial);
    serialAndVersionShow(serial, OvString());
    languageMenuUpdate();
    dateTimeMenuUpdate();
    seriesListFill();
    // A file's table comes in point order, whatever the user sorted by before; the chart
    // follows the table's order, so the order is set before both are filled.
    ui::GridData* table = dataGrid_->dataGet();
    table->sortColumnSet(0);
    table->sortDirectionSet(ui::SortDirection::Ascending);
    gridFill();
    chartFill();
    settingsShow(session_.settings.pack());
    thresholdShow();
}

void TFramePX420::sessionSave() {
    px420SessionSave(session_, deviceTexts_.serialTextGet(), suggestedFileNameGet());
}

void TFramePX420::fileOpen() {
    std::vector<OvString> rows;
    OvString serial;
    // The dialog starts in the samples while the user has confirmed no open dialog yet.
    if (!TFrmMain::dataFileOpenRun(
            [&](dataFileOpenStart* start) { return px420SessionFileChoose(rows, serial, start); })) {
        return;
    }
    // Offline before the file shows, connected or still asking.
    if (polling_) {
        offlineGo();
        reportsFencePost();
    }
    textTable table;
    table.rows = static_cast<std::int32_t>(rows.size());
    table.columns = 1;
    table.cells = std::move(rows);
    tableOpen(table, serial);
}

OvString TFramePX420::suggestedFileNameGet() {
    const dateTimeFormats formats = userFormatsGet();
    return px420SuggestedFileNameGet(OvDateTime(), formats.date, formats.time);
}

void TFramePX420::reportsFencePost() {
    // The worker's disconnect returned once its cycle ended: all it reported is queued before.
    OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(px420Event::reportsFence),
                                 OvVariant(++reportsFencesPosted_));
}

bool TFramePX420::isBeforeFence(px420Event id, const OvVariant& payload) {
    if (id == px420Event::reportsFence) {
        reportsFenceHeard_ = payload.asULong();
        return true;
    }
    return reportsFenceHeard_ != reportsFencesPosted_ && isInstrumentReport(id);
}
