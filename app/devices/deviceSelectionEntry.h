#pragma once
// One line of the device selection list: an instrument, or its bootloader, found on a port.

#include "app/devices/deviceFamily.h"
#include "framework/core/OvString.h"

#include <cstdint>

struct deviceSelectionEntry {
    // The screen's start modes that the selection offers.
    static constexpr std::uint32_t deviceMode = 1;
    static constexpr std::uint32_t bootloaderMode = 2;

    // As the port list names it for opening.
    OvString portName;
    OvString listText;
    deviceFamily family = deviceFamily::none;
    std::uint32_t startMode = deviceMode;
};
