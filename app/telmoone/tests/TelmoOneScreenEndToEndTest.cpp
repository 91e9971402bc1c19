// The screen against the simulated pocket dosimeter through the real serial channel, as a user
// walks it: connect, watch the live values at the refresh period and change the period, write
// the alarm settings and read them back, reset the dose, save a long session and open it again,
// send the instrument to its bootloader for a firmware update, and lose it with readings on show.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/Action.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <QLabel>

namespace {

using simulator::TelmoOneState;
using telmoonetest::ScreenFixture;
namespace alarm = simulator::telmoOneAlarm;

// A region other than 0643, which would switch the interface to Russian.
constexpr std::uint16_t instrumentRegion = 49;
constexpr std::uint32_t firmwarePause = 7;

class ScreenEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        instrument_.stateChange([](TelmoOneState& state) {
            simulator::DeviceIdentity identity = simulator::identityOf(simulator::telmoOneTypeId);
            identity.regionNumber = instrumentRegion;
            state.identity = simulator::identityEncode(identity);
            state.settings = simulator::telmoOneSettingsEncode({alarm::sound, 20});
            state.liveRecord = simulator::telmoOneLiveRecordEncode({12, 2500, 31});
        });
        port_.activate();
    }

    // Makes the screen on the instrument and waits until it shows the connection.
    void connect() {
        fixture_.make(&port_.master, screenMode::device);
        // Shown, so that its actions' update cycle runs as a user sees it.
        screen().show();
        ASSERT_TRUE(until([&] { return text("txtSerialNum_") != QStringLiteral("S/N ") && !text("txtSerialNum_").isEmpty(); }));
        ASSERT_TRUE(until([&] { return screen().actMenuFirmwareUpdate_->enabledGet(); }));
    }
    void liveRecordSet(std::uint32_t doseRate, std::uint32_t dose, std::uint32_t cpm) {
        instrument_.stateChange([&](TelmoOneState& state) {
            state.liveRecord = simulator::telmoOneLiveRecordEncode({doseRate, dose, cpm});
        });
    }

    // Runs the main loop, events delivered, until the condition holds.
    static bool until(const std::function<bool()>& condition,
                      uicoretest::milliseconds limit = shelltest::patience) {
        return shelltest::deliveredUntil(condition, limit);
    }

    TFrameTelmoOne& screen() { return fixture_.screen(); }
    QString text(const char* name) const { return fixture_.control<QLabel>(name)->text(); }
    int rowCount() const { return fixture_.control<ui::LiveGrid>("m_grid_")->dataGet()->rowCountGet(); }

    shelltest::PatientPort port_;
    simulator::TelmoOneFamily instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_F(ScreenEndToEnd, IdentifiesTheInstrumentAndShowsItsSettings) {
    connect();
    EXPECT_EQ(text("txtSerialNum_"), QStringLiteral("S/N 010203-0049-001234"));
    EXPECT_EQ(text("txtFwVer_"), QStringLiteral("v. 1.7"));
    EXPECT_TRUE(screen().dataFlowOnGet());
    EXPECT_TRUE(screen().sliderSound_->stateGet());
    EXPECT_FALSE(screen().sliderVibro_->stateGet());
    EXPECT_EQ(screen().lstThresholds_->itemIndexGet(), 2);
    EXPECT_TRUE(until([&] { return screen().actBtnStartStopDataFlow_->textGet() == QStringLiteral("Stop"); }));
    // The first instrument of the screen: its readings start a silent firmware check.
    ASSERT_TRUE(until([&] { return rowCount() >= 2; }));
    EXPECT_EQ(text("txtActivityVal_"), QStringLiteral("0.12 uSv/h"));
    EXPECT_EQ(text("txtDoseVal_"), QStringLiteral("25.0 uSv"));
    EXPECT_FALSE(screen().firmwareCheckPendingGet());
}

