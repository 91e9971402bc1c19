// An offer that comes while an instrument screen's loss box is up (a check ending just then,
// delivered by the main loop's ticker inside the box) is for an instrument that is gone: the
// screen has told its dialog before the box, so the offer comes with "Update" off.

#include "app/devices/px420Events.h"
#include "app/devices/telmoOneEvents.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/TFramePX420.h"
#include "app/shell/TDmResources.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

struct screenKind {
    const char* name;
    const char16_t* category;
    // What the worker posts when it finds the line dead.
    std::uint32_t lostId;
    std::function<QWidget*(OvRpcMasterIntfPtr*)> make;
    std::function<TFrmFirmwareUpdt*(QWidget&)> dialogOf;
};

const screenKind px420Screen{"PX420", px420EventCategory, static_cast<std::uint32_t>(px420Event::disconnected),
                       [](OvRpcMasterIntfPtr* link) { return new TFramePX420(nullptr, link, screenMode::dataFile); },
                       [](QWidget& screen) { return static_cast<TFramePX420&>(screen).firmwareDialogGet(); }};

const screenKind telmoOneScreen{
    "TelmoOne", telmoOneEventCategory, static_cast<std::uint32_t>(telmoOneEvent::disconnected),
    [](OvRpcMasterIntfPtr* link) { return new TFrameTelmoOne(nullptr, link, screenMode::dataFile); },
    [](QWidget& screen) { return static_cast<TFrameTelmoOne&>(screen).firmwareDialogGet(); }};

void PrintTo(const screenKind& kind, std::ostream* os) {
    *os << kind.name;
}

class FirmwareOfferUnderTheLossBox : public ::testing::TestWithParam<screenKind> {
protected:
    FirmwareOfferUnderTheLossBox() {
        devicetest::classesRegister();
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        screen_.reset(GetParam().make(&port_.master));
    }
    ~FirmwareOfferUnderTheLossBox() override {
        screen_.reset();
        shelltest::eventsDrain();
    }

    // The screen's link, as the loss finds it; it outlives the screen.
    devicetest::SimulatedPort port_;
    shelltest::MainWindowFixture main_;
    TDmResources resources_{nullptr};
    std::unique_ptr<QWidget> screen_;
};

TEST_P(FirmwareOfferUnderTheLossBox, ComesWithUpdateOff) {
    const screenKind& kind = GetParam();
    TFrmFirmwareUpdt& dialog = *kind.dialogOf(*screen_);
    bool updateOn = true;
    const fwtest::ScriptedForms forms{[&](ui::Form& form) {
        updateOn = ui::find<ui::Button>(&dialog, QStringLiteral("btnUpdate_"))->isEnabled();
        fwtest::click("btnLater_")(form);
    }};
    // The box delivers the queue while it is up.
    const uitest::ScriptedBoxes boxes{ui::idOk};
    OvEventDispatcher::eventPost(kind.category, kind.lostId, OvVariant());
    // The check's offer, queued behind the loss.
    OvEventDispatcher::eventPost(TFrmFirmwareUpdt::eventCategory, 0, OvVariant::nullGet());
    shelltest::eventsDrain();
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("The device has been disconnected"));
    EXPECT_FALSE(updateOn) << "the offer under the loss box had Update on";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirmwareOfferUnderTheLossBox, ::testing::Values(px420Screen, telmoOneScreen),
                         uitest::caseName<screenKind>);

} // namespace
