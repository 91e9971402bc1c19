// The screen taken down: while its worker is in the middle of a download it waits for the
// download to end and never hangs; what the worker posted meanwhile, and what was still
// queued, reaches no screen; a screen that never connected goes at once, also while its
// firmware check waits for a slow feed. Either way the preferences file is written.

#include "app/data/services/appFolders.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "platform/net/testing/HttpTestServer.h"
#include "platform/net/testing/RequestsBegun.h"
#include "platform/ui/Button.h"
#include "tools/simulator/families/Px420Family.h"

#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <filesystem>

namespace {

using px420test::EventRecorder;
using px420test::ScreenFixture;

constexpr std::size_t storedRecords = 40;

bool preferencesWritten() {
    return std::filesystem::exists(OvString::toUtf8(userDataXmlPathGet(u"px420Settings")));
}

std::size_t countOf(const std::vector<std::uint32_t>& ids, px420Event id) {
    return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), static_cast<std::uint32_t>(id)));
}

class ScreenTeardown : public ::testing::Test {
protected:
    void SetUp() override {
        instrument_.stateChange([](simulator::Px420State& state) {
            state.records.assign(storedRecords, std::vector<std::uint8_t>(32, 0));
        });
        port_.activate();
    }

    static bool until(const std::function<bool()>& condition) { return ScreenFixture::deliveredUntil(condition); }
    std::size_t pagesRead() const {
        return devicetest::rpcRequestCount(port_.instrument, simulator::px420Rpc::recordPage);
    }

    shelltest::PatientPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_F(ScreenTeardown, WaitsForTheRunningDownloadAndDropsWhatReachesNoScreen) {
    TFramePX420& screen = fixture_.make(&port_.master, screenMode::device);
    ui::Button* download = fixture_.control<ui::Button>("btnDataDownload_");
    ASSERT_TRUE(until([&] { return screen.workerGet().connectedGet() && download->isEnabled(); }));
    // Slow answers: the teardown comes while the pages are read.
    port_.instrument.faultSet({.delayMs = 150});
    download->click();
    ASSERT_TRUE(uicoretest::spinUntil([&] { return pagesRead() > 0; }, shelltest::patience));
    // Queued for the screen and not delivered: it would raise a box, which fails the test.
    OvEventDispatcher::eventPost(px420EventCategory, static_cast<std::uint32_t>(px420Event::storageEmpty),
                                 OvVariant());
    EventRecorder after(px420EventCategory, EventRecorder::afterScreen);
    QElapsedTimer teardown;
    teardown.start();
    fixture_.destroy();
    EXPECT_LT(teardown.elapsed(), 15000);
    EXPECT_EQ(pagesRead(), (storedRecords + simulator::px420RecordsPerPage - 1) / simulator::px420RecordsPerPage) << "the download ran to its end";
    EXPECT_TRUE(preferencesWritten());
    ScreenFixture::deliver();
    EXPECT_EQ(countOf(after.ids, px420Event::storageEmpty), 1U);
    EXPECT_EQ(countOf(after.ids, px420Event::dataDownloaded), 1U);
}

TEST_F(ScreenTeardown, AScreenThatNeverConnectedGoesAtOnce) {
    TFramePX420& screen = fixture_.make(nullptr, screenMode::dataFile);
    ScreenFixture::deliver();
    // No worker ever ran, so the teardown has nothing to wait for.
    EXPECT_EQ(screen.workerGet().stateGet(), OvThread::idle);
    fixture_.destroy();
    EXPECT_TRUE(preferencesWritten());
}

// As the main window takes it down when the program closes: the check's fetch of a feed that
// answers only after 20 s ends with the screen.
TEST_F(ScreenTeardown, AFirmwareCheckWaitingForASlowFeedEndsWithTheScreen) {
    const net::test::HttpTestServer feed;
    DmMain->feedBaseUrlSet(OvString::fromUtf8(feed.url("{http}/slow/20000/files")));
    TFramePX420& screen = fixture_.make(nullptr, screenMode::dataFile);
    const net::test::RequestsBegun begun;
    screen.firmwareDialogGet()->checkStart(u"0643-00117", u"1.8", u"en", true);
    ASSERT_TRUE(until([&] { return begun.countGet() > 0; }));
    QElapsedTimer teardown;
    teardown.start();
    fixture_.destroy();
    // Far below the feed's delay, far above what a stop takes on a loaded machine.
    EXPECT_LT(teardown.elapsed(), 5000);
    EXPECT_TRUE(preferencesWritten());
}

} // namespace
