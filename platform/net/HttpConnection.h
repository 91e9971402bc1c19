#pragma once
// One libcurl handle with the client's fixed settings. It makes single requests and leaves
// redirects to its owner, which vets every hop; the cookie jar and open connections live in the
// handle, so they carry over from request to request.

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace net {

// The answer to one request, before any redirect is followed.
struct HttpHop {
    // Its error, when it failed, is the reason alone.
    HttpResponse answer;
    // Where a redirect answer points, resolved against the request's URL; empty for any other.
    std::string redirectUrl;
};

class HttpConnection {
public:
    explicit HttpConnection(const HttpOptions& options);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Empty when the handle took every setting; else why no request can be made.
    const std::string& setupError() const { return setupError_; }

    // Told the bytes received and declared; false abandons the request.
    using Progress = std::function<bool(std::size_t received, std::size_t declared)>;

    // One GET of the URL, given at most `timeLeft`, which must be positive (0 would mean no limit),
    // and a body of at most maxBytes; the progress, when given, is told as the body comes.
    HttpHop request(const std::string& url, std::chrono::milliseconds timeLeft,
                    std::size_t maxBytes, const Progress& progress = Progress());

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::string setupError_;
};

} // namespace net
