#pragma once
// The PX420's road: found at start, live values, a measurement stopped and started, the
// stored series downloaded into chart and table, saved, reopened, exported, the language
// switched and back, and the firmware checked against the local feed.

#include "tools/e2e/road.h"

namespace e2e {

class Px420Road : public Road {
    Q_OBJECT

public:
    Px420Road(ui::Application& application, UserScript& script, LocalFeed& feed);

private slots:
    void start();
    void measurementStopAndStart();
    void download();
    void table();
    void chart();
    void dataFileSaved() { dataFileSave(); }
    void dataFileReopened() { dataFileReopen(); }
    void csvExported() { tableExport(QStringLiteral("csv"), csvRead); }
    void xlsExported() { tableExport(QStringLiteral("xls"), xlsRead); }
    void russian() { languageSwitch("btnDataDownload_", QStringLiteral("ru"), false); }
    void english() { languageSwitch("btnDataDownload_", QStringLiteral("en"), true); }
    void firmwareNothingNewer();
    void firmwareNewerOffered() { firmwareOffer(); }

private:
    QString liveValueGet() const;
    // The export lists every series: its number, the point's number, date and time apart, the
    // values, its description.
    bool exportedRowMatches(const QStringList& exported, const QStringList& shown) const override;
};

} // namespace e2e
