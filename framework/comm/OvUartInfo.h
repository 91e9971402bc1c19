#pragma once
// Description of one serial port as the port list gives it.

#include "framework/core/OvSharedPtr.h"
#include "framework/core/OvString.h"

#include <vector>

struct OvUartInfo {
    // The text to give the channel's "port" property: "/dev/" and the port name.
    OvString devicePath;
    // The device name, for example "ttyUSB0".
    OvString portName;
    // "description (port name)", or the port name alone without a description.
    OvString displayName;
    // Bus and device identity, "USB\VID_0403&PID_6001\<serial>" for a USB port.
    OvString instanceId;
    // Kept for the six-value rows of the reflected list; never set.
    bool spareFlag = false;
    // Set when instanceId begins with "USB".
    bool isUsb = false;

    // "description (port name)", or the port name alone for an empty description.
    static OvString displayNameMake(const OvString& description, const OvString& portName);
};

using OvUartInfoList = std::vector<OvSharedPtr<OvUartInfo>>;
