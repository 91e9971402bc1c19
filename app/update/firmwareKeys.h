#pragma once
// The pieces that firmware-image keys are built from, in effect: the defaults of
// OvKeyDefaults unless set replaces them (only tests do; the program has no setting for them).
// They must equal those of the side that enciphers the images, so images of other origin
// decipher only with their pieces set. Any thread may read them: the updater thread deciphers
// while they stay put.

#include "framework/core/OvString.h"

#include <cstdint>

namespace firmwareKeys {

struct Keys {
    // The whole key when the model word or the version is missing: 46 printable characters,
    // no blanks.
    OvString fallbackMissingInputs;
    // The whole key for an image type other than 1 and 2: 37 printable characters, no blanks.
    OvString fallbackOtherType;
    // Type 1: head (7 printable characters), model word, tail (22 printable characters).
    OvString type1Head;
    OvString type1Tail;
    // Type 2, after the version: first tag (4), separator (1), model word, second tag (4),
    // separator, third tag (3), control unit (below 32) and closing piece (1).
    OvString type2FirstTag;
    OvString type2Separator;
    OvString type2SecondTag;
    OvString type2ThirdTag;
    char16_t type2ControlUnit = 0;
    OvString type2ClosingPiece;
    // Spaces the units that fill a short type-2 key; at least 1.
    std::uint16_t type2FillStep = 1;
    // The clients' model words: 5 printable characters for the PX420's, 8 letters for the
    // TelmoOne's.
    OvString modelWordPx420;
    OvString modelWordTelmoOne;
};

Keys get();
// Pieces of other lengths or forms than above raise OvException "Firmware key pieces do not
// have their lengths and forms" and nothing changes: a key of another shape could never
// match the enciphering side's.
void set(const Keys& keys);
void reset();

} // namespace firmwareKeys
