#pragma once
// The keys of the data files in effect: the defaults of OvKeyDefaults unless set replaces them
// (only tests do; the program has no setting for them). Files written under other keys read
// back only with those keys set. Main thread only, as the data files are.

#include "framework/core/OvString.h"

namespace dataFileKeys {

struct Keys {
    // Enciphers every file's header.
    OvString header;
    // Ends every body key, after the file's own header values.
    OvString bodySecret;
};

Keys get();
// Each key at least 32 characters, else OvException "Data file keys must have at least 32
// characters" and nothing changes.
void set(const Keys& keys);
void reset();

// The key of one file's body: its time stamp, serial-number text and device id, then the
// secret, so that the key's first 32 bytes differ from file to file.
OvString bodyKeyGet(const OvString& timeStamp, const OvString& serial, const OvString& deviceId);

} // namespace dataFileKeys
