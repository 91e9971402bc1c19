#pragma once
// The events through which the TelmoOne I/O worker reports to its screen, all of the category
// "telmoOneEvt". Posting never waits: the event dispatcher delivers them on the main thread.
// Ids 5 to 8 belong to the screen.

#include "framework/reflection/OvVariant.h"

#include <cstdint>

inline constexpr const char16_t* telmoOneEventCategory = u"telmoOneEvt";

enum class telmoOneEvent : std::uint32_t {
    // An identification failed, or another instrument answered; no payload.
    disconnected = 0,
    // VAR_BOOL: the instrument is the one whose serial number the screen held before.
    connected = 1,
    // A collection of VAR_INT64 (the time the identification began), VAR_BIN_BUFFER (the
    // 12-byte live record) and VAR_UINT64 (the worker's readings epoch it was asked in).
    liveData = 2,
    // VAR_BIN_BUFFER: the 2-byte settings word.
    settingsRead = 3,
    doseResetDone = 4,
};

// With the empty payload.
void telmoOneEventPost(telmoOneEvent id);
void telmoOneEventDataPost(telmoOneEvent id, const OvVariant& payload);
