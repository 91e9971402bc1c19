// The device selection dialog on its own: the finder's events applied to its list, the
// Select button following the selection, its two ways out, the bounded wait for the first
// search, its size kept, and its texts in the interface language.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/TFrmDeviceSelect.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "framework/comm/OvExtraSerialPorts.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <future>

namespace {

deviceSearchOptions listing(deviceFinder::portLister lister) {
    deviceSearchOptions how;
    how.lister = std::move(lister);
    return how;
}

class DeviceSelectDialog : public ::testing::Test {
protected:
    DeviceSelectDialog() {
        devicetest::classesRegister();
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        // No port on this machine is asked anything.
        dialog_ = std::make_unique<TFrmDeviceSelect>(
            nullptr, listing([](OvUartInfoList& ports) { ports.clear(); }));
    }

    ui::ListBox& list() { return *ui::find<ui::ListBox>(dialog_.get(), QStringLiteral("lstAvalibleDevices_")); }
    ui::Button& button(const char* name) { return *ui::find<ui::Button>(dialog_.get(), QString::fromLatin1(name)); }

    void finderEvent(deviceFinder::eventId id, const OvVariant& payload) {
        OvEventDispatcher::eventPost(deviceFinder::eventCategory, id, payload);
        shelltest::eventsDrain();
    }

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::StartupHeld startupHeld_;
    shelltest::TemporaryUserFolder folder_;
    TDmMain module_{nullptr};
    std::unique_ptr<TFrmDeviceSelect> dialog_;
};

TEST_F(DeviceSelectDialog, TheFindersEventsBuildTheListAndMoveTheSelection) {
    ASSERT_EQ(dialog_->searchDoneWait(), 0);
    dialog_->finderStop();
    finderEvent(deviceFinder::addEvent, OvVariant(u"PX420 one"));
    finderEvent(deviceFinder::addEvent, OvVariant(u"PX420 two"));
    finderEvent(deviceFinder::selectEvent, OvVariant(1));
    EXPECT_EQ(list().itemsGet(), QStringList({"PX420 one", "PX420 two"}));
    EXPECT_EQ(list().itemIndexGet(), 1);
    EXPECT_EQ(dialog_->selectionGet(), 1);

    finderEvent(deviceFinder::removeEvent, OvVariant(5));
    EXPECT_EQ(list().countGet(), 2) << "an index that is no item removes nothing";
    finderEvent(deviceFinder::removeEvent, OvVariant(0));
    finderEvent(deviceFinder::selectEvent, OvVariant(-1));
    EXPECT_EQ(list().itemsGet(), QStringList({"PX420 two"}));
    EXPECT_EQ(dialog_->selectionGet(), -1);
}

TEST_F(DeviceSelectDialog, SelectIsEnabledOnlyWithASelection) {
    dialog_->finderStop();
    dialog_->show();
    for (const int selection : {-1, 0, -1}) {
        finderEvent(deviceFinder::selectEvent, OvVariant(selection));
        ui::ActionList::updateAll();
        EXPECT_EQ(button("btnOK_").isEnabled(), selection >= 0) << selection;
    }
}

TEST_F(DeviceSelectDialog, AUserPickIsTheSelectionTheFinderReads) {
    dialog_->finderStop();
    finderEvent(deviceFinder::addEvent, OvVariant(u"one"));
    finderEvent(deviceFinder::addEvent, OvVariant(u"two"));
    dialog_->show();
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(1)).center());
    EXPECT_EQ(dialog_->selectionGet(), 1);
}

TEST_F(DeviceSelectDialog, WithoutASelectionThereIsNothingToOpen) {
    dialog_->finderStop();
    EXPECT_TRUE(dialog_->selectedOpen().isNull());
    EXPECT_EQ(dialog_->selectedFamilyGet(), deviceFamily::none);
    EXPECT_EQ(dialog_->selectedModeGet(), screenMode::none);
}

struct ExitCase {
    const char* name;
    const char* button;
    int result;
    bool offline;
};

class DeviceSelectExit : public DeviceSelectDialog, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(DeviceSelectExit, EndsTheDialogWithItsResult) {
    const ExitCase& c = GetParam();
    QTimer::singleShot(0, dialog_.get(), [&] {
        if (c.button != nullptr) {
            button(c.button).click();
        } else {
            dialog_->close();
        }
    });
    EXPECT_EQ(dialog_->showModal(), c.result);
    EXPECT_EQ(dialog_->offlineRequestedGet(), c.offline);
}

INSTANTIATE_TEST_SUITE_P(Ways, DeviceSelectExit,
                         ::testing::Values(ExitCase{"LoadData", "btnOffline_", TFrmDeviceSelect::offlineResult, true},
                                           ExitCase{"WindowClosed", nullptr, ui::mrCancel, false}),
                         uitest::caseName<ExitCase>);

TEST_F(DeviceSelectDialog, TheWaitForTheFirstSearchIsBounded) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    dialog_ = std::make_unique<TFrmDeviceSelect>(nullptr, listing([released](OvUartInfoList& ports) {
                                                              released.wait();
                                                              ports.clear();
                                                          }));
    {
        const shelltest::SteppingClock clock(TFrmDeviceSelect::searchWaitLimitMs / 2);
        EXPECT_EQ(dialog_->searchDoneWait(), 0);
    }
    release.set_value();
}

