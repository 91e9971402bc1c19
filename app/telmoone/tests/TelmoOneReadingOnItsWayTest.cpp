// A reading on its way to the screen when the table it was taken for goes (a data file opened,
// the table cleared) or the flow stops: delivered afterwards, it joins no table and shows on no
// tile, and a save of the table on show writes nothing of it.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/telmoone/telmoOneTableFiles.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "platform/ui/Action.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"
#include "tools/simulator/families/TelmoOneFamily.h"
#include "tools/simulator/families/TelmoOneRecords.h"

#include <QStringList>

#include <string>

namespace {

using telmoonetest::ScreenFixture;

constexpr int cpmColumn = 5;
// The count rate of the reading on its way; none of the table's has it.
constexpr std::uint32_t strayCpm = 99;
constexpr ovDT firstTime = 1'700'000'000'000LL;

// The count rates of the table's readings, each as its first two digits, a blank between two.
std::string cpmColumnOf(const TFrameTelmoOne& screen) {
    const ui::GridData& rows = *screen.m_grid_->dataGet();
    QStringList texts;
    for (int row = 1; row < rows.rowCountGet(); ++row) {
        texts.append(rows.cellGet(cpmColumn, row).left(2));
    }
    return texts.join(u' ').toStdString();
}

QString cpmTileOf(const ScreenFixture& fixture) {
    return fixture.control<ui::HtmlText>("txtCpmVal_")->textGet();
}

// Queued as the worker queues it, not delivered yet.
void strayReadingPost(TFrameTelmoOne& screen) {
    OvEventDispatcher::eventPost(telmoOneEventCategory, static_cast<std::uint32_t>(telmoOneEvent::liveData),
                                 telmoonetest::livePayload(screen.workerGet(), firstTime + 60'000, 12, 2500, strayCpm));
}

// A data-file screen with a saved file of three readings (31 to 33) and one reading since.
class ReadingOnItsWay : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_.make(nullptr, screenMode::dataFile);
        readingsCome(31, 3);
        const uitest::ScriptedFileDialogs saved{{true, filePath(), 1}};
        ASSERT_TRUE(screen().actFileSaveGrid_->execute());
        readingsCome(34, 1);
    }

    TFrameTelmoOne& screen() { return fixture_.screen(); }
    QString filePath() { return ui::qt(scratch_.text("saved.telmoOne")); }

    void readingsCome(std::uint32_t firstCpm, int count) {
        for (int reading = 0; reading < count; ++reading) {
            ScreenFixture::post(static_cast<std::uint32_t>(telmoOneEvent::liveData),
                                telmoonetest::livePayload(screen().workerGet(), firstTime + reading * 2000LL, 12, 2500,
                                                          firstCpm + static_cast<std::uint32_t>(reading)));
        }
    }

    // The saved file opened over the reading since, which the user lets go unsaved.
    void fileOpen() {
        const uitest::ScriptedBoxes dropped({ui::idNo}, uitest::boxLoop::none);
        const uitest::ScriptedFileDialogs opened{{true, filePath(), 1}};
        ASSERT_TRUE(screen().actFileImportGrid_->execute());
    }

    ScreenFixture fixture_;
    filestest::ScratchFolder scratch_;
};

TEST_F(ReadingOnItsWay, JoinsNoOpenedFileNorItsSave) {
    strayReadingPost(screen());
    ASSERT_NO_FATAL_FAILURE(fileOpen());
    ScreenFixture::deliver();
    const std::string fileRows = "31 32 33";
    EXPECT_EQ(cpmColumnOf(screen()), fileRows);
    EXPECT_EQ(cpmTileOf(fixture_).toStdString(), "") << "a file's table shows no live reading";

    const QString savedAgain = ui::qt(scratch_.text("savedAgain.telmoOne"));
    {
        const uitest::ScriptedFileDialogs saveAs{{true, savedAgain, 1}};
        ASSERT_TRUE(screen().actFileSaveGrid_->execute());
    }
    textTable read;
    OvString serial;
    {
        const uitest::ScriptedFileDialogs reopened{{true, savedAgain, 1}};
        ASSERT_TRUE(telmoOneTableFileChoose(read, serial));
    }
    ASSERT_EQ(read.columns, telmoOneColumnCount);
    QStringList savedCpm;
    for (std::int32_t row = 0; row < read.rows; ++row) {
        savedCpm.append(ui::qt(read.cells.at(static_cast<std::size_t>(row * read.columns + cpmColumn))).left(2));
    }
    EXPECT_EQ(savedCpm.join(u' ').toStdString(), fileRows);
}

TEST_F(ReadingOnItsWay, JoinsNoClearedTable) {
    const QString tileBefore = cpmTileOf(fixture_);
    strayReadingPost(screen());
    screen().actBtnClear_->execute();
    ScreenFixture::deliver();
    EXPECT_EQ(cpmColumnOf(screen()), "");
    EXPECT_EQ(cpmTileOf(fixture_).toStdString(), tileBefore.toStdString());
}

// Not of the region 0643, which would switch the interface to Russian.
void sessionInstrumentSet(shelltest::SimulatedInstrument& instrument) {
    instrument.telmoOne->stateChange([](simulator::TelmoOneState& state) {
        simulator::DeviceIdentity identity = simulator::identityOf(simulator::telmoOneTypeId);
        identity.regionNumber = 49;
        state.identity = simulator::identityEncode(identity);
        state.liveRecord = simulator::telmoOneLiveRecordEncode({12, 2500, 31});
    });
}

// The flow stopped with a reading on its way: the table and the tiles stay as they were when
// Stop was pressed.
TEST(ReadingOnItsWayAtStop, JoinsNoTable) {
    shelltest::PluggedInstruments plugged;
    sessionInstrumentSet(plugged.plugIn(shelltest::family::telmoOne));
    plugged.environmentPublish();
    ScreenFixture fixture;
    TFrameTelmoOne& screen = fixture.make(nullptr, screenMode::dataFile);
    screen.show();
    ASSERT_TRUE(screen.actBtnStartStopDataFlow_->execute());
    ASSERT_TRUE(uicoretest::spinUntil(
        [&] {
            ScreenFixture::deliver();
            return !cpmColumnOf(screen).empty();
        },
        uicoretest::milliseconds{30000}));
    strayReadingPost(screen);
    ASSERT_TRUE(screen.actBtnStartStopDataFlow_->execute());
    ASSERT_FALSE(screen.dataFlowOnGet());
    ScreenFixture::deliver();
    EXPECT_EQ(cpmColumnOf(screen).find(std::to_string(strayCpm)), std::string::npos) << cpmColumnOf(screen);
    EXPECT_FALSE(cpmTileOf(fixture).startsWith(QString::number(strayCpm))) << cpmTileOf(fixture).toStdString();
}

} // namespace
