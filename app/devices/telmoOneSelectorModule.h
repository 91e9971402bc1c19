#pragma once
// Recognises a TelmoOne pocket dosimeter on a port whose display text names "TELMO ONE", in
// normal operation or waiting in its bootloader. The bootloader found is confirmed by a
// second handshake and a ping.

#include "app/devices/deviceSelectorModule.h"

class telmoOneSelectorModule : public deviceSelectorModule {
public:
    telmoOneSelectorModule();

    // Handshake and ping of a new client; a confirmed bootloader gets 500 ms to settle.
    bool bootloaderCheck() override;

protected:
    std::unique_ptr<bootloader> bootloaderCreate() const override;

private:
    static const familyTraits& traits();
};
