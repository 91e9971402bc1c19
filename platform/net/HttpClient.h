#pragma once
// One HTTP(S) client for the update feed and the firmware download: a synchronous GET on the
// caller's thread, the whole body taken into memory. Cookies stay for the client's life; redirects
// are followed (at most 10, http and https only, never from https back to http); TLS is verified;
// an error status, a time-out or an oversize body fails. Used by one thread at a time.

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

namespace net {

class HttpConnection;

class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // GETs the URL as given (neither checked nor escaped) and returns the final answer's body, or
    // no bytes and the reason. Only a 2xx answer is a body: a 3xx that is not followed fails.
    HttpResponse get(std::string_view url);
    // The same with a body of at most maxBytes, when that is below the client's own bound.
    HttpResponse get(std::string_view url, std::size_t maxBytes);

private:
    std::chrono::milliseconds totalTimeout_;
    std::size_t maxBytes_;
    std::unique_ptr<HttpConnection> connection_;
};

} // namespace net
