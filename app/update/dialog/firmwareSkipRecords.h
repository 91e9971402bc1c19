#pragma once
// The firmware versions the user chose to skip, per instrument: the per-user settings file
// "updater", with a context per instrument family, one per serial number inside it, and the
// skipped version as its "SKIP" value. An automatic check does not offer a version at or below
// the one skipped. Each question and each skip reads the file as it stands and writes it back at
// once when it changed: the dialogs of both families share the file, and one dialog's copy
// written at its end would undo the skips the other one recorded meanwhile.
//
//   firmwareSkipRecords skips(u"PX420");
//   if (silent && skips.isVersionSkipped(serial, newest)) { return; }
//   skips.skippedVersionAdd(serial, offered);        // "Skip this version"

#include "framework/core/OvString.h"
#include "framework/streams/OvStreamIntf.h"

class firmwareSkipRecords {
public:
    // Checks the file of the user's data folder (made when missing); a file that is there but
    // cannot be read as an object stream throws OvException, so that a damaged file is never
    // overwritten unseen. The questions and skips throw alike.
    explicit firmwareSkipRecords(const OvString& deviceName);
    firmwareSkipRecords(const firmwareSkipRecords&) = delete;
    firmwareSkipRecords& operator=(const firmwareSkipRecords&) = delete;

    // True when the version skipped for the serial number is at or above the version, in the
    // order of firmware versions ("1.9" does not hide "1.10"). A "SKIP" without a value counts
    // as no skip. Opening the records creates the family's and the serial number's contexts
    // when they are missing, so the file keeps the instruments that were checked.
    bool isVersionSkipped(const OvString& serial, const OvString& version);
    // Records the version as the serial number's skip, replacing an earlier one, lower or not.
    void skippedVersionAdd(const OvString& serial, const OvString& version);

private:
    // The file as it stands, written back when the stream goes and has changed.
    OvStreamIntfPtr fileOpen() const;

    OvString deviceName_;
    OvString path_;
};
