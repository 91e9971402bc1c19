#include "app/update/bootloader.h"

#include "app/update/flashOutcome.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvProtocolContext.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {

void sleepFor(ovU32 ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Quiet for this many characters ends a drain...
constexpr ovU32 quietCharacters = 4;
// ...but never for less, so that a USB adapter's gathering of bytes, or a moment in which
// either side of the line was not scheduled, does not pass for the end of what arrives.
constexpr ovU32 quietMinimumMs = 30;
constexpr ovU32 chunkSize = 64;

} // namespace

bootloader::bootloader() : pause_(sleepFor) {}

bootloader::bootloader(const OvString& portName, ovU32 rate)
    : channel_(OvChannelIoFactory::channelCreate(u"OvChannelIoUart")), ownsPort_(true),
      pause_(sleepFor) {
    channel_->propertySet(u"port", OvVariant(portName));
    channel_->call(u"rateSet", OvVariant(rate));
    channel_->call(u"open");
}

bootloader::bootloader(const OvReflectedClassIntfPtr& channel, ovU32 rate)
    : channel_(channel), pause_(sleepFor) {
    const ovU32 channelRate = channel_->call(u"rateGet").asULong();
    if (channelRate != rate || !channel_->call(u"isOpen").asBool()) {
        reopen(rate);
    }
}

bootloader::~bootloader() {
    if (!ownsPort_) {
        return;
    }
    try {
        channel_->call(u"close");
    } catch (...) {
        // Only a channel monitor throws here, and a destructor cannot pass it on.
    }
}

std::int32_t bootloader::flash(const OvString&) {
    return flashOutcome::notProvided;
}

void bootloader::finish() {}

void bootloader::pauseSet(std::function<void(ovU32 ms)> pause) {
    pause_ = std::move(pause);
}

std::int32_t bootloader::knownStepsRun(const OvString& plainImage,
                                       const std::function<std::optional<identity>()>& openingReply,
                                       ovU32 familyTypeId) {
    progressReset();
    if (plainImage.empty()) {
        return flashOutcome::imageEmpty;
    }
    const std::optional<identity> reply = openingReply();
    if (!reply) {
        return flashOutcome::noHandshake;
    }
    if (reply->typeId != familyTypeId) {
        return flashOutcome::otherFamily;
    }
    if (!reply->accepted) {
        return flashOutcome::bootloaderRefused;
    }
    return bootloader::flash(plainImage);
}

OvBinBuffer bootloader::exchange(const OvBinBuffer& request, ovU32 answerLength, ovU32 waitMs) {
    const OvChannelIoIntfPtr channel(channel_);
    if (channel.isNull() || !channel->isOpen()) {
        return OvBinBuffer();
    }
    // The reset drops only what has arrived: the rest of an earlier answer may still be on
    // its way and would be read as this one's.
    channel->reset();
    lineDrain();
    if (channel->bytesPut(request, waitMs) != request.length()) {
        return OvBinBuffer();
    }
    return channel->bytesGet(answerLength, waitMs);
}

ovU32 bootloader::lineDrain() {
    const OvChannelIoIntfPtr channel(channel_);
    if (channel.isNull() || !channel->isOpen()) {
        return 0;
    }
    const ovU32 quietMs = std::max(channel->txTimeEstimateGet(quietCharacters), quietMinimumMs);
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(channel->txTimeEstimateGet(protocolFrame::bufferSize) + quietMs);
    ovU32 dropped = 0;
    ovU32 got = 0;
    do {
        got = channel->bytesGet(chunkSize, quietMs).length();
        dropped += got;
    } while (got == chunkSize && std::chrono::steady_clock::now() < deadline);
    return dropped;
}

ovU32 bootloader::wordAt(const OvBinBuffer& reply, ovU32 offset) {
    return static_cast<ovU32>(reply[offset]) | static_cast<ovU32>(reply[offset + 1]) << 8 |
           static_cast<ovU32>(reply[offset + 2]) << 16 |
           static_cast<ovU32>(reply[offset + 3]) << 24;
}

void bootloader::reopen(ovU32 rate) {
    channel_->call(u"close");
    channel_->call(u"rateSet", OvVariant(rate));
    channel_->call(u"open");
}

void bootloader::progressReset() {
    if (progress_ != nullptr) {
        progress_->minimum = 0;
        progress_->value = 0;
    }
}

void bootloader::progressMaxSet(std::int32_t maximum) {
    if (progress_ != nullptr) {
        progress_->maximum = maximum;
    }
}

void bootloader::progressSet(std::int32_t value) {
    if (progress_ != nullptr) {
        progress_->value = value;
    }
}
