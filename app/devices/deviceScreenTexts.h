#pragma once
// The serial-number and firmware-version texts of the instrument a screen shows, shared by the
// screen and its I/O worker. The worker's identification reads and writes them on its own
// thread or on the main thread, so every access takes the lock.

#include "framework/core/OvString.h"

#include <mutex>

class deviceScreenTexts {
public:
    // Empty until a first connection or an opened data file sets them.
    OvString serialTextGet() const;
    OvString versionTextGet() const;
    void serialTextSet(const OvString& serial);
    // Both at once, as a new connection stores them.
    void textsSet(const OvString& serial, const OvString& version);

private:
    mutable std::mutex lock_;
    OvString serial_;
    OvString version_;
};
