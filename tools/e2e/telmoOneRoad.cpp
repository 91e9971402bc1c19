#include "tools/e2e/telmoOneRoad.h"

#include "app/telmoone/TFrameTelmoOne.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/LiveGrid.h"

#include <QLabel>
#include <QTest>

namespace e2e {

namespace {

const QString telmoOneSerial = QStringLiteral("S/N 010203-0049-001234");
// Readings enough for a table with a first, a second and a last row that differ.
constexpr int readingsShown = 4;
// Two of the instrument's refresh periods (10 s) and a margin: the wait for new readings.
constexpr int readingPatienceMs = 25000;

} // namespace

TelmoOneRoad::TelmoOneRoad(ui::Application& application, UserScript& script, LocalFeed& feed)
    : Road(application, script, feed,
           {QStringLiteral("telmoone"), QStringLiteral("TELMO ONE"), QStringLiteral("telmoOne"), "m_grid_",
            QStringLiteral("1.7")}) {}

bool TelmoOneRoad::flowingGet() const {
    const auto* screen = run_->screenGet<TFrameTelmoOne>();
    return screen != nullptr && screen->dataFlowOnGet();
}

void TelmoOneRoad::start() {
    QTRY_VERIFY_WITH_TIMEOUT(run_->screenGet<TFrameTelmoOne>() != nullptr && run_->windowGet()->isVisible(),
                             patienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>("txtSerialNum_")->text().startsWith(telmoOneSerial), patienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>("txtActivityVal_")->text().endsWith(QStringLiteral("uSv/h")),
                             patienceMs);
    QVERIFY(flowingGet());
}

// Started again, the readings go on in the same table when the user says so.
void TelmoOneRoad::dataFlowStopAndStart() {
    click("btnStartStop_");
    QTRY_VERIFY_WITH_TIMEOUT(!flowingGet(), patienceMs);
    const qsizetype rowsBefore = gridCells().size();
    script_.boxAnswer(ui::idYes);
    click("btnStartStop_");
    QTRY_VERIFY_WITH_TIMEOUT(flowingGet() && script_.boxesAsked().size() == 1, patienceMs);
    QCOMPARE(script_.boxesAsked().front().text, QStringLiteral("Do you want to continue the previous session?"));
    QTRY_VERIFY_WITH_TIMEOUT(gridCells().size() > rowsBefore, readingPatienceMs);
}

// The chart shows first, a point for each reading in the table.
void TelmoOneRoad::chart() {
    QTRY_VERIFY_WITH_TIMEOUT(gridCells().size() > readingsShown, 2 * readingPatienceMs);
    // Stopped, so that table and chart hold the same readings while the user looks.
    click("btnStartStop_");
    QTRY_VERIFY_WITH_TIMEOUT(!flowingGet(), patienceMs);
    const auto* screen = run_->screenGet<TFrameTelmoOne>();
    QTRY_COMPARE_WITH_TIMEOUT(screen->serActivity_->countGet(), gridCells().size() - 1, patienceMs);
    QVERIFY(control<ui::Chart>("chart_")->isVisible());
}

void TelmoOneRoad::table() {
    click("btnChartGrid_");
    QTRY_VERIFY_WITH_TIMEOUT(control<ui::LiveGrid>("m_grid_")->isVisible(), patienceMs);
    QCOMPARE(gridCells().size(), run_->screenGet<TFrameTelmoOne>()->serActivity_->countGet() + 1);
}

void TelmoOneRoad::firmwareNothingNewer() {
    // The data file opened last ended the readings: the user starts them again first, going on
    // with the opened session.
    script_.boxAnswer(ui::idYes);
    click("btnStartStop_");
    QTRY_VERIFY_WITH_TIMEOUT(flowingGet() && script_.boxesAsked().size() == 1, patienceMs);
    QCOMPARE(script_.boxesAsked().front().text, QStringLiteral("Do you want to continue the previous session?"));
    script_.reset();
    // The next reading joins the opened ones.
    QTRY_VERIFY_WITH_TIMEOUT(gridCells().size() > saved_.size(), readingPatienceMs);
    QVERIFY(control<QLabel>("txtActivityVal_")->text().endsWith(QStringLiteral("uSv/h")));
    Road::firmwareNothingNewer();
}

// The readings exist only in the program: the close asks first, and No lets them go.
void TelmoOneRoad::closedOverUnsavedReadings() {
    const qsizetype rowsBefore = gridCells().size();
    QTRY_VERIFY_WITH_TIMEOUT(gridCells().size() > rowsBefore, readingPatienceMs);
    script_.boxAnswer(ui::idNo);
    QVERIFY(run_->windowGet()->close());
    QCOMPARE(script_.boxesAsked().size(), 1);
    QCOMPARE(script_.boxesAsked().front().text, QStringLiteral("Do you want to save it?"));
    QCOMPARE(script_.boxesAsked().front().buttons, ui::BoxButtons::yesNoCancel);
}

} // namespace e2e