TEST_F(ScreenEndToEnd, ReadsAtTheRefreshPeriodTheUserSets) {
    connect();
    ASSERT_TRUE(until([&] { return rowCount() >= 2; }));
    screen().txtDataRefreshPeriod_->textSet(QStringLiteral("2"));
    screen().txtDataRefreshPeriod_->onChange();
    ASSERT_EQ(screen().refreshPeriodGet(), 2000U);
    liveRecordSet(57, 2600, 44);
    ASSERT_TRUE(until([&] { return text("txtActivityVal_") == QStringLiteral("0.57 uSv/h"); }));
    const std::size_t readsBefore = instrument_.stateGet().liveReadTimes.size();
    ASSERT_TRUE(until([&] { return instrument_.stateGet().liveReadTimes.size() >= readsBefore + 3; },
                      uicoretest::milliseconds(12000)));
    const auto times = instrument_.stateGet().liveReadTimes;
    for (std::size_t read = readsBefore; read + 1 < times.size(); ++read) {
        const auto apart = std::chrono::duration_cast<std::chrono::milliseconds>(times[read + 1] - times[read]);
        EXPECT_GT(apart.count(), 1500) << read;
        EXPECT_LT(apart.count(), 3000) << read;
    }
    EXPECT_EQ(fixture_.control<ui::HtmlText>("txtCpmVal_")->textGet().left(3), QStringLiteral("44 "));
    EXPECT_EQ(screen().serActivity_->countGet(), rowCount() - 1);
}

struct applyCase {
    const char* name;
    bool sound;
    bool vibration;
    int listIndex;
    std::vector<std::uint8_t> written;
};

class ScreenAlarmSettings : public ScreenEndToEnd, public ::testing::WithParamInterface<applyCase> {};

// The controls written to the instrument, read back and shown; Apply goes off again once the
// instrument agrees.
TEST_P(ScreenAlarmSettings, RoundTripThroughTheInstrument) {
    const applyCase& c = GetParam();
    connect();
    screen().sliderSound_->stateSet(c.sound);
    screen().sliderVibro_->stateSet(c.vibration);
    screen().lstThresholds_->itemIndexSet(c.listIndex);
    ASSERT_TRUE(screen().actBtnSaveDeviceSettings_->enabledGet());
    ASSERT_TRUE(screen().actBtnSaveDeviceSettings_->execute());
    ASSERT_TRUE(until([&] { return instrument_.stateGet().settings == c.written; }));
    ASSERT_TRUE(until([&] { return screen().deviceSettingsGet().threshold == c.written[1]; }));
    EXPECT_EQ(screen().deviceSettingsGet().sound, c.sound);
    EXPECT_EQ(screen().deviceSettingsGet().vibration, c.vibration);
    EXPECT_FALSE(screen().actBtnSaveDeviceSettings_->enabledGet());
}

INSTANTIATE_TEST_SUITE_P(Words, ScreenAlarmSettings,
                         ::testing::Values(applyCase{"bothAtThreeTenths", true, true, 3, {0x03, 0x1E}},
                                           applyCase{"vibrationOnlyOff", false, true, 0, {0x01, 0x00}},
                                           applyCase{"soundAtOne", true, false, 10, {0x02, 0x64}}),
                         [](const ::testing::TestParamInfo<applyCase>& info) { return std::string(info.param.name); });

// Nothing read back to compare the controls with: the save stays offered, and writes them.
TEST_F(ScreenEndToEnd, AFailedSettingsReadAtTheStartLeavesTheSaveOffered) {
    // A word of the wrong length, which the worker refuses on every attempt.
    instrument_.stateChange([](TelmoOneState& state) { state.settings = {alarm::sound}; });
    connect();
    ASSERT_TRUE(screen().actBtnSaveDeviceSettings_->enabledGet()) << "the save withdrawn after the failed read";
    ASSERT_TRUE(screen().actBtnSaveDeviceSettings_->execute());
    EXPECT_TRUE(until([&] { return instrument_.stateGet().settings == simulator::telmoOneSettingsEncode({0, 0}); }));
}

