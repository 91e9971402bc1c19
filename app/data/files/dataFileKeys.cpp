#include "app/data/files/dataFileKeys.h"

#include "framework/codecs/OvKeyDefaults.h"
#include "framework/core/OvException.h"

namespace dataFileKeys {
namespace {

constexpr std::uint32_t keyLengthMin = 32;

Keys defaults() {
    return {OvKeyDefaults::dataFileHeaderKey, OvKeyDefaults::dataFileBodyKeySecret};
}

Keys& current() {
    static Keys keys = defaults();
    return keys;
}

} // namespace

Keys get() {
    return current();
}

void set(const Keys& keys) {
    if (keys.header.length() < keyLengthMin || keys.bodySecret.length() < keyLengthMin) {
        OvException::Throw(u"Data file keys must have at least 32 characters");
    }
    current() = keys;
}

void reset() {
    current() = defaults();
}

OvString bodyKeyGet(const OvString& timeStamp, const OvString& serial, const OvString& deviceId) {
    return timeStamp + serial + deviceId + current().bodySecret;
}

} // namespace dataFileKeys
