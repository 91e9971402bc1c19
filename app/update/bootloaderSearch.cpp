#include "app/update/bootloaderSearch.h"

#include "framework/reflection/OvVariant.h"

#include <chrono>
#include <thread>

namespace {

constexpr int tries = 4;
constexpr ovU32 settleMs = 250;

void settle(const bootloaderSearchSetup& setup) {
    if (setup.pause) {
        setup.pause(settleMs);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    }
}

} // namespace

bootloaderSearchResult bootloaderSearch(const OvString& deviceName,
                                        const bootloaderSearchSetup& setup) {
    bool portGone = false;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const OvReflectedClassIntfPtr channel = setup.channel ? setup.channel() : nullptr;
        if (channel.isNull()) {
            return {bootloaderSearchEnd::noInstrument, nullptr};
        }
        std::unique_ptr<bootloader> client = setup.clientCreate(deviceName, channel);
        if (!client) {
            return {bootloaderSearchEnd::noClient, nullptr};
        }
        settle(setup);
        if (client->handshake()) {
            return {bootloaderSearchEnd::found, std::move(client)};
        }
        // A port gone may be back at the next try: a native USB serial device is enumerated
        // again when the instrument restarts into its bootloader.
        portGone = channel->call(u"isDeviceLost").asBool();
    }
    // Still gone at the last try: unplugged.
    return {portGone ? bootloaderSearchEnd::noInstrument : bootloaderSearchEnd::noHandshake,
            nullptr};
}
