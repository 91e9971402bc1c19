// The PX420 worker's commands and the reads they share.

#include "app/devices/deviceAttempts.h"
#include "app/devices/deviceLink.h"
#include "app/devices/px420DeviceSettings.h"
#include "app/devices/px420DumpPages.h"
#include "app/devices/px420Events.h"
#include "app/devices/px420IoWorker.h"
#include "app/devices/px420LiveData.h"
#include "app/devices/px420WorkerCommand.h"
#include "framework/core/OvException.h"

namespace {

namespace rpc {
constexpr ovU16 measurementState = 2048;
constexpr ovU16 measurementControl = 2049;
constexpr ovU16 liveBlock = 2052;
constexpr ovU16 recordCount = 2054;
constexpr ovU16 erase = 2055;
constexpr ovU16 recordPage = 2056;
constexpr ovU16 settingsRead = 2057;
constexpr ovU16 settingsWrite = 2058;
} // namespace rpc

constexpr std::uint32_t readAttempts = 3;
// Failed page reads that one download may spend, all pages together.
constexpr std::uint32_t pageFailureBudget = 10;
// Bits 2 and 3 of the status flags: charging.
constexpr std::size_t powerFlagsByte = 6;
constexpr ovU8 chargingMask = 0x0C;
constexpr std::int32_t controlWordFirst = 1;
constexpr std::int32_t controlWordLast = 4;

} // namespace

void px420IoWorker::commandsRun() {
    std::int32_t id = 0;
    OvVariant payload;
    while (connectedGet() && queue_.pop(id, payload)) {
        try {
            commandRun(id, payload);
        } catch (const OvException&) {
            // A payload of the wrong kind costs its command only; the exception has logged
            // itself.
        }
    }
}

void px420IoWorker::commandRun(std::int32_t id, const OvVariant& payload) {
    switch (static_cast<px420WorkerCommand>(id)) {
    case px420WorkerCommand::poll:
        poll();
        break;
    case px420WorkerCommand::settingsWrite:
        settingsWrite(payload);
        break;
    case px420WorkerCommand::measurementControl:
        measurementControl(payload);
        break;
    case px420WorkerCommand::clockSet:
        clockSet();
        break;
    case px420WorkerCommand::clockRead:
        clockRead();
        break;
    case px420WorkerCommand::dataDownload:
        dataDownload();
        break;
    case px420WorkerCommand::storageErase:
        storageErase();
        break;
    case px420WorkerCommand::bootloaderEnter:
        bootloaderEnter();
        break;
    case px420WorkerCommand::none:
    default:
        break;
    }
}

void px420IoWorker::poll() {
    if (!connectedGet()) {
        return;
    }
    liveRead();
    if (!connectedGet()) {
        return;
    }
    deviceStatus status{};
    if (linkSucceeded(deviceLink::statusRead(holder(), status))) {
        px420EventDataPost(px420Event::battery,
                           OvVariant((status[powerFlagsByte] & chargingMask) != 0));
    }
    clockRead();
}

bool px420IoWorker::liveRead() {
    if (!connectedGet() || !measuring_) {
        return false;
    }
    OvBinBuffer block;
    if (!linkSucceeded(deviceLink::bytesRead(holder(), rpc::liveBlock, block)) ||
        !px420LiveData::isPackedValid(block)) {
        return false;
    }
    px420EventDataPost(px420Event::liveData, OvVariant(block));
    return true;
}

bool px420IoWorker::settingsRead() {
    if (!connectedGet()) {
        return false;
    }
    OvBinBuffer settings;
    const bool read = attemptUpTo(readAttempts, [&] {
        return linkSucceeded(deviceLink::bytesRead(holder(), rpc::settingsRead, settings)) &&
               px420DeviceSettings::isPackedValid(settings);
    });
    if (!read) {
        px420EventPost(px420Event::settingsReadFailed);
        return false;
    }
    px420EventDataPost(px420Event::settingsRead, OvVariant(settings));
    return true;
}

bool px420IoWorker::measurementStateRead() {
    ovU16 state = 0;
    const bool read = attemptUpTo(readAttempts, [&] {
        return linkSucceeded(deviceLink::u16Read(holder(), rpc::measurementState, state));
    });
    px420EventDataPost(px420Event::measurementState,
                       read ? OvVariant(static_cast<int>(state)) : OvVariant(0u));
    return read;
}

