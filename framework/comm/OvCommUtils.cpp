#include "framework/comm/OvCommUtils.h"

#include "framework/comm/OvBreakerIntf.h"
#include "framework/comm/OvByteReadStatus.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>

using OvReflection::OvByteReadStatus;

const OvClassDescriptor& OvCommUtils::classInfoGetStatic() {
    static const OvClassRegistration registration(
        ovTypeName, u"Communication channel receive utilities", nullptr,
        OvClassRegistration::Members::own, [](OvClassRegistration& r) {
            r.classMethod<32047>(u"specificByteReceive",
                                 &OvCommUtils::specificByteReceiveReflected);
            r.classMethod<32047>(u"binaryPatternReceive",
                                 &OvCommUtils::binaryPatternReceiveReflected);
        });
    return registration.classGet();
}

ovU32 OvCommUtils::specificByteReceive(const OvChannelIoIntfPtr& channel, ovU8 byte, ovU32 count,
                                       ovU32 tmo) {
    // Taken once: a breaker installed during the wait is not seen.
    const OvBaseIntfPtr breaker = channel->breakerGet();
    // 64 bits, so that the largest count still allows count + 1 reads.
    const std::uint64_t budget = std::uint64_t{count} + 1;
    bool stop = false;
    for (std::uint64_t spent = 0; !stop;) {
        ovU8 received = 0;
        if (channel->bytesGet(&received, 1, tmo) == 1 && received == byte) {
            return OvByteReadStatus::Success;
        }
        if (++spent == budget) {
            break;
        }
        if (channel->errorGet() != 0) {
            channel->reset();
        }
        stop = ovBreakerIsBreaking(breaker);
    }
    return stop ? OvByteReadStatus::Cancelled : OvByteReadStatus::Expired;
}

bool OvCommUtils::binaryPatternReceive(const OvChannelIoIntfPtr& channel,
                                       const OvBinBuffer& pattern, ovU32 tmo) {
    // Throws "Vector position is out of bounds" for an empty pattern.
    if (specificByteReceive(channel, pattern[0], pattern.length(), tmo) !=
        OvByteReadStatus::Success) {
        return false;
    }
    for (ovU32 i = 1; i < pattern.length(); ++i) {
        if (specificByteReceive(channel, pattern[i], 1, tmo) != OvByteReadStatus::Success) {
            return false;
        }
    }
    return true;
}

OvChannelIoIntfPtr OvCommUtils::channelOf(const OvVariant& channel) {
    const OvChannelIoIntfPtr typed(channel.asExistingObject());
    if (typed.isNull()) {
        OvException::Throw(
            OvCoreHooks::translate(u"Object is not a communication channel").c_str());
    }
    return typed;
}

OvVariant OvCommUtils::specificByteReceiveReflected(const OvVariant& channel, const OvVariant& byte,
                                                    const OvVariant& count, const OvVariant& tmo) {
    const OvChannelIoIntfPtr typed = channelOf(channel);
    const ovU8 awaited = byte.asByte();
    const ovU32 attempts = count.asULong();
    return OvVariant(specificByteReceive(typed, awaited, attempts, tmo.asULong()));
}

OvVariant OvCommUtils::binaryPatternReceiveReflected(const OvVariant& channel,
                                                     const OvVariant& pattern,
                                                     const OvVariant& number,
                                                     const OvVariant& tmo) {
    const OvChannelIoIntfPtr typed = channelOf(channel);
    const OvBinBuffer bytes = pattern.asBinBuffer();
    // Converted for its errors only: the first byte's budget is the pattern's length.
    number.asULong();
    const ovU32 timeout = tmo.asULong();
    return OvVariant(binaryPatternReceive(typed, bytes, timeout));
}
