#pragma once
// The bootloader client for a family, on the connected instrument's channel.

#include "app/update/bootloader.h"

#include <memory>

// A client whose deviceName is the given name (exact case; the PX420's, then the TelmoOne's),
// made on the channel and so reopened at its bootloader's rate; none for another name, and
// the channel is then left as it was.
std::unique_ptr<bootloader> bootloaderCreate(const OvString& deviceName,
                                             const OvReflectedClassIntfPtr& channel);
