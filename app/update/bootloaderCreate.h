#pragma once
// The bootloader client for a family, on the connected instrument's channel, and what that
// client would make of an image before it is given one.

#include "app/update/bootloader.h"

#include <cstdint>
#include <memory>

// A client whose deviceName is the given name (exact case; the PX420's, then the TelmoOne's),
// made on the channel and so reopened at its bootloader's rate; none for another name, and
// the channel is then left as it was.
std::unique_ptr<bootloader> bootloaderCreate(const OvString& deviceName,
                                             const OvReflectedClassIntfPtr& channel);

// Whether the family's client would find nothing to flash in the image, deciphered as its
// flash deciphers it (the outcome flashOutcome::imageEmpty); false for a name without a
// client, which the search finds out on its own.
bool bootloaderImageEmpty(const OvString& deviceName, const OvString& image, const OvString& version,
                          std::uint32_t imageType);
