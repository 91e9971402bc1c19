#pragma once
// The one road from the event loop into application code. Whatever the work throws is
// reported as an "applog" line and stopped here, so no exception ever unwinds through an
// event-loop frame.
//
//   ovGuardedCall([&] { screen.refresh(); });

#include "framework/core/OvString.h"

#include <functional>

// Runs the work; true when it ended normally, false when it threw. A root Exception reports
// its message, a standard exception its what() text, anything else "Unknown exception".
bool ovGuardedCall(const std::function<void()>& work) noexcept;

// Shows the message of what a guarded call stopped, after it is logged; the application
// object shows it in an error box. An empty reporter only logs. Returns the one it replaces.
using OvGuardedCallReporter = std::function<void(const OvString& message)>;
OvGuardedCallReporter ovGuardedCallReporterSet(OvGuardedCallReporter reporter);
