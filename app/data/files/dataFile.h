#pragma once
// The protected data file. Two lines of upper-case hexadecimal digits, each ended by a line
// feed: the header, enciphered under the header key, then the body, enciphered under the
// file's own body key (dataFileKeys). The header's plain text is "name=value" lines:
// Version (1.0), Device (the type's id), SN, TimeStamp and Length, the count of the body
// line's digits.
//
//   dataFileHeader header(dataFileTypePx420, serial);
//   OvFile file(path, OvReflection::OvFileFlag::Write | OvReflection::OvFileFlag::Text);
//   if (!dataFileWrite(header, file, body, reason)) { ... }

#include "app/data/files/dataFileHeader.h"
#include "app/data/valuetexts/textTable.h"
#include "framework/core/OvString.h"
#include "framework/system/OvFile.h"

// Writes the header, stamped with the current time, and the body in place of the named file
// (a whole-file replace); false, writing nothing, for an empty body, a serial-number text
// holding a line break, a device that is no family, or a file that cannot be written (the
// system's reason then in reason).
bool dataFileWrite(dataFileHeader& header, OvFile& file, const OvString& body, OvString& reason);

// Reads the named file, its body into the table (tableRowsSplit's rules) as it deciphers; the
// outputs change only when the whole file is sound: it is a regular file of at most 128 MiB
// that opens and reads, both lines are hexadecimal, the header deciphers to version 1.0 with
// a family's id and a Length equal to the body line's, and the body deciphers to a table
// (its code units as they stand: half a surrogate pair is kept as the writer wrote it).
bool dataFileRead(dataFileHeader& header, OvFile& file, textTable& table, dataFileType& type,
                  OvString& serial);

// The text of a data file, and the reading of one, as the file calls above do them.
OvString dataFileTextBuild(dataFileHeader& header, const OvString& body);
bool dataFileTextRead(const OvString& text, dataFileHeader& header, OvString& body);
