#pragma once
// The header record of a data file: the instrument's serial-number text, the data-file type
// and the time stamp of the write (milliseconds since 2000-01-01 local time, as decimal
// text; empty until written).

#include "app/data/files/dataFileType.h"
#include "framework/core/OvString.h"

struct dataFileHeader {
    dataFileHeader(dataFileType device, const OvString& serial) : SN(serial), Device(device) {}

    OvString SN;
    dataFileType Device;
    OvString TimeStamp;
};
