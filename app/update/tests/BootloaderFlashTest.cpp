// The bootloader clients made for flashing on the instrument's own channel, against the
// simulated bootloaders through the real serial channel: the channel adopted at the
// bootloader's rate and left open, the choice of client by name, every known step of flashing
// with its outcome, and the step after flashing.

#include "app/update/bootloaderCreate.h"
#include "app/update/bootloaderPx420.h"
#include "app/update/bootloaderTelmoOne.h"
#include "app/update/firmwareImage.h"
#include "app/update/firmwareKeys.h"
#include "app/update/flashOutcome.h"
#include "app/update/tests/FirmwareTestImages.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvVariant.h"
#include "tools/simulator/Simulator.h"
#include "tools/simulator/families/Px420Family.h"
#include "tools/simulator/families/TelmoOneFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const OvString offeredVersion = u"2.4";

// The simulated bootloader of one family, as far as the tests change it.
class simulatedFamily {
public:
    virtual ~simulatedFamily() = default;
    virtual void typeIdSet(std::uint32_t typeId) = 0;
    // A bootloader kind or version that the client does not flash.
    virtual void refusedBootloaderSet() = 0;
};

class simulatedPx420 : public simulatedFamily {
public:
    explicit simulatedPx420(simulator::Simulator& instrument) : family_(instrument) {}
    void typeIdSet(std::uint32_t typeId) override {
        information_.typeId = typeId;
        blockSet();
    }
    void refusedBootloaderSet() override {
        information_.kind = 3;
        blockSet();
    }

private:
    void blockSet() {
        family_.stateChange([this](simulator::Px420State& state) {
            state.informationBlock = simulator::px420InformationEncode(information_);
        });
    }
    simulator::Px420Family family_;
    simulator::Px420BootloaderInformation information_;
};

class simulatedTelmoOne : public simulatedFamily {
public:
    explicit simulatedTelmoOne(simulator::Simulator& instrument) : family_(instrument) {}
    void typeIdSet(std::uint32_t typeId) override {
        family_.stateChange(
            [typeId](simulator::TelmoOneState& state) { state.bootloader.typeId = typeId; });
    }
    void refusedBootloaderSet() override {
        family_.stateChange([](simulator::TelmoOneState& state) { state.bootloader.version = 2; });
    }

private:
    simulator::TelmoOneFamily family_;
};

struct familyCase {
    const char* label;
    const char16_t* deviceName;
    ovU32 bootloaderRate;
    std::uint32_t otherTypeId;
    // The image type the family's images use.
    std::uint32_t imageType;
    std::function<OvString()> modelWord;
    std::function<std::unique_ptr<simulatedFamily>(simulator::Simulator&)> install;
};

const familyCase px420Case{
    "Px420",
    u"PX420",
    9600,
    42001,
    2,
    [] { return firmwareKeys::get().modelWordPx420; },
    [](simulator::Simulator& instrument) { return std::make_unique<simulatedPx420>(instrument); }};
const familyCase telmoOneCase{"TelmoOne",
                              u"TELMO ONE",
                              115200,
                              42003,
                              1,
                              [] { return firmwareKeys::get().modelWordTelmoOne; },
                              [](simulator::Simulator& instrument) {
                                  return std::make_unique<simulatedTelmoOne>(instrument);
                              }};

simulator::SimulatorOptions rateChecked() {
    simulator::SimulatorOptions options;
    options.lineRateChecked = true;
    return options;
}

// The instrument's channel as the RPC master holds it: open at the firmware's 9600 baud.
class InstrumentChannelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ovCoreClassesRegister();
        ovCommClassesRegister();
    }
    InstrumentChannelTest() {
        channel->propertySet(u"port", OvVariant(OvString::fromUtf8(instrument.slavePath())));
        channel->call(u"rateSet", OvVariant(ovU32{9600}));
        channel->call(u"open");
    }
    ovU32 channelRate() const { return channel->call(u"rateGet").asULong(); }
    bool channelOpen() const { return channel->call(u"isOpen").asBool(); }
    void bootloaderMode() { instrument.modeSet(simulator::SimulatorMode::bootloader); }

    simulator::Simulator instrument{rateChecked()};
    OvReflectedClassIntfPtr channel = OvChannelIoFactory::channelCreate(u"OvChannelIoUart");
};

class FamilyClientTest : public InstrumentChannelTest,
                         public ::testing::WithParamInterface<familyCase> {
protected:
    std::unique_ptr<bootloader> clientMade() {
        std::unique_ptr<bootloader> client = bootloaderCreate(GetParam().deviceName, channel);
        client->version = offeredVersion;
        client->imageType = GetParam().imageType;
        client->progressBarSet(&progress);
        return client;
    }
    OvString imageFor(const OvString& version) const {
        return testImageFor(GetParam().modelWord(), version, GetParam().imageType);
    }

    std::unique_ptr<simulatedFamily> family = GetParam().install(instrument);
    firmwareProgress progress;
};

