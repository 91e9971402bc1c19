#pragma once
// The serial ports that the kernel lists in its tty class folder (normally "/sys/class/tty"):
// entries with a real device behind them, without the placeholder ports that a serial driver
// registers for hardware that is not there. A USB port is described by its USB product string
// and identified by its vendor, product and serial number.

#include "framework/comm/OvUartInfo.h"

#include <filesystem>

// Appends one record per port, in name order; a folder that cannot be read adds nothing.
void ovSysfsSerialPortsList(const std::filesystem::path& ttyClassFolder, OvUartInfoList& list);
