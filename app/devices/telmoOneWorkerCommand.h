#pragma once
// The commands the TelmoOne screen and the worker's data timer queue for the TelmoOne I/O
// worker. Any other id is taken off the queue and ignored.

#include <cstdint>

enum class telmoOneWorkerCommand : std::int32_t {
    // Payload 0.
    liveRead = 0,
    // VAR_BIN_BUFFER: the 2-byte settings word; the settings are read back in any case.
    settingsWrite = 1,
    // Payload 0: reset of the accumulated dose.
    doseReset = 2,
};
