#pragma once
// The outcome of one GET: the body as received, or why there is none.

#include <string>

namespace net {

struct HttpResponse {
    // True when the final answer came whole with a 2xx status.
    bool ok = false;
    // The last HTTP status received; 0 when no answer came.
    long status = 0;
    // The body exactly as received, zero bytes included; empty whenever ok is false.
    std::string bytes;
    // A reason for the log when ok is false ("Failed to get <url>: <why>"); else empty.
    std::string error;
};

} // namespace net