// Mended: stopping the search waited for the probe under way, a silent port's whole answer wait,
// so that the press's search held the window that long past its own limit.
TEST_F(DeviceSelectDialog, StoppingCutsTheProbeUnderWayShort) {
    constexpr ovU32 answerWaitMs = 60000;
    devicetest::SimulatedPort port;
    port.silence();
    setenv("TELMOLAB_EXTRA_PORTS", (port.instrument.slavePath() + "=PX420").c_str(), 1);
    deviceSearchOptions how;
    how.answerWaitMs = answerWaitMs;
    dialog_ = std::make_unique<TFrmDeviceSelect>(nullptr, how);
    ASSERT_TRUE(uicoretest::spinUntil([&] { return !port.instrument.requestsGet().empty(); }, shelltest::patience));
    const uicoretest::Clock::time_point stopped = uicoretest::Clock::now();
    dialog_->finderStop();
    EXPECT_LT(uicoretest::msBetween(stopped, uicoretest::Clock::now()), answerWaitMs / 2)
        << "the stop waited for the silent port's answer";
    unsetenv("TELMOLAB_EXTRA_PORTS");
}

// Whether the main loop ran the turn's work while the call was under way; the work runs
// once either way.
bool loopTurnedDuring(const std::function<void()>& call, const std::function<void()>& turn = [] {}) {
    bool underWay = true;
    bool turned = false;
    QTimer::singleShot(0, [&] {
        turned = underWay;
        turn();
    });
    call();
    underWay = false;
    shelltest::deliveredUntil([] { return true; });
    return turned;
}

TEST_F(DeviceSelectDialog, TheWindowGoesOnWhileTheSearchEndsItsProbe) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto listed = std::make_shared<std::atomic<bool>>(false);
    dialog_ = std::make_unique<TFrmDeviceSelect>(nullptr, listing([released, listed](OvUartInfoList& ports) {
                                                              *listed = true;
                                                              released.wait_for(shelltest::patience);
                                                              ports.clear();
                                                          }));
    ASSERT_TRUE(shelltest::deliveredUntil([&] { return listed->load(); }));
    EXPECT_TRUE(loopTurnedDuring([&] { dialog_->finderStop(); }, [&] { release.set_value(); }));
}

TEST_F(DeviceSelectDialog, TheWindowGoesOnWhileTheChosenPortSettles) {
    shelltest::PluggedInstruments plugged;
    plugged.plugIn(shelltest::family::px420);
    deviceSearchOptions how = shelltest::patientSearch();
    how.lister = [pairs = OvString::fromUtf8(plugged.portPairsGet())](OvUartInfoList& ports) {
        ports.clear();
        ovExtraSerialPortsList(pairs, ports);
    };
    dialog_ = std::make_unique<TFrmDeviceSelect>(nullptr, how);
    ASSERT_TRUE(shelltest::deliveredUntil([&] { return !dialog_->selectedPortGet().empty(); }));
    OvRpcMasterIntfPtr opened;
    EXPECT_TRUE(loopTurnedDuring([&] { opened = dialog_->selectedOpen(); }));
    EXPECT_FALSE(opened.isNull());
}

TEST_F(DeviceSelectDialog, ResizingBelowTheDesignedSizeSnapsBackInThatDirectionOnly) {
    dialog_->show();
    const QSize designed = dialog_->size();
    dialog_->resize(designed.width() - 50, designed.height() + 40);
    EXPECT_EQ(dialog_->size(), QSize(designed.width(), designed.height() + 40));
    dialog_->resize(designed.width() + 30, designed.height() - 20);
    EXPECT_EQ(dialog_->size(), QSize(designed.width() + 30, designed.height()));
}

TEST_F(DeviceSelectDialog, ALongCaptionWidensTheDialogSoTheSerialShows) {
    dialog_->finderStop();
    dialog_->show();
    const int designed = dialog_->width();
    finderEvent(deviceFinder::addEvent, OvVariant(u"PX420"));
    EXPECT_EQ(dialog_->width(), designed);
    const QString caption = QStringLiteral("PX420           S/N:  010203-0643-001234 and a long tail of text");
    finderEvent(deviceFinder::addEvent, OvVariant(ui::ov(caption)));
    uitest::settle();
    EXPECT_GT(dialog_->width(), designed);
    const QFontMetrics metrics(list().itemFontGet());
    EXPECT_GE(list().viewport()->width(), metrics.horizontalAdvance(caption));
}

TEST_F(DeviceSelectDialog, ALanguageChangeRewritesItsTexts) {
    module_.i18nManager->localeSet(u"ru_RU");
    EXPECT_EQ(dialog_->captionGet(), QStringLiteral("Пожалуйста, подключите прибор"));
    EXPECT_EQ(button("btnOK_").text(), QStringLiteral("Выбрать"));
    EXPECT_EQ(button("btnOffline_").text(), QStringLiteral("Загрузить данные"));
    module_.i18nManager->localeSet(u"en_GB");
    EXPECT_EQ(dialog_->captionGet(), QStringLiteral("Please connect the device"));
}

} // namespace
