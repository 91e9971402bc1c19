#pragma once
// Whether the system lets this user open a serial port's device file, and the group that owns
// it: on Linux a port is open to the members of its group (usually "dialout"), so that group
// is what a refused user must join, unless joining it gives far more than the ports.

#include "framework/core/OvString.h"

#include <cstdint>
#include <optional>

// The group that owns a device file.
struct OvPortGroup {
    std::uint32_t id = 0;
    OvString name;
};

// True when the device file exists but this user may not read and write it (EACCES).
bool ovPortAccessRefused(const OvString& path);

// The group that owns the device file; none when the file cannot be looked at or its group
// has no name.
std::optional<OvPortGroup> ovPortGroupGet(const OvString& path);

// True for the superuser's group (id 0 under any name, or named "root"): its members get far
// more than the ports, so no user is told to join it.
bool ovPortGroupIsPrivileged(const OvPortGroup& group);
