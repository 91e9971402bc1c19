#pragma once
// The commands the PX420 screen and timers queue for the PX420 I/O worker, with their
// payloads. Any other id is taken off the queue and dropped.

#include <cstdint>

enum class px420WorkerCommand : std::int32_t {
    // Live block, status and clock.
    poll = 0,
    // VAR_BIN_BUFFER: the 16-byte settings record; then settings and live block are read back.
    settingsWrite = 1,
    none = 2,
    // 1 to 4 (2 starts, 1 stops a series); then the measurement state is read back.
    measurementControl = 3,
    // The PC's local time; then the clock is read back.
    clockSet = 4,
    clockRead = 5,
    dataDownload = 6,
    storageErase = 7,
    bootloaderEnter = 8,
};
