#include "app/update/bootloader.h"

#include "framework/comm/OvChannelIoFactory.h"
#include "framework/reflection/OvVariant.h"

bootloader::bootloader(const OvString& portName, ovU32 rate)
    : channel_(OvChannelIoFactory::channelCreate(u"OvChannelIoUart")) {
    channel_->propertySet(u"port", OvVariant(portName));
    channel_->call(u"rateSet", OvVariant(rate));
    channel_->call(u"open");
}

bootloader::~bootloader() {
    try {
        channel_->call(u"close");
    } catch (...) {
        // Only a channel monitor throws here, and a destructor cannot pass it on.
    }
}

OvBinBuffer bootloader::exchange(const OvBinBuffer& request, ovU32 answerLength, ovU32 waitMs) {
    const OvChannelIoIntfPtr channel(channel_);
    if (channel.isNull() || !channel->isOpen()) {
        return OvBinBuffer();
    }
    channel->reset();
    if (channel->bytesPut(request, waitMs) != request.length()) {
        return OvBinBuffer();
    }
    return channel->bytesGet(answerLength, waitMs);
}
