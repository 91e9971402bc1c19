#include "app/devices/telmoOneDeviceSettings.h"

namespace {

constexpr ovU8 vibrationBit = 0x01;
constexpr ovU8 soundBit = 0x02;

} // namespace

bool telmoOneDeviceSettings::unpack(recordBytes word) {
    if (!isWordValid(word)) {
        return false;
    }
    const ovU8 flags = recordField::u8At(word, 0);
    sound = (flags & soundBit) != 0;
    vibration = (flags & vibrationBit) != 0;
    threshold = recordField::u8At(word, 1);
    return true;
}

OvBinBuffer telmoOneDeviceSettings::pack() const {
    OvBinBuffer word(packedSize);
    recordField::u8Put(word, 0,
                       static_cast<ovU8>((sound ? soundBit : 0) | (vibration ? vibrationBit : 0)));
    recordField::u8Put(word, 1, static_cast<ovU8>(threshold));
    return word;
}
