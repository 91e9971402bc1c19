#pragma once
// Loads one gettext catalogue file into a catalogue set under one domain.

class OvString;
class OvStringI18n;

// A file that cannot be opened or read whole, or that is not a catalogue, is logged and stores
// nothing. Failures of the catalogue's contents raise OvException (see OvMoReader::parse).
void catalogueFileLoad(OvStringI18n& set, const OvString& path, const OvString& domain);

// Posts the error log line of a catalogue file that was left out, and why.
void catalogueSkippedLog(const OvString& path, const OvString& reason);