TEST_F(ScreenEndToEnd, ResetsTheAccumulatedDose) {
    connect();
    ASSERT_TRUE(until([&] { return screen().actBtnResetDose_->enabledGet() && rowCount() >= 2; }));
    ASSERT_TRUE(screen().actBtnResetDose_->execute());
    ASSERT_TRUE(until([&] { return instrument_.stateGet().doseResets == 1; }));
    ASSERT_TRUE(until([&] { return !screen().actBtnResetDose_->enabledGet(); }));
    EXPECT_EQ(text("txtDoseVal_"), QStringLiteral("0.00 uSv"));
}

// The dose rate's, then the dose's and the count rate's, after the number, date and time.
constexpr int firstValueColumn = 3;

// What the user sees of a session: every cell with the header row, and every chart point with
// its label, series by series.
struct sessionShown {
    std::vector<QString> cells;
    std::vector<QVector<double>> values;
    std::vector<QStringList> labels;
};

sessionShown sessionShownOf(TFrameTelmoOne& screen) {
    sessionShown shown;
    const ui::GridData& rows = *screen.m_grid_->dataGet();
    for (int row = 0; row < rows.rowCountGet(); ++row) {
        for (int column = 0; column < rows.columnCountGet(); ++column) {
            shown.cells.push_back(rows.cellGet(column, row));
        }
    }
    for (const ui::ChartSeries* series : {screen.serActivity_, screen.serDose_, screen.serCpm_}) {
        shown.values.push_back(series->yValuesGet());
        QStringList labels;
        for (int point = 0; point < series->countGet(); ++point) {
            labels.append(series->labelGet(point));
        }
        shown.labels.push_back(labels);
    }
    return shown;
}

// A session of several thousand readings, a second apart, taken through the screen's live
// reading path after the instrument's own flow stopped; saved as a data file from the screen
// and opened back, it shows the same cells, points and labels.
TEST_F(ScreenEndToEnd, ALongSessionSavedAndOpenedAgainIsShownAsItWas) {
    constexpr int readingCount = 3000;
    connect();
    ASSERT_TRUE(until([&] { return rowCount() >= 2; }));
    ASSERT_TRUE(screen().actBtnStartStopDataFlow_->execute());
    ASSERT_TRUE(until([&] { return screen().actBtnStartStopDataFlow_->textGet() == QStringLiteral("Start"); }));
    // The stop returned once a read under way had ended: its reading lands now, before the
    // table is cleared.
    ScreenFixture::deliver();
    ASSERT_TRUE(screen().actBtnClear_->execute());
    ovDT start = 0;
    ovDTCompose(start, 2026, 12, 15, 9, 30, 0, 0);
    for (std::uint32_t reading = 0; reading < readingCount; ++reading) {
        ScreenFixture::post(static_cast<std::uint32_t>(telmoOneEvent::liveData),
                            telmoonetest::livePayload(screen().workerGet(), start + reading * 1000LL, reading * 37 % 5003, 2500 + reading,
                                                      reading * 13 % 911));
    }
    ASSERT_EQ(rowCount(), readingCount + 1);
    const sessionShown saved = sessionShownOf(screen());
    // The dose rate series carries the labels: each point its reading's time.
    ASSERT_EQ(saved.labels[0].back(), QStringLiteral("10:19:59"));
    const QString serial = text("txtSerialNum_");

    filestest::ScratchFolder scratch;
    const QString path = ui::qt(scratch.text("session"));
    const uitest::ScriptedFileDialogs dialogs{{true, path, 1}, {true, path + QStringLiteral(".telmoOne"), 1}};
    ASSERT_TRUE(until([&] { return screen().actFileSaveGrid_->enabledGet(); }));
    ASSERT_TRUE(screen().actFileSaveGrid_->execute());
    ASSERT_TRUE(std::filesystem::exists(scratch.at("session.telmoOne")));
    ASSERT_TRUE(screen().actFileImportGrid_->execute());
    ScreenFixture::deliver();

    const sessionShown opened = sessionShownOf(screen());
    EXPECT_EQ(text("txtSerialNum_"), serial);
    ASSERT_EQ(opened.cells.size(), saved.cells.size());
    for (std::size_t cell = 0; cell < saved.cells.size(); ++cell) {
        ASSERT_EQ(opened.cells[cell], saved.cells[cell]) << "cell " << cell;
    }
    // The file holds the table's texts: an opened point is its row's number as the table shows
    // it, the live value rounded, in the same place and with the same label.
    const int columnCount = screen().m_grid_->dataGet()->columnCountGet();
    for (std::size_t series = 0; series < saved.values.size(); ++series) {
        ASSERT_EQ(opened.values[series].size(), readingCount) << series;
        for (int point = 0; point < readingCount; ++point) {
            const double live = saved.values[series][point];
            const double shown = opened.cells[(point + 1) * columnCount + firstValueColumn + series].toDouble();
            ASSERT_EQ(opened.values[series][point], shown) << series << " point " << point;
            ASSERT_NEAR(shown, live, 0.006 * live + 0.005) << series << " point " << point;
            ASSERT_EQ(opened.labels[series][point], saved.labels[series][point]) << series << " point " << point;
        }
    }
}

