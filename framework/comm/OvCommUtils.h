#pragma once
// Waits on an open byte channel for one byte or a byte sequence: the reflected class
// "OvCommUtils", class methods only. Each read takes one byte with the caller's time-out, so
// the timing is the channel's; the channel's breaker may cancel the wait between reads.
// Bytes other than the awaited ones are consumed. The caller keeps the channel to itself.

#include "framework/comm/OvChannelIoIntf.h"
#include "framework/core/OvTypes.h"

class OvBinBuffer;
class OvClassDescriptor;
class OvVariant;

class OvCommUtils {
public:
    static constexpr const char16_t* ovTypeName = u"OvCommUtils";

    static const OvClassDescriptor& classInfoGetStatic();

    // Reads one byte at a time, at most count + 1 times, until the byte arrives; an
    // OvByteReadStatus value (Success, Expired, or Cancelled when the breaker stopped it).
    static ovU32 specificByteReceive(const OvChannelIoIntfPtr& channel, ovU8 byte, ovU32 count,
                                     ovU32 tmo);
    // Hunts the first pattern byte within as many reads as the pattern is long plus one,
    // then wants each following byte within two reads. Throws for an empty pattern.
    static bool binaryPatternReceive(const OvChannelIoIntfPtr& channel, const OvBinBuffer& pattern,
                                     ovU32 tmo);

private:
    // The reflected forms: (channel, byte, count, tmo) and (channel, pattern, unused, tmo).
    static OvVariant specificByteReceiveReflected(const OvVariant& channel, const OvVariant& byte,
                                                  const OvVariant& count, const OvVariant& tmo);
    static OvVariant binaryPatternReceiveReflected(const OvVariant& channel,
                                                   const OvVariant& pattern,
                                                   const OvVariant& number, const OvVariant& tmo);
    // The channel interface of the argument's object; throws when it has none.
    static OvChannelIoIntfPtr channelOf(const OvVariant& channel);
};
