#pragma once
// The TelmoOne's road: found at start, live values, the data flow stopped and started, the
// readings in chart and table, saved, reopened, exported, the language switched and back, and
// the firmware checked against the local feed, and the window closed over readings not saved.
// It keeps no stored series to download.

#include "tools/e2e/road.h"

namespace e2e {

class TelmoOneRoad : public Road {
    Q_OBJECT

public:
    TelmoOneRoad(ui::Application& application, UserScript& script, LocalFeed& feed);

private slots:
    void start();
    void dataFlowStopAndStart();
    void chart();
    void table();
    void dataFileSaved() { dataFileSave(); }
    void dataFileReopened() { dataFileReopen(); }
    void csvExported() { tableExport(QStringLiteral("csv"), csvRead); }
    void xlsExported() { tableExport(QStringLiteral("xls"), xlsRead); }
    void russian() { languageSwitch("btnResetDose_", QStringLiteral("ru"), false); }
    void english() { languageSwitch("btnResetDose_", QStringLiteral("en"), true); }
    void firmwareNothingNewer();
    void firmwareNewerOffered() { firmwareOffer(); }
    void closedOverUnsavedReadings();

private:
    bool flowingGet() const;
};

} // namespace e2e