TEST_F(ScreenEndToEnd, TheFirmwareDialogsPauseSendsTheInstrumentToItsBootloader) {
    connect();
    ScreenFixture::post(firmwarePause);
    EXPECT_FALSE(screen().dataFlowOnGet());
    EXPECT_FALSE(screen().actBtnSaveDeviceSettings_->enabledGet());
    EXPECT_EQ(screen().actBtnStartStopDataFlow_->textGet(), QStringLiteral("Start"));
    EXPECT_GE(instrument_.stateGet().bootloaderRequests, 1U);
}

TEST_F(ScreenEndToEnd, LosingTheInstrumentStopsTheFlowAndKeepsTheReadings) {
    connect();
    ASSERT_TRUE(until([&] { return rowCount() >= 2; }));
    const uitest::ScriptedBoxes boxes{ui::idOk};
    port_.silence();
    ASSERT_TRUE(until([&] { return !boxes.asked().isEmpty(); }, uicoretest::milliseconds(20000)));
    EXPECT_FALSE(screen().dataFlowOnGet());
    EXPECT_FALSE(screen().workerGet().linkedGet());
    const int kept = rowCount();
    EXPECT_GE(kept, 2);
    EXPECT_EQ(screen().serActivity_->countGet(), kept - 1);
    EXPECT_TRUE(until([&] { return screen().actBtnStartStopDataFlow_->textGet() == QStringLiteral("Start"); }));
    until([] { return false; }, uicoretest::milliseconds(1500));
    EXPECT_EQ(rowCount(), kept);
    // Offline: no value on show passes for a current one, and the alarm settings wait for the
    // instrument.
    EXPECT_TRUE(text("txtActivityVal_").isEmpty());
    EXPECT_TRUE(text("txtDoseVal_").isEmpty());
    EXPECT_TRUE(fixture_.control<ui::HtmlText>("txtCpmVal_")->textGet().isEmpty());
    EXPECT_FALSE(screen().layDeviceSettings_->isEnabled());
}

// The file's serial is shown in the instrument's place; the instrument's firmware version is
// no longer shown but still known, for a firmware check the user asks for later.
TEST_F(ScreenEndToEnd, AnOpenedFileKeepsTheInstrumentsFirmwareVersion) {
    connect();
    const textTable file{{u"1", u"15.12.2026", u"14:05:09", u"0.12", u"25.0", u"31"}, 6, 1};
    screen().tableOpen(file, u"010203-0049-009999");
    EXPECT_EQ(text("txtSerialNum_"), QStringLiteral("S/N 010203-0049-009999"));
    EXPECT_TRUE(fixture_.control<QLabel>("txtFwVer_")->isHidden());
    EXPECT_EQ(screen().deviceTextsGet().versionTextGet(), OvString(u"1.7"));
}

} // namespace
