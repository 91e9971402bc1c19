#pragma once
// The log line of a failure that a background search stops: the work goes on, and the
// failure is told only to the program's log.
//
//   try { ... } catch (...) { failureLog(u"Failed to search the serial ports"); }

#include "framework/core/OvString.h"

// Logs "<what failed>: <reason>", the reason being the text of the exception being handled: a
// root Exception's message, a standard exception's what(), else "Unknown exception". Only
// from inside a catch block.
void failureLog(const OvString& whatFailed) noexcept;
