#pragma once
// One document of the update feed, or a firmware image, fetched whole and read as UTF-8 text.
// Every failed request (no connection, TLS refused, an error status, a time-out, a URL the
// client cannot use, a body past its bound or not UTF-8) gives the empty text, as does an empty
// body, so callers treat the empty text as a missing document; the reason goes to the log,
// never to the user. The charset an answer declares is ignored: the feed writes UTF-8.
//
//   const OvString cast = firmwareHttpGet(http_, updateCastUrl);
//   if (cast.empty()) { ... error code 1 ... }

#include "framework/core/OvString.h"
#include "platform/net/HttpClient.h"

#include <cstddef>
#include <limits>

// The body up to its first zero byte, decoded from UTF-8; the URL is taken up to its first
// NUL. A body of more than maxBytes fails (the client's own bound holds too); so does a body that
// is not UTF-8. Runs on the caller's thread; the client serves one thread at a time.
OvString firmwareHttpGet(net::HttpClient& client, const OvString& url,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// The same, the progress told as the body comes; a progress that answers false abandons the
// request, which then gives the empty text.
OvString firmwareHttpGet(net::HttpClient& client, const OvString& url, const net::HttpClient::Progress& progress,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
