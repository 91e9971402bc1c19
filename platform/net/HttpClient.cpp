#include "platform/net/HttpClient.h"

#include "platform/net/HttpConnection.h"
#include "platform/net/HttpRedirect.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <utility>

namespace net {

namespace {

constexpr int kMaxRedirects = 10;

HttpResponse failure(std::string_view url, long status, const std::string& reason) {
    HttpResponse response;
    response.status = status;
    response.error = "Failed to get ";
    response.error += url;
    response.error += ": " + reason;
    return response;
}

std::mutex watchLock;
std::function<void()> requestWatch;

void requestWatchTell() {
    std::function<void()> watch;
    {
        const std::lock_guard<std::mutex> hold(watchLock);
        watch = requestWatch;
    }
    if (watch)
        watch();
}

} // namespace

void HttpClient::requestWatchSet(std::function<void()> watch) {
    const std::lock_guard<std::mutex> hold(watchLock);
    requestWatch = std::move(watch);
}

HttpClient::HttpClient(HttpOptions options)
    : totalTimeout_(options.totalTimeout), maxBytes_(options.maxBytes),
      connection_(std::make_unique<HttpConnection>(options)) {}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::get(std::string_view url) {
    return get(url, maxBytes_, Progress());
}

HttpResponse HttpClient::get(std::string_view url, std::size_t maxBytes) {
    return get(url, maxBytes, Progress());
}

HttpResponse HttpClient::get(std::string_view url, const Progress& progress) {
    return get(url, maxBytes_, progress);
}

HttpResponse HttpClient::get(std::string_view url, std::size_t maxBytes, const Progress& progress) {
    requestWatchTell();
    HttpConnection& connection = *connection_;
    if (!connection.setupError().empty())
        return failure(url, 0, connection.setupError());
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + totalTimeout_;
    std::string hopUrl(url);
    UrlScheme scheme = urlScheme(hopUrl);
    for (int redirects = 0;; ++redirects) {
        const auto timeLeft =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (timeLeft.count() <= 0)
            return failure(url, 0, "timed out");
        HttpHop hop = connection.request(hopUrl, timeLeft, std::min(maxBytes, maxBytes_), progress);
        const long status = hop.answer.status;
        if (!hop.answer.ok)
            return failure(url, status, hop.answer.error);
        if (hop.redirectUrl.empty()) {
            // A redirect without a place to go (or a choice of places, 300) is no document.
            if (status < 200 || status >= 300)
                return failure(url, status, "the answer " + std::to_string(status) + " has no document");
            return std::move(hop.answer);
        }
        if (redirects == kMaxRedirects)
            return failure(url, status,
                           "more than " + std::to_string(kMaxRedirects) + " redirects");
        const UrlScheme next = urlScheme(hop.redirectUrl);
        if (!redirectAllowed(scheme, next))
            return failure(url, status, "refused the redirect to " + hop.redirectUrl);
        scheme = next;
        hopUrl = std::move(hop.redirectUrl);
    }
}

} // namespace net
