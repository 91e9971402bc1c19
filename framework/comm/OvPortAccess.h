#pragma once
// Whether the system lets this user open a serial port's device file, and the group that owns
// it: on Linux a port is open to the members of its group (usually "dialout"), so that group
// is what a refused user must join.

#include "framework/core/OvString.h"

// True when the device file exists but this user may not read and write it (EACCES).
bool ovPortAccessRefused(const OvString& path);

// The name of the group that owns the device file; empty when the file cannot be looked at or
// its group has no name.
OvString ovPortGroupGet(const OvString& path);
