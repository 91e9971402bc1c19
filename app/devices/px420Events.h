#pragma once
// The events through which the PX420 I/O worker reports to its screen, all of the category
// "px420EvtCat". Posting never waits: the event dispatcher delivers them on the main thread.
// Ids 3, 13 to 15 and 17 belong to the screen and the firmware dialog.

#include "framework/reflection/OvVariant.h"

#include <cstdint>

inline constexpr const char16_t* px420EventCategory = u"px420EvtCat";

enum class px420Event : std::uint32_t {
    // The connection was lost; no payload.
    disconnected = 0,
    // VAR_BOOL: the instrument is the one whose serial number the screen held before.
    connected = 1,
    // VAR_BOOL: charging.
    battery = 2,
    // The screen's own: a collection of the serial-number text and the firmware-version text.
    serialShown = 3,
    // VAR_BIN_BUFFER: the 16 settings bytes.
    settingsRead = 4,
    settingsReadFailed = 5,
    // VAR_INT: the state word; VAR_UINT 0 after three failed reads.
    measurementState = 6,
    // VAR_BIN_BUFFER: the 48-byte live block.
    liveData = 7,
    // VAR_INT64: the instrument time as ovDT.
    deviceTime = 8,
    // VAR_BIN_BUFFER: the stored records, all pages in index order.
    dataDownloaded = 9,
    storageErased = 10,
    downloadFailed = 11,
    storageEmpty = 12,
    // The screen's own, in bootloader mode; no payload.
    bootloaderMode = 13,
    // The firmware dialog's, before and after it flashes the instrument.
    pause = 14,
    resume = 15,
    // VAR_INT: the px420WorkerCommand id of a settings write, clock write or erase that the
    // instrument did not carry out.
    commandFailed = 16,
    // The screen's own, VAR_UINT: the reports before it are of a connection ended by a data
    // file opened over it.
    reportsFence = 17,
};

// With the empty payload.
void px420EventPost(px420Event id);
void px420EventDataPost(px420Event id, const OvVariant& payload);
