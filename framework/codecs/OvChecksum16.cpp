#include "framework/codecs/OvChecksum16.h"

#include "framework/core/OvCoreRtl.h"
#include "framework/core/OvException.h"
#include "framework/core/OvNumericCheck.h"
#include "framework/reflection/OvClassRegistration.h"

OvChecksum16::OvChecksum16(const ovU8* data, std::uint32_t length) noexcept {
    sum(data, length);
}

void OvChecksum16::sum(const ovU8* data, std::uint32_t length) noexcept {
    if (data == nullptr || length == 0) {
        return;
    }
    std::uint32_t i = 0;
    if (oddBytePending_) {
        // The byte completes the pending word as its high byte.
        accumulator_ += static_cast<std::uint64_t>(data[0]) << 8;
        oddBytePending_ = false;
        i = 1;
    }
    for (; i + 1 < length; i += 2) {
        accumulator_ += static_cast<std::uint64_t>(data[i]) | data[i + 1] << 8;
    }
    if (i < length) {
        accumulator_ += data[i];
        oddBytePending_ = true;
    }
    valueStale_ = true;
}

void OvChecksum16::reset() noexcept {
    accumulator_ = 0;
    oddBytePending_ = false;
    valueStale_ = true;
}

void OvChecksum16::update(const OvBinBuffer& data) noexcept {
    sum(data.data(), data.length());
}

void OvChecksum16::update(const OvBinBuffer& data, std::uint32_t from, std::uint32_t to) {
    if (data.empty()) {
        return;
    }
    if (from >= to) {
        OvException::Throw(u"OvChecksum16 update range is invalid");
    }
    OvNumericCheck::checkRangeUInteger(0, data.length() - 1, from, u"from");
    OvNumericCheck::checkRangeUInteger(from, data.length(), to, u"to");
    sum(data.data() + from, to - from);
}

void OvChecksum16::bufferSet(const OvBinBuffer& data) {
    if (data.empty()) {
        ovThrow(u"Vector position is out of bounds");
    }
    reset();
    update(data);
}

ovU16 OvChecksum16::valueGet() const {
    if (valueStale_) {
        std::uint64_t folded = accumulator_;
        while (folded > 0xFFFF) {
            folded = (folded & 0xFFFF) + (folded >> 16);
        }
        valueCache_ = static_cast<ovU16>(~folded);
        valueStale_ = false;
    }
    return valueCache_;
}

OvBaseIntfPtr OvChecksum16::create() {
    return ovCreate<OvBaseIntf, OvChecksum16>();
}

OvBaseIntfPtr OvChecksum16::create(const OvBinBuffer& data) {
    return ovCreate<OvBaseIntf, OvChecksum16>(data.data(), data.length());
}

const OvClassDescriptor& OvChecksum16::classInfoGetStatic() {
    using C = OvChecksum16;
    static const OvClassRegistration registration(
        u"OvChecksum16", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.property(u"value", OvString(), u"Current checksum value", OvVariant(),
                       OvPropertyAccessor::reader<138>(&C::valueGet), OvPropertyAccessor::none(),
                       OvVariant(), false);
            r.property(u"buffer", OvString(), OvString(), OvVariant(), OvPropertyAccessor::none(),
                       OvPropertyAccessor::writer<135>(&C::bufferSet), OvVariant(), false);
            r.classMethod<32002>(u"new", static_cast<OvBaseIntfPtr (*)()>(&C::create));
            r.classMethod<32069>(u"new",
                                 static_cast<OvBaseIntfPtr (*)(const OvBinBuffer&)>(&C::create));
            r.method<0>(u"reset", &C::reset);
            r.method<135>(u"update", static_cast<void (C::*)(const OvBinBuffer&)>(&C::update));
            r.method<201>(
                u"update",
                static_cast<void (C::*)(const OvBinBuffer&, std::uint32_t, std::uint32_t)>(
                    &C::update));
        });
    return registration.classGet();
}
