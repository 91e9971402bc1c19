#pragma once
// The search for the instrument's bootloader after the user has confirmed an update: the
// client for the family, made on the connected instrument's channel, that answers the
// handshake. A bootloader needs a moment after the instrument switched to it, and a try may
// find the channel replaced, so each try takes a fresh channel and a fresh client.
//
//   bootloaderSearchResult found = bootloaderSearch(u"PX420", {.channel = rpcChannelGet});
//   if (found.end == bootloaderSearchEnd::found) { /* hand found.client to the updater */ }

#include "app/update/bootloader.h"
#include "app/update/bootloaderCreate.h"

#include <functional>
#include <memory>

enum class bootloaderSearchEnd {
    // A client answered: it is in the result.
    found,
    // No instrument is connected (no channel to make a client on, or the channel's device
    // still gone at the last try): nothing may be flashed.
    noInstrument,
    // No client has the family's name (the dialog's error 5): told at once, never retried.
    noClient,
    // Four tries without a handshake (the dialog's error 7).
    noHandshake,
};

struct bootloaderSearchResult {
    bootloaderSearchEnd end = bootloaderSearchEnd::noInstrument;
    std::unique_ptr<bootloader> client;
};

struct bootloaderSearchSetup {
    // The connected instrument's channel, read anew for every try; none when no instrument.
    std::function<OvReflectedClassIntfPtr()> channel;
    // Makes the family's client on a channel, or none for a name it does not know.
    std::function<std::unique_ptr<bootloader>(const OvString&, const OvReflectedClassIntfPtr&)>
        clientCreate = bootloaderCreate;
    // Waits before each handshake, giving the bootloader its moment; a real sleep by default.
    std::function<void(ovU32 ms)> pause;
};

// Up to four tries of a channel, a client, a 250 ms pause and its handshake; a device gone
// in one try is looked for again in the next. Failures of the channel pass on as exceptions,
// with every client made so far released.
bootloaderSearchResult bootloaderSearch(const OvString& deviceName,
                                        const bootloaderSearchSetup& setup);
