#pragma once
// The serial-number and firmware-version texts of an identity record, and the serial number
// read back from its text; the region a serial text names.

#include "app/devices/deviceIdentity.h"
#include "framework/core/OvString.h"

// "%2d%2d%2d-%4d-%6d" of groups 1, 2, 3, region and order, blanks turned into "0":
// "010203-0643-001234". Values wider than their group widen the text.
OvString serialNumberText(const deviceIdentity& identity);
// "%d.%d" of the firmware version: "2.10".
OvString versionText(const deviceIdentity& identity);
// The five groups of an 18-character serial-number text (positions 0-1, 2-3, 4-5, 7-10,
// 12-17), in an otherwise zero record; any other text, or a group that is not all decimal
// digits, gives an all-zero record.
deviceIdentity serialTextParse(const OvString& text);
// True when the text holds "-0643-" after its first unit: a serial number of region 0643.
bool hasRegion0643(const OvString& serialText);