TEST_P(FamilyClientTest, AdoptsTheChannelAtItsBootloadersRateAndLeavesItOpen) {
    bootloaderMode();
    {
        const std::unique_ptr<bootloader> client = bootloaderCreate(GetParam().deviceName, channel);
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->deviceName(), OvString(GetParam().deviceName));
        EXPECT_EQ(client->baudRate(), GetParam().bootloaderRate);
        EXPECT_EQ(channelRate(), GetParam().bootloaderRate);
        EXPECT_TRUE(client->handshake());
    }
    EXPECT_TRUE(channelOpen()) << "deleting the client closed the instrument's channel";
    EXPECT_EQ(channelRate(), GetParam().bootloaderRate);
}

TEST_P(FamilyClientTest, OpensAClosedChannelAtItsBootloadersRate) {
    channel->call(u"close");
    bootloaderMode();
    const std::unique_ptr<bootloader> client = bootloaderCreate(GetParam().deviceName, channel);
    EXPECT_TRUE(channelOpen());
    EXPECT_EQ(channelRate(), GetParam().bootloaderRate);
    EXPECT_TRUE(client->handshake());
}

TEST_P(FamilyClientTest, FlashingDoesEveryKnownStepAndThenSaysItIsNotProvided) {
    bootloaderMode();
    progress.value = 40;
    progress.minimum = 5;
    const std::unique_ptr<bootloader> client = clientMade();
    EXPECT_EQ(client->flash(imageFor(offeredVersion)), flashOutcome::notProvided);
    EXPECT_EQ(progress.value, 0);
    EXPECT_EQ(progress.minimum, 0);
}

struct flashCase {
    const char* label;
    std::function<void(simulator::Simulator&, simulatedFamily&, std::uint32_t otherTypeId)> prepare;
    // The downloaded image, made from the family's good one.
    std::function<OvString(const OvString& goodImage)> image;
    std::int32_t outcome;
};

class FlashOutcomeTest : public InstrumentChannelTest,
                         public ::testing::WithParamInterface<std::tuple<familyCase, flashCase>> {};

TEST_P(FlashOutcomeTest, EndsAtTheFirstStepThatFails) {
    const familyCase& family = std::get<0>(GetParam());
    const flashCase& c = std::get<1>(GetParam());
    const std::unique_ptr<simulatedFamily> simulated = family.install(instrument);
    bootloaderMode();
    c.prepare(instrument, *simulated, family.otherTypeId);
    const OvString image =
        c.image(testImageFor(family.modelWord(), offeredVersion, family.imageType));
    const std::unique_ptr<bootloader> client = bootloaderCreate(family.deviceName, channel);
    client->version = offeredVersion;
    client->imageType = family.imageType;
    EXPECT_EQ(client->flash(image), c.outcome);
}

void nothing(simulator::Simulator&, simulatedFamily&, std::uint32_t) {}
OvString good(const OvString& image) {
    return image;
}
OvString none(const OvString&) {
    return OvString();
}
// The first block spoiled: the image no longer deciphers under any key.
OvString damaged(const OvString& image) {
    return OvString(u"0123456789ABCDEF") + image.substr(16);
}
void silence(simulator::Simulator& instrument, simulatedFamily&, std::uint32_t) {
    instrument.faultSet({.silentRequests = simulator::AnswerFaults::unlimited});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FlashOutcomeTest,
    ::testing::Combine(
        ::testing::Values(px420Case, telmoOneCase),
        ::testing::Values(
            flashCase{"EmptyImage", nothing, none, flashOutcome::imageEmpty},
            flashCase{"DamagedImage", nothing, damaged, flashOutcome::imageEmpty},
            // The image is looked at before the line: a silent bootloader is never asked.
            flashCase{"DamagedImageOnASilentLine", silence, damaged, flashOutcome::imageEmpty},
            flashCase{"SilentBootloader", silence, good, flashOutcome::noHandshake},
            flashCase{"AnotherFamilysTypeId",
                      [](simulator::Simulator&, simulatedFamily& f, std::uint32_t other) {
                          f.typeIdSet(other);
                      },
                      good, flashOutcome::otherFamily},
            flashCase{"BootloaderNotFlashed",
                      [](simulator::Simulator&, simulatedFamily& f, std::uint32_t) {
                          f.refusedBootloaderSet();
                      },
                      good, flashOutcome::bootloaderRefused},
            flashCase{"EverythingKnownPasses", nothing, good, flashOutcome::notProvided})),
    [](const ::testing::TestParamInfo<std::tuple<familyCase, flashCase>>& info) {
        return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
    });

