#include "app/update/bootloaderSearch.h"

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
        // Unplugged: the port is gone, and no later try would find it. A port that is there
        // but silent is tried again.
        if (channel->call(u"isDeviceLost").asBool()) {
            return {bootloaderSearchEnd::noInstrument, nullptr};
        }
    }
    return {bootloaderSearchEnd::noHandshake, nullptr};
}
