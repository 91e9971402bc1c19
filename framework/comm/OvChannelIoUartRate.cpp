// Rate control of OvChannelIoUart.

#include "framework/comm/OvChannelIoUart.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvText.h"
#include "framework/reflection/OvPropertyDescriptor.h"

namespace {

OvVariant intCollection(std::initializer_list<std::int32_t> items) {
    OvVariant collection(OvVariant::VAR_VARIANT_COLLECTION);
    for (const std::int32_t item : items) {
        collection.itemAdd(OvVariant(item));
    }
    return collection;
}

// The rate every time estimate divides by; the setters refuse it.
constexpr std::int32_t refusedRate = 0;

} // namespace

const OvVariant& OvChannelIoUart::supportedRatesList() {
    static const OvVariant rates = intCollection({2400, 4800, 9600, 14400, 19200, 38400, 57600,
                                                  115200, 128000, 230400, 256000, 460800, 921600});
    return rates;
}

const OvVariant& OvChannelIoUart::byteSizesList() {
    static const OvVariant sizes = intCollection({4, 5, 6, 7, 8});
    return sizes;
}

bool OvChannelIoUart::isRateSupported(ovU32 rate) const {
    return supportedRatesList().has(OvVariant(rate));
}

OvVariant OvChannelIoUart::supportedRatesGet() const {
    return supportedRatesList();
}

ovU32 OvChannelIoUart::defaultRateGet() const {
    return static_cast<ovU32>(
        classInfoGetStatic().propertyDescriptorGet(u"baud", true)->defaultGet().asLong());
}

ovU32 OvChannelIoUart::rateGet() const {
    return static_cast<ovU32>(baudGet());
}

bool OvChannelIoUart::rateSet(ovU32 rate) {
    OvMutexLocker guard(channelLock_);
    return rateChange(rate);
}

bool OvChannelIoUart::rateChange(ovU32 rate) {
    const std::int32_t value = static_cast<std::int32_t>(rate);
    if (baud_ == value) {
        return true;
    }
    if (value == refusedRate) {
        return false;
    }
    const bool wasOpen = handleGet() != nullptr;
    portClose();
    // A monitor's handler of "channelClosed" may have opened the port again.
    if (handleGet()) {
        return false;
    }
    baud_ = value;
    return !wasOpen || portOpen();
}

bool OvChannelIoUart::baudTrySet(const std::int32_t& value, bool doThrow) {
    if (baud_ == value) {
        return true;
    }
    const char16_t* refusal = nullptr;
    if (value == refusedRate) {
        refusal = zeroRateRefusal;
    } else if (handleGet()) {
        refusal = ovText(u"Cannot change baud rate while channel is active.");
    }
    if (refusal == nullptr) {
        baud_ = value;
        return true;
    }
    if (doThrow) {
        OvException::Throw(OvCoreHooks::translate(refusal).c_str());
    }
    return false;
}