INSTANTIATE_TEST_SUITE_P(Families, FamilyClientTest, ::testing::Values(px420Case, telmoOneCase),
                         [](const ::testing::TestParamInfo<familyCase>& info) {
                             return info.param.label;
                         });

TEST_F(InstrumentChannelTest, NamesAreMatchedExactlyAndAnUnknownOneLeavesTheChannelAlone) {
    for (const char16_t* name : {u"px420", u"TelmoOne", u"TELMO  ONE", u""}) {
        EXPECT_EQ(bootloaderCreate(name, channel), nullptr) << ovTestText(name);
    }
    EXPECT_TRUE(channelOpen());
    EXPECT_EQ(channelRate(), 9600u);
}

TEST_F(InstrumentChannelTest, Px420KindsOneAndTwoAreFlashedAndTypeOneImagesAreNot) {
    simulator::Px420Family px420(instrument);
    bootloaderMode();
    bootloaderPx420 client(channel);
    client.version = offeredVersion;
    const OvString model = firmwareKeys::get().modelWordPx420;
    px420.stateChange([](simulator::Px420State& state) {
        state.informationBlock = simulator::px420InformationEncode({.kind = 2});
    });
    client.imageType = 2;
    EXPECT_EQ(client.flash(testImageFor(model, offeredVersion, 2)), flashOutcome::notProvided);
    client.imageType = 1;
    EXPECT_EQ(client.flash(testImageFor(model, offeredVersion, 1)), flashOutcome::imageEmpty);
}

struct imageGetCase {
    const char* label;
    const char16_t* version;
    std::uint32_t type;
    bool px420Deciphers;
    bool telmoOneDeciphers;
};

class ImageGetTest : public ::testing::TestWithParam<imageGetCase> {};

TEST_P(ImageGetTest, DeciphersOnlyWhatItsFamilyTakes) {
    const imageGetCase& c = GetParam();
    const auto imageFor = [&c](const OvString& model) {
        const OvString version =
            OvString(c.version).empty() ? OvString(u"1.0") : OvString(c.version);
        return testImageFor(model, version, c.type);
    };
    const firmwareKeys::Keys keys = firmwareKeys::get();
    // imageGet uses no line: clients on a port that does not exist will do.
    ovCoreClassesRegister();
    ovCommClassesRegister();
    const bootloaderPx420 px420(OvString(u"/dev/telmolab-no-such-port"));
    const bootloaderTelmoOne telmoOne(OvString(u"/dev/telmolab-no-such-port"));
    EXPECT_EQ(px420.imageGet(imageFor(keys.modelWordPx420), c.version, c.type),
              c.px420Deciphers ? testFirmware : OvString());
    EXPECT_EQ(telmoOne.imageGet(imageFor(keys.modelWordTelmoOne), c.version, c.type),
              c.telmoOneDeciphers ? testFirmware : OvString());
    EXPECT_EQ(px420.imageGet(OvString(), c.version, c.type), OvString());
    EXPECT_EQ(telmoOne.imageGet(OvString(), c.version, c.type), OvString());
}

INSTANTIATE_TEST_SUITE_P(Types, ImageGetTest,
                         ::testing::Values(imageGetCase{"Type1", u"1.0", 1, false, true},
                                           imageGetCase{"Type2", u"1.0", 2, true, true},
                                           imageGetCase{"Type3", u"1.0", 3, false, false},
                                           imageGetCase{"NoVersion", u"", 2, false, false}),
                         [](const ::testing::TestParamInfo<imageGetCase>& info) {
                             return info.param.label;
                         });

TEST_F(InstrumentChannelTest, AfterFlashingThePx420WaitsThreeSeconds) {
    simulator::Px420Family px420(instrument);
    bootloaderPx420 client(channel);
    std::vector<ovU32> pauses;
    client.pauseSet([&pauses](ovU32 ms) { pauses.push_back(ms); });
    client.finish();
    EXPECT_EQ(pauses, std::vector<ovU32>{3000});
    EXPECT_TRUE(channelOpen());
    EXPECT_EQ(channelRate(), 9600u);
}

TEST_F(InstrumentChannelTest,
       AfterFlashingTheTelmoOneWaitsASecondAndTakesTheLineBackToItsFirmware) {
    simulator::TelmoOneFamily telmoOne(instrument);
    bootloaderTelmoOne client(channel);
    ASSERT_EQ(channelRate(), 115200u);
    std::vector<ovU32> pauses;
    client.pauseSet([this, &pauses](ovU32 ms) {
        pauses.push_back(ms);
        EXPECT_EQ(channelRate(), 115200u) << "the line changed before the wait";
    });
    client.finish();
    EXPECT_EQ(pauses, std::vector<ovU32>{1000});
    EXPECT_TRUE(channelOpen());
    EXPECT_EQ(channelRate(), 9600u);
}

} // namespace
