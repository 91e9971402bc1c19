#pragma once
// Ports that test equipment adds to the port list, such as the pseudo-terminal of the
// instrument simulator: "path=description" pairs separated by ";", as the environment
// variable TELMOLAB_EXTRA_PORTS gives them.

#include "framework/comm/OvUartInfo.h"
#include "framework/core/OvString.h"

// Appends one record per pair with a path, in the order given; a pair without "=" has no
// description.
void ovExtraSerialPortsList(const OvString& pairs, OvUartInfoList& list);
