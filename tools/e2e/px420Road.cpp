#include "tools/e2e/px420Road.h"

#include "app/px420/TFramePX420.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace e2e {

namespace {

// The demo instrument: its serial number, the live activity it measures and its two stored
// series, the newer of 48 points.
const QString px420Serial = QStringLiteral("S/N 010203-0049-001234  v 1.7");
constexpr double demoActivity = 236.4;
constexpr int newestSeriesPoints = 48;

} // namespace

Px420Road::Px420Road(ui::Application& application, UserScript& script, LocalFeed& feed)
    : Road(application, script, feed,
           {QStringLiteral("px420"), QStringLiteral("PX420"), QStringLiteral("px420"), "dataGrid_",
            QStringLiteral("1.7")}) {}

QString Px420Road::liveValueGet() const {
    return control<ui::HtmlText>("txtLiveRadVal_")->textGet();
}

void Px420Road::start() {
    QTRY_VERIFY_WITH_TIMEOUT(run_->screenGet<TFramePX420>() != nullptr && run_->windowGet()->isVisible(), patienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("txtSerialNum_")->text(), px420Serial, patienceMs);
    QCOMPARE(control<QLabel>("txtDvcConnected_")->text(), QStringLiteral("Connected"));
    QTRY_VERIFY_WITH_TIMEOUT(!liveValueGet().isEmpty(), patienceMs);
    QVERIFY2(qAbs(liveValueGet().toDouble() - demoActivity) < 1, qPrintable(liveValueGet()));
}

void Px420Road::measurementStopAndStart() {
    auto* button = control<QPushButton>("btnStartStop_");
    QCOMPARE(button->text(), QStringLiteral("Stop"));
    click("btnStartStop_");
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Start"), patienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(liveValueGet().isEmpty(), patienceMs);
    click("btnStartStop_");
    QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Stop"), patienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!liveValueGet().isEmpty(), patienceMs);
}

void Px420Road::download() {
    click("btnDataDownload_");
    const auto* screen = run_->screenGet<TFramePX420>();
    QTRY_VERIFY_WITH_TIMEOUT(control<ui::ComboBox>("cbSeriesSelector_")->countGet() == 2 &&
                                 !screen->busyMessageGet()->isVisible(),
                             patienceMs);
    // The newest series is chosen.
    QCOMPARE(control<ui::ComboBox>("cbSeriesSelector_")->itemIndexGet(), 0);
}

bool Px420Road::exportedRowMatches(const QStringList& exported, const QStringList& shown) const {
    // The grid shows date and time in one cell.
    const QStringList expected = QStringList{shown.value(0)} + shown.value(1).split(QLatin1Char(' ')) + shown.mid(2);
    return cellsSame(exported.mid(1, expected.size()), expected);
}

// The download shows the newest series in the table.
void Px420Road::table() {
    QVERIFY(control<ui::LiveGrid>("dataGrid_")->isVisible());
    QCOMPARE(gridCells().size(), newestSeriesPoints + 1);
}

// The button switches to the chart, which shows the table's activity column.
void Px420Road::chart() {
    const TableRows rows = gridCells();
    click("btnChartGrid_");
    const ui::Chart* chart = control<ui::Chart>("chart_");
    QTRY_VERIFY_WITH_TIMEOUT(chart->isVisible(), patienceMs);
    QCOMPARE(chart->seriesGet(0)->countGet(), newestSeriesPoints);
    for (int point = 0; point < newestSeriesPoints; ++point) {
        QCOMPARE(rows[point + 1][3].toDouble(), chart->seriesGet(0)->yValuesGet()[point]);
    }
}

void Px420Road::firmwareNothingNewer() {
    // The data file opened last ended the connection: the user connects again first.
    click("btnStartConnection_");
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("txtDvcConnected_")->text(), QStringLiteral("Connected"), patienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("txtSerialNum_")->text(), px420Serial, patienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!liveValueGet().isEmpty(), patienceMs);
    Road::firmwareNothingNewer();
}

} // namespace e2e
