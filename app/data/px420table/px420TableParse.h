#pragma once
// A PX420 session rebuilt from the rows of a native data file: settings block, dump, then one
// description per series.

#include "app/devices/px420Session.h"
#include "framework/core/OvString.h"

#include <vector>

// Checks the rows whole first (hexadecimal digits in pairs, a 16-byte settings block, a dump
// of whole 32-byte records and no more than the instrument stores, 65,535, one description
// row per series it holds) and only then replaces
// the session's settings, series and descriptions; keeps the session's date and time formats.
// False, session unchanged, for rows that fail any check: the caller shows "Data file
// incorrect".
bool px420TableParse(const std::vector<OvString>& rows, px420Session& session);
