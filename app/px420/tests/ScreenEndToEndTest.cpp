// The screen against the simulated radon monitor through the real serial channel, as a user
// walks it: connect, watch the live values and the clock, start and stop a measurement,
// download the stored series and read them in the table and the chart, save them and open them
// again, erase the instrument, and lose it in the middle of a download.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/data/valuetexts/activityNumberText.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "framework/gui/widgets/OvBusyMessage.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <QElapsedTimer>
#include <QLabel>

#include <cmath>
#include <filesystem>

namespace {

using px420test::ScreenFixture;
using px420test::liveBlockOf;
using simulator::Px420State;
namespace flag = simulator::px420ReadingFlag;

constexpr std::uint8_t wholeReading = flag::airSample | flag::activityValid | flag::climateValid;
// A region other than 0643, which would switch the interface to Russian.
constexpr std::uint16_t region = 49;
constexpr auto downloadPatience = std::chrono::milliseconds(20000);
// The pages that hold the stored points below.
constexpr std::size_t storedPages = 3;
// Each answer this late, so that the user acts while the pages come in: on a loaded machine the
// test's own thread may lag a second behind the instrument.
constexpr std::uint32_t slowAnswerMs = 1500;

struct storedPoint {
    std::uint16_t seriesId;
    std::uint16_t pointIndex;
    float activity;
    float temperature;
    float humidity;
};

// Series 1 with 15 points, then series 2 with 25: three pages, the newest series across two.
std::vector<storedPoint> pointsStored() {
    std::vector<storedPoint> points;
    for (std::uint16_t index = 0; index < 40; ++index) {
        const bool first = index < 15;
        points.push_back({static_cast<std::uint16_t>(first ? 1 : 2), static_cast<std::uint16_t>(first ? index : index - 15),
                          120.0f + 7.0f * index, index % 2 == 0 ? 21.5f : -3.5f, 30.0f + index});
    }
    return points;
}

std::vector<std::vector<std::uint8_t>> recordsOf(const std::vector<storedPoint>& points) {
    std::vector<std::vector<std::uint8_t>> records;
    for (std::size_t index = 0; index < points.size(); ++index) {
        simulator::Px420StoredRecord record;
        record.reading = {.seriesId = points[index].seriesId,
                          .pointIndex = points[index].pointIndex,
                          .exposition = 3600,
                          .flags = wholeReading,
                          .activity = points[index].activity,
                          .temperature = points[index].temperature,
                          .humidity = points[index].humidity,
                          .timestamp = 3'600'000LL * static_cast<std::int64_t>(index + 1)};
        records.push_back(simulator::px420StoredRecordEncode(record));
    }
    return records;
}

class ScreenEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        instrument_.stateChange([](Px420State& state) {
            simulator::DeviceIdentity identity = simulator::identityOf(simulator::px420TypeId);
            identity.regionNumber = region;
            state.identity = simulator::identityEncode(identity);
            state.measurementState = simulator::px420Measurement::running;
            state.liveBlock = liveBlockOf(412);
            state.records = recordsOf(pointsStored());
        });
        port_.activate();
    }

    // Makes the screen on the instrument and waits until it shows the connection.
    void connect() {
        fixture_.make(&port_.master, screenMode::device);
        ASSERT_TRUE(until([&] { return text("txtSerialNum_").startsWith(QStringLiteral("S/N ")); }));
        ASSERT_TRUE(screen().workerGet().connectedGet());
    }

    // Runs the main loop, events delivered, until the condition holds.
    static bool until(const std::function<bool()>& condition,
                      uicoretest::milliseconds limit = shelltest::patience) {
        return ScreenFixture::deliveredUntil(condition, limit);
    }
    bool downloaded(int series) {
        return until([&] { return selector()->countGet() == series && !screen().busyMessageGet()->isVisible(); },
                     downloadPatience);
    }

    TFramePX420& screen() { return fixture_.screen(); }
    QString text(const char* name) const { return fixture_.control<QLabel>(name)->text(); }
    QString liveValue() const { return fixture_.control<ui::HtmlText>("txtLiveRadVal_")->textGet(); }
    ui::ComboBox* selector() const { return fixture_.control<ui::ComboBox>("cbSeriesSelector_"); }
    void downloadClick() { fixture_.control<ui::Button>("btnDataDownload_")->click(); }
    std::size_t pagesAsked() const {
        return devicetest::rpcRequestCount(port_.instrument, simulator::px420Rpc::recordPage);
    }
    std::size_t liveBlocksAsked() const {
        return devicetest::rpcRequestCount(port_.instrument, simulator::px420Rpc::liveBlock);
    }

    shelltest::PatientPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_F(ScreenEndToEnd, ConnectsAndShowsTheInstrument) {
    connect();
    EXPECT_EQ(text("txtSerialNum_"), QStringLiteral("S/N 010203-0049-001234  v 1.7"));
    EXPECT_EQ(text("txtDvcConnected_"), QStringLiteral("Connected"));
    EXPECT_TRUE(fixture_.control<QWidget>("btnStartConnection_")->isHidden());
    EXPECT_TRUE(until([&] { return !text("txtDeviceDateTime_").isEmpty() && !text("txtBattState_").isEmpty(); }));
    EXPECT_TRUE(screen().deviceSettingsGet().soundOn);
    EXPECT_FLOAT_EQ(screen().deviceSettingsGet().threshold1, 200.0f);
    EXPECT_EQ(screen().actBtnStartStop_->textGet(), QStringLiteral("Stop"));
}

