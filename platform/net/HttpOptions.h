#pragma once
// What a client may change: where the certificates come from, how long it waits and how much it
// takes. The defaults are the program's; tests shorten the waits and name their own certificate.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace net {

struct HttpOptions {
    // A PEM file of trusted certificates in place of the system store; empty: the system store.
    std::string caFile;
    // Longest wait for a connection, TLS handshake included.
    std::chrono::milliseconds connectTimeout{15'000};
    // A transfer slower than one byte a second for this long is abandoned.
    std::chrono::seconds stallTime{30};
    // Longest time for a whole request, every redirect included.
    std::chrono::milliseconds totalTimeout{300'000};
    // Largest body taken; a larger answer fails.
    std::size_t maxBytes = 64 * 1024 * 1024;
    // When set, asked while a request runs (at least once a second, from the requesting thread):
    // true abandons the request, which then fails.
    std::function<bool()> stopRequested = nullptr;
};

} // namespace net
