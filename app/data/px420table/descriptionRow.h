#pragma once
// A series description as one row of the native data file. The file separates cells by ';' and
// rows by line feeds, so a description holding ';', CR or LF is written escaped behind a
// marker no typed text holds; any other description is written as it stands, as files of
// earlier versions hold them all.

#include "framework/core/OvString.h"

OvString descriptionRowWrite(const OvString& description);
// A row without the marker is taken as it stands.
OvString descriptionRowRead(const OvString& row);