bool px420IoWorker::clockRead() {
    if (!connectedGet()) {
        return false;
    }
    OvDateTime deviceTime(ovDT(0));
    const bool read = attemptUpTo(readAttempts, [&] {
        return linkSucceeded(deviceLink::dateTimeRead(holder(), deviceTime));
    });
    if (!read) {
        return false;
    }
    px420EventDataPost(px420Event::deviceTime,
                       OvVariant(static_cast<long long>(deviceTime.valueGet())));
    clockTimerArm(deviceTime.secondsGet());
    return true;
}

void px420IoWorker::clockTimerArm(std::uint32_t deviceSeconds) {
    // The next tick comes at the instrument's next full minute.
    const std::uint32_t interval = deviceSeconds < 60 ? (60 - deviceSeconds) * 1000 : 0;
    clockTimer_.enabledSet(false);
    clockTimer_.intervalSet(interval);
    if (interval != 0) {
        clockTimer_.enabledSet(true);
    }
}

bool px420IoWorker::dataDownload() {
    const std::uint64_t ticket = downloadsAsked_;
    ovU16 count = 0;
    const bool counted =
        downloadGoesOn(ticket) && linkSucceeded(deviceLink::u16Read(holder(), rpc::recordCount, count));
    // A download stopped by the screen tells nothing, here or below: the screen has moved on.
    if (!downloadGoesOn(ticket)) {
        return false;
    }
    if (!counted) {
        px420EventPost(px420Event::downloadFailed);
        return false;
    }
    if (count == 0) {
        px420EventPost(px420Event::storageEmpty);
        return false;
    }
    // A page that brings other than its records is a failed read, never a short dump.
    px420DumpPages pages(count);
    std::uint32_t budget = pageFailureBudget;
    while (downloadGoesOn(ticket) && !pages.isComplete() && budget != 0) {
        OvBinBuffer page;
        const ovU16 index = static_cast<ovU16>(pages.pageIndex());
        if (!linkSucceeded(deviceLink::pageRead(holder(), rpc::recordPage, index, page)) ||
            !pages.pageAppend(page)) {
            --budget;
        }
    }
    if (pages.isComplete()) {
        px420EventDataPost(px420Event::dataDownloaded, OvVariant(pages.dump()));
        return true;
    }
    if (downloadGoesOn(ticket)) {
        px420EventPost(px420Event::downloadFailed);
    }
    return false;
}

void px420IoWorker::settingsWrite(const OvVariant& payload) {
    if (!connectedGet() || !linkSucceeded(deviceLink::bytesWrite(holder(), rpc::settingsWrite,
                                                                 payload.asBinBuffer()))) {
        commandFailedPost(px420WorkerCommand::settingsWrite);
        return;
    }
    settingsRead();
    liveRead();
}

void px420IoWorker::measurementControl(const OvVariant& payload) {
    const std::int32_t word = payload.asLong();
    startStopEnable(false);
    if (word >= controlWordFirst && word <= controlWordLast) {
        const bool sent = attemptUpTo(readAttempts, [&] {
            return linkSucceeded(
                deviceLink::u16Write(holder(), rpc::measurementControl, static_cast<ovU16>(word)));
        });
        if (sent) {
            measurementStateRead();
        }
    }
    startStopEnable(true);
}

void px420IoWorker::clockSet() {
    if (!connectedGet() || !linkSucceeded(deviceLink::dateTimeWrite(holder(), OvDateTime()))) {
        commandFailedPost(px420WorkerCommand::clockSet);
        return;
    }
    clockRead();
}

void px420IoWorker::storageErase() {
    bool erased = false;
    if (!connectedGet() || !linkSucceeded(deviceLink::boolCall(holder(), rpc::erase, erased)) ||
        !erased) {
        commandFailedPost(px420WorkerCommand::storageErase);
        return;
    }
    px420EventPost(px420Event::storageErased);
}

// The screen waits for the outcome of these commands: without a word it would keep its
// settings panel disabled and the user would never learn that nothing changed.
void px420IoWorker::commandFailedPost(px420WorkerCommand command) {
    px420EventDataPost(px420Event::commandFailed, OvVariant(static_cast<int>(command)));
}
