#include "app/devices/deviceScreenTexts.h"

OvString deviceScreenTexts::serialTextGet() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return serial_;
}

OvString deviceScreenTexts::versionTextGet() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return version_;
}

void deviceScreenTexts::serialTextSet(const OvString& serial) {
    const std::lock_guard<std::mutex> hold(lock_);
    serial_ = serial;
}

void deviceScreenTexts::textsSet(const OvString& serial, const OvString& version) {
    const std::lock_guard<std::mutex> hold(lock_);
    serial_ = serial;
    version_ = version;
}
