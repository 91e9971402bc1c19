#pragma once
// Recognises a PX420 radon monitor on a port whose display text names "PX420", in normal
// operation or waiting in its bootloader, whose handshake alone confirms it.

#include "app/devices/deviceSelectorModule.h"

class px420SelectorModule : public deviceSelectorModule {
public:
    px420SelectorModule();

    // Always true, without touching the port.
    bool bootloaderCheck() override;

protected:
    std::unique_ptr<bootloader> bootloaderCreate() const override;

private:
    static const familyTraits& traits();
};
