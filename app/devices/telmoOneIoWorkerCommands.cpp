// The TelmoOne worker's commands and the reads they share.

#include "app/devices/deviceAttempts.h"
#include "app/devices/deviceLink.h"
#include "app/devices/telmoOneDeviceSettings.h"
#include "app/devices/telmoOneEvents.h"
#include "app/devices/telmoOneIoWorker.h"
#include "app/devices/telmoOneLiveData.h"
#include "app/devices/telmoOneWorkerCommand.h"
#include "framework/core/OvException.h"
#include "framework/datetime/OvDateTime.h"

#include <atomic>

namespace {

namespace rpc {
constexpr ovU16 liveRecord = 2048;
constexpr ovU16 settingsRead = 2049;
constexpr ovU16 settingsWrite = 2050;
constexpr ovU16 doseReset = 2051;
} // namespace rpc

constexpr std::uint32_t accessAttempts = 3;
// Lets the instrument breathe between two commands.
constexpr std::uint32_t commandPauseMs = 50;

} // namespace

void telmoOneIoWorker::commandsRun() {
    if (!connectedGet()) {
        return;
    }
    std::int32_t id = 0;
    OvVariant payload;
    while (queue_.pop(id, payload)) {
        OvThread::sleep(commandPauseMs);
        try {
            commandRun(id, payload);
        } catch (const OvException&) {
            // A payload of the wrong kind costs its command only; the exception has logged
            // itself.
        }
        if (!connectedGet()) {
            return;
        }
    }
}

void telmoOneIoWorker::commandRun(std::int32_t id, const OvVariant& payload) {
    switch (static_cast<telmoOneWorkerCommand>(id)) {
    case telmoOneWorkerCommand::liveRead:
        if (connectedGet()) {
            liveRead(identifyTime_);
            lastReadTime_ = OvDateTime().valueGet();
        }
        break;
    case telmoOneWorkerCommand::settingsWrite:
        settingsWrite(payload);
        break;
    case telmoOneWorkerCommand::doseReset:
        doseReset();
        break;
    default:
        break;
    }
}

bool telmoOneIoWorker::settingsRead() {
    if (!connectedGet()) {
        return false;
    }
    OvBinBuffer word;
    const bool read = attemptUpTo(accessAttempts, [&] {
        return linkSucceeded(deviceLink::bytesRead(holder(), rpc::settingsRead, word)) &&
               telmoOneDeviceSettings::isWordValid(word);
    });
    if (read) {
        telmoOneEventDataPost(telmoOneEvent::settingsRead, OvVariant(word));
    }
    return read;
}

void telmoOneIoWorker::readingsEpochEnd() {
    static std::atomic<std::uint64_t> epochsEnded{0};
    readingsEpoch_ = ++epochsEnded;
}

void telmoOneIoWorker::liveReadEnabledSet(bool enabled) {
    liveReadEnabled_ = enabled;
    if (!enabled) {
        readingsEpochEnd();
    }
}

bool telmoOneIoWorker::liveRead(ovDT time) {
    // Read before the switch: a read that finds it still on as it is turned off carries the
    // epoch the switch ends.
    const std::uint64_t epoch = readingsEpoch_;
    if (!connectedGet() || !liveReadEnabled_) {
        return false;
    }
    OvBinBuffer record;
    const bool read = attemptUpTo(accessAttempts, [&] {
        return linkSucceeded(deviceLink::bytesRead(holder(), rpc::liveRecord, record)) &&
               telmoOneLiveData::isRecordValid(record);
    });
    if (read) {
        const OvVariant::Collection items{OvVariant(static_cast<long long>(time)), OvVariant(record),
                                          OvVariant(static_cast<unsigned long long>(epoch))};
        telmoOneEventDataPost(telmoOneEvent::liveData, OvVariant(items));
    }
    return read;
}

void telmoOneIoWorker::settingsWrite(const OvVariant& payload) {
    const OvBinBuffer word = payload.asBinBuffer();
    if (connectedGet() && telmoOneDeviceSettings::isWordValid(word)) {
        attemptUpTo(accessAttempts, [&] {
            return linkSucceeded(deviceLink::bytesWrite(holder(), rpc::settingsWrite, word));
        });
    }
    // The screen learns what the instrument holds now, whatever the write did.
    settingsRead();
}

void telmoOneIoWorker::doseReset() {
    attemptUpTo(accessAttempts, [this] {
        if (!connectedGet() || !linkSucceeded(deviceLink::voidCall(holder(), rpc::doseReset))) {
            return false;
        }
        telmoOneEventPost(telmoOneEvent::doseResetDone);
        return true;
    });
}