TEST_F(ScreenEndToEnd, ShowsTheLiveValuesAtThePollPeriod) {
    connect();
    ASSERT_TRUE(until([&] { return liveValue() == QStringLiteral("412"); }));
    EXPECT_EQ(fixture_.control<ui::HtmlText>("txtLiveTemp_")->textGet().left(4), QStringLiteral("22.5"));
    instrument_.stateChange([](Px420State& state) { state.liveBlock = liveBlockOf(515); });
    ASSERT_TRUE(until([&] { return liveValue() == QStringLiteral("515"); }));
    // Polls keep their period of 5 s: two more take 10 s, and a busy machine only adds to that.
    // Timed from a poll seen, which may be seen late, hence the second of slack a poll.
    const std::size_t asked = liveBlocksAsked();
    ASSERT_TRUE(until([&] { return liveBlocksAsked() > asked; }));
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(until([&] { return liveBlocksAsked() > asked + 2; }));
    EXPECT_GT(waited.elapsed(), 8000);
}

TEST_F(ScreenEndToEnd, TheClockTurnsAtTheInstrumentsFullMinuteNotAtThePoll) {
    constexpr std::int64_t minute = 60'000;
    // 01.01.2000 12:34:59 on the instrument's clock, which stands still until set.
    const std::int64_t beforeTheMinute = (12 * 60 + 34) * minute + 59'000;
    instrument_.stateChange([&](Px420State& state) { state.clock = beforeTheMinute; });
    connect();
    ASSERT_TRUE(until([&] { return text("txtDeviceDateTime_") == QStringLiteral("01.01.2000 12:34"); }));
    // The polls that the connection itself asks for are over by then.
    until([] { return false; }, uicoretest::milliseconds(1000));
    QElapsedTimer waited;
    waited.start();
    instrument_.stateChange([&](Px420State& state) { state.clock = beforeTheMinute + 1'000; });
    ASSERT_TRUE(until([&] { return text("txtDeviceDateTime_") == QStringLiteral("01.01.2000 12:35"); }));
    // The minute comes a second after the last read, the next poll five seconds after it.
    EXPECT_LT(waited.elapsed(), 3000);
}

TEST_F(ScreenEndToEnd, ADownloadSavedThenErasedOpensBackIntoTheSameTableAndChart) {
    connect();
    downloadClick();
    ASSERT_TRUE(downloaded(2));
    const ui::GridData* rows = fixture_.control<ui::LiveGrid>("dataGrid_")->dataGet();
    const ui::Chart* chart = fixture_.control<ui::Chart>("chart_");
    const auto cellsOf = [&] {
        QStringList cells;
        for (int row = 0; row < rows->rowCountGet(); ++row) {
            for (int column = 0; column < rows->columnCountGet(); ++column) {
                cells << rows->cellGet(column, row);
            }
        }
        return cells;
    };
    const QStringList downloadedCells = cellsOf();
    const QVector<double> downloadedActivities = chart->seriesGet(0)->yValuesGet();
    const QStringList downloadedItems = selector()->itemsGet();

    filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("cellar.px420"));
    {
        const uitest::ScriptedFileDialogs dialogs{{true, path, 1}};
        screen().actFileSave_->execute();
    }
    ASSERT_TRUE(std::filesystem::exists(scratch.at("cellar.px420")));
    {
        const uitest::ScriptedBoxes boxes{ui::idYes};
        screen().actBtnDelete_->execute();
        ASSERT_TRUE(until([&] { return selector()->countGet() == 0; }));
    }
    ASSERT_EQ(rows->rowCountGet(), 1);
    // Opening stops the polling first, so the file is what the screen then shows.
    {
        const uitest::ScriptedFileDialogs dialogs{{true, path, 1}};
        screen().actFileLoad_->execute();
    }
    ScreenFixture::deliver();
    EXPECT_FALSE(screen().workerGet().connectedGet());
    EXPECT_EQ(text("txtSerialNum_"), QStringLiteral("S/N 010203-0049-001234"));
    EXPECT_EQ(selector()->itemsGet(), downloadedItems);
    EXPECT_EQ(cellsOf(), downloadedCells);
    EXPECT_EQ(chart->seriesGet(0)->yValuesGet(), downloadedActivities);
}

TEST_F(ScreenEndToEnd, StopsAndStartsAMeasurement) {
    connect();
    ASSERT_TRUE(until([&] { return screen().actBtnStartStop_->enabledGet(); }));
    fixture_.control<ui::Button>("btnStartStop_")->click();
    ASSERT_TRUE(until([&] { return screen().actBtnStartStop_->textGet() == QStringLiteral("Start"); }));
    EXPECT_EQ(instrument_.stateGet().measurementState, simulator::px420Measurement::stopped);
    EXPECT_TRUE(liveValue().isEmpty());
    EXPECT_FALSE(screen().workerGet().measuringGet());
    ASSERT_TRUE(until([&] { return screen().actBtnStartStop_->enabledGet(); }));
    fixture_.control<ui::Button>("btnStartStop_")->click();
    ASSERT_TRUE(until([&] { return screen().actBtnStartStop_->textGet() == QStringLiteral("Stop"); }));
    EXPECT_EQ(instrument_.stateGet().measurementState, simulator::px420Measurement::running);
    EXPECT_TRUE(screen().workerGet().measuringGet());
}

TEST_F(ScreenEndToEnd, DownloadsTheSeriesIntoTableAndChart) {
    connect();
    downloadClick();
    EXPECT_TRUE(screen().busyMessageGet()->isVisible());
    ASSERT_TRUE(downloaded(2));
    // The newest series first, chosen; its 25 points came on two pages.
    EXPECT_EQ(selector()->itemIndexGet(), 0);
    const ui::GridData* rows = fixture_.control<ui::LiveGrid>("dataGrid_")->dataGet();
    ASSERT_EQ(rows->rowCountGet(), 26);
    const ui::Chart* chart = fixture_.control<ui::Chart>("chart_");
    ASSERT_EQ(chart->seriesGet(0)->countGet(), 25);
    std::vector<storedPoint> points = pointsStored();
    points.erase(points.begin(), points.begin() + 15);
    for (int row = 1; row <= 25; ++row) {
        SCOPED_TRACE(row);
        const storedPoint& point = points[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(rows->cellGet(0, row), QString::number(point.pointIndex + 1));
        EXPECT_DOUBLE_EQ(valueTextParse(ui::ov(rows->cellGet(3, row))), point.activity);
        EXPECT_EQ(rows->cellGet(4, row), QString::number(point.temperature, 'f', 1));
        EXPECT_EQ(rows->cellGet(5, row), QString::number(point.humidity));
        EXPECT_DOUBLE_EQ(chart->seriesGet(0)->yValuesGet()[row - 1], point.activity);
        EXPECT_DOUBLE_EQ(chart->seriesGet(1)->yValuesGet()[row - 1], point.temperature);
        EXPECT_DOUBLE_EQ(chart->seriesGet(2)->yValuesGet()[row - 1], point.humidity);
        EXPECT_EQ(chart->seriesGet(0)->labelGet(row - 1), rows->cellGet(1, row));
    }
    EXPECT_EQ(chart->customAxisGet(0)->label(), QStringLiteral("Rn activity [Bq/m\u00B3]"));
}

TEST_F(ScreenEndToEnd, ErasesTheStoredSeries) {
    connect();
    downloadClick();
    ASSERT_TRUE(downloaded(2));
    uitest::ScriptedBoxes boxes{ui::idYes};
    screen().actBtnDelete_->execute();
    ASSERT_TRUE(until([&] { return selector()->countGet() == 0; }));
    EXPECT_TRUE(instrument_.stateGet().records.empty());
    EXPECT_TRUE(screen().sessionGet().series.empty());
    EXPECT_EQ(fixture_.control<ui::LiveGrid>("dataGrid_")->dataGet()->rowCountGet(), 1);
}

TEST_F(ScreenEndToEnd, TheOverlaysCancelStopsTheDownloadAndKeepsTheSession) {
    connect();
    downloadClick();
    ASSERT_TRUE(downloaded(2));
    const std::size_t pointsBefore = screen().sessionGet().series.front().points.size();
    // Slow answers, so that Cancel comes while the pages come in.
    port_.instrument.faultSet({.delayMs = slowAnswerMs});
    const std::size_t pagesBefore = pagesAsked();
    downloadClick();
    ASSERT_TRUE(until([&] { return pagesAsked() > pagesBefore; }));
    fixture_.control<ui::Button>("btnCancel_")->click();
    EXPECT_FALSE(screen().busyMessageGet()->isVisible());
    EXPECT_TRUE(screen().workerGet().connectedGet());
    EXPECT_EQ(screen().sessionGet().series.front().points.size(), pointsBefore);
    // A download asked for after Cancel runs whole; the one cancelled left pages unread. An
    // unscripted box (a failure told) fails the test.
    port_.instrument.faultSet({});
    downloadClick();
    ASSERT_TRUE(downloaded(2));
    EXPECT_LT(pagesAsked() - pagesBefore, 2 * storedPages);
    EXPECT_EQ(screen().sessionGet().series.front().points.size(), pointsBefore);
}

TEST_F(ScreenEndToEnd, OpeningAFileMidDownloadStopsTheDownloadAtOnce) {
    connect();
    downloadClick();
    ASSERT_TRUE(downloaded(2));
    filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("cellar.px420"));
    {
        const uitest::ScriptedFileDialogs dialogs{{true, path, 1}};
        screen().actFileSave_->execute();
    }
    const QStringList savedItems = selector()->itemsGet();
    const devicetest::TransferThreadWatch watch(port_.uart());
    port_.instrument.faultSet({.delayMs = slowAnswerMs});
    const std::size_t pagesBefore = pagesAsked();
    downloadClick();
    ASSERT_TRUE(until([&] { return pagesAsked() > pagesBefore; }));
    const std::size_t pagesAtOpen = pagesAsked();
    {
        const uitest::ScriptedFileDialogs dialogs{{true, path, 1}};
        screen().actFileLoad_->execute();
    }
    // No page after the one under way, and nothing of the download reaches the screen.
    EXPECT_LE(pagesAsked(), pagesAtOpen + 1);
    EXPECT_LT(pagesAsked() - pagesBefore, storedPages);
    EXPECT_FALSE(screen().workerGet().connectedGet());
    EXPECT_FALSE(screen().busyMessageGet()->isVisible());
    ScreenFixture::deliver();
    EXPECT_EQ(selector()->itemsGet(), savedItems);
    EXPECT_EQ(text("txtSerialNum_"), QStringLiteral("S/N 010203-0049-001234"));
    EXPECT_GT(watch.monitor->transfers(), 0u);
    EXPECT_EQ(watch.monitor->onMainThread(), 0u);
}

TEST_F(ScreenEndToEnd, LosingTheInstrumentMidDownloadHidesTheOverlayAndKeepsTheSession) {
    connect();
    downloadClick();
    ASSERT_TRUE(downloaded(2));
    const std::size_t seriesBefore = screen().sessionGet().series.size();
    const std::size_t pointsBefore = screen().sessionGet().series.front().points.size();
    const devicetest::TransferThreadWatch watch(port_.uart());
    // Slow answers, so that the line drops while the pages come in.
    port_.instrument.faultSet({.delayMs = slowAnswerMs});
    QList<QString> told;
    const ui::BoxScript previous = ui::messageBoxScriptSet([&](const ui::BoxRequest& request) {
        told.push_back(request.text);
        return ui::idOk;
    });
    const std::size_t pagesBefore = devicetest::rpcRequestCount(port_.instrument, simulator::px420Rpc::recordPage);
    downloadClick();
    ASSERT_TRUE(until([&] {
        return devicetest::rpcRequestCount(port_.instrument, simulator::px420Rpc::recordPage) > pagesBefore;
    }));
    port_.instrument.lineDrop();
    EXPECT_TRUE(until([&] { return told.contains(QStringLiteral("The device has been disconnected")); },
                      downloadPatience));
    ui::messageBoxScriptSet(previous);
    EXPECT_FALSE(screen().busyMessageGet()->isVisible());
    EXPECT_EQ(screen().sessionGet().series.size(), seriesBefore);
    EXPECT_EQ(screen().sessionGet().series.front().points.size(), pointsBefore);
    EXPECT_EQ(selector()->countGet(), static_cast<int>(seriesBefore));
    EXPECT_EQ(text("txtDvcConnected_"), QStringLiteral("Offline"));
    EXPECT_FALSE(screen().pollingGet());
    EXPECT_EQ(watch.monitor->onMainThread(), 0u);
}

} // namespace
