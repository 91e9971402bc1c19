#pragma once
// One HTTP(S) client for the update feed and the firmware download: a synchronous GET on the
// caller's thread, the whole body taken into memory. Cookies stay for the client's life; redirects
// are followed (at most 10, http and https only, never from https back to http); TLS is verified;
// an error status, a time-out or an oversize body fails. Used by one thread at a time.

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

#include <chrono>
#include <cstddef>
#include <functional>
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

    // Told as the body comes: the bytes received so far and the length the server declared (0
    // when it declared none). Answering false abandons the request, which then fails.
    using Progress = std::function<bool(std::size_t received, std::size_t declared)>;

    // GETs the URL as given (neither checked nor escaped) and returns the final answer's body, or
    // no bytes and the reason. Only a 2xx answer is a body: a 3xx that is not followed fails.
    HttpResponse get(std::string_view url);
    // The same with a body of at most maxBytes, when that is below the client's own bound.
    HttpResponse get(std::string_view url, std::size_t maxBytes);
    // The same, telling the progress (on the calling thread) and stopping when it says so.
    HttpResponse get(std::string_view url, const Progress& progress);
    // Both: a body of at most maxBytes, and the progress told.
    HttpResponse get(std::string_view url, std::size_t maxBytes, const Progress& progress);

    // Told on the requesting thread as each request of any client begins: the seam through
    // which tests see which thread talks to the network. None by default.
    static void requestWatchSet(std::function<void()> watch);

private:
    std::chrono::milliseconds totalTimeout_;
    std::size_t maxBytes_;
    std::unique_ptr<HttpConnection> connection_;
};

} // namespace net
