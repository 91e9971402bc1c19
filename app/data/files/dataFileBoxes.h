#pragma once
// The boxes of the data-file dialog, with their texts looked up in the catalogue.

#include "framework/core/OvString.h"

// "File … already exists. Do you want to overwrite it?": true for OK.
bool overwriteConfirm(const OvString& pathText);
// The chosen name's extension is none of the offered kinds.
void unknownExtensionTell(const OvString& pathText);
// Why an XLS workbook was not written.
void xlsErrorTell(const OvString& message);
// "Failed to save the file …", and the system's reason on a line of its own when there is one.
void saveFailedTell(const OvString& pathText, const OvString& reason = OvString());
// "Data file incorrect".
void dataFileIncorrectTell();
