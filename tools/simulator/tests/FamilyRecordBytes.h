#pragma once

// Records of the families' default instruments, written out by hand.

#include "TestFrames.h"

namespace simulator::test {

// Type id 42003, serial number 010203-0643-001234, firmware 1.7.
inline const Bytes px420IdentityBytes = {0x13, 0xA4, 0,    0,    0xD2, 0x04, 0, 0, 0x03, 0,
                                         0x02, 0x01, 0x01, 0x07, 0x83, 0x02, 0, 0, 0,    0};
// Type id 42001, the same serial number and firmware.
inline const Bytes telmoOneIdentityBytes = {0x11, 0xA4, 0,    0,    0xD2, 0x04, 0, 0, 0x03, 0,
                                            0x02, 0x01, 0x01, 0x07, 0x83, 0x02, 0, 0, 0,    0};
inline const Bytes px420DefaultSettingsBytes = {0x07, 0x03, 0xFF, 0x1F, 0x03, 0x3C, 0x00, 0x00,
                                                0x00, 0x00, 0x48, 0x43, 0x00, 0x00, 0x48, 0x43};
// Bootloader kind 1, type id 42003.
inline const Bytes px420InformationBytes = {0x01, 0x00, 0x13, 0xA4, 0x00, 0x00, 0x00, 0x00};

} // namespace simulator::test
