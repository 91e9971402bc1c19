#include "platform/net/HttpConnection.h"

#include "platform/net/HttpHeaders.h"

#include <curl/curl.h>

#include <functional>
#include <string_view>

namespace net {

namespace {

// How long a request with a stop request may go without looking at it, whatever the line does:
// libcurl's own report can wait a second on a line that has gone quiet.
constexpr int stopLookMs = 20;

} // namespace

// The handle and what it points into, kept at fixed addresses for libcurl.
struct HttpConnection::Handle {
    struct EasyCleanup {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    struct ListFree {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };
    // The body of the answer in hand, refused whole once it passes the cap: a length the server
    // declares is refused by libcurl before any byte, an undeclared one here as the bytes arrive.
    struct BodySink {
        std::size_t maxBytes = 0;
        std::string bytes;
        bool oversize = false;
    };

    static std::size_t bodyWrite(char* data, std::size_t, std::size_t count, void* context) {
        auto& sink = *static_cast<BodySink*>(context);
        if (count > sink.maxBytes - sink.bytes.size()) {
            sink.oversize = true;
            return 0;
        }
        sink.bytes.append(data, count);
        return count;
    }

    // libcurl's transfer report, often and at least once a second: the client's stop request,
    // then the request's progress. Nonzero abandons the transfer.
    static int transferReport(void* context, curl_off_t declared, curl_off_t received, curl_off_t,
                              curl_off_t) {
        const auto& handle = *static_cast<const Handle*>(context);
        if (handle.stopRequested && handle.stopRequested())
            return 1;
        const Progress* progress = handle.progress;
        if (progress != nullptr && *progress &&
            !(*progress)(static_cast<std::size_t>(received), static_cast<std::size_t>(declared)))
            return 1;
        return 0;
    }

    struct MultiCleanup {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    // Every fixed setting; false when libcurl refused one, for a handle that might then, say,
    // follow any scheme must not be used at all.
    bool settingsApply(const HttpOptions& options);
    // The transfer of the request set on the handle, to its end or to a stop request.
    CURLcode perform();
    // The same, stepping through libcurl's multi interface to look at the stop request often.
    CURLcode performWatched();

    std::unique_ptr<CURL, EasyCleanup> easy{curl_easy_init()};
    std::unique_ptr<curl_slist, ListFree> headers;
    BodySink sink;
    std::function<bool()> stopRequested;
    // The running request's progress, when it has one.
    const Progress* progress = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // Made for a client with a stop request; it keeps the connections between requests. Goes
    // before the easy handle, which it never holds between requests.
    std::unique_ptr<CURLM, MultiCleanup> multi;
};

CURLcode HttpConnection::Handle::perform() {
    if (!stopRequested) {
        return curl_easy_perform(easy.get());
    }
    if (!multi) {
        multi.reset(curl_multi_init());
        if (!multi) {
            return CURLE_OUT_OF_MEMORY;
        }
    }
    if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    const CURLcode code = performWatched();
    curl_multi_remove_handle(multi.get(), easy.get());
    return code;
}

CURLcode HttpConnection::Handle::performWatched() {
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
        if (running == 0) {
            int left = 0;
            const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
            return message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
        }
        if (stopRequested()) {
            return CURLE_ABORTED_BY_CALLBACK;
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, stopLookMs, nullptr) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
    }
}

bool HttpConnection::Handle::settingsApply(const HttpOptions& options) {
    CURL* const handle = easy.get();
    const std::string userAgent(kUserAgent);
    return curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "") == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str()) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_PROXY, "") == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}) ==
               CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
           (options.caFile.empty() ||
            curl_easy_setopt(handle, CURLOPT_CAINFO, options.caFile.c_str()) == CURLE_OK) &&
           curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                            long(options.connectTimeout.count())) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(options.stallTime.count())) ==
               CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &bodyWrite) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &transferReport) == CURLE_OK &&
           curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this) == CURLE_OK;
}

HttpConnection::HttpConnection(const HttpOptions& options) : handle_(std::make_unique<Handle>()) {
    handle_->stopRequested = options.stopRequested;
    const std::string accept(kAcceptHeader);
    handle_->headers.reset(curl_slist_append(nullptr, accept.c_str()));
    if (!handle_->easy || !handle_->headers || !handle_->settingsApply(options))
        setupError_ = "the HTTP library could not be set up";
}

HttpConnection::~HttpConnection() = default;

HttpHop HttpConnection::request(const std::string& url, std::chrono::milliseconds timeLeft,
                                std::size_t maxBytes, const Progress& progress) {
    CURL* easy = handle_->easy.get();
    Handle::BodySink& sink = handle_->sink;
    handle_->progress = &progress;
    sink.maxBytes = maxBytes;
    sink.bytes.clear();
    sink.oversize = false;
    handle_->errorText[0] = '\0';

    HttpHop hop;
    HttpResponse& answer = hop.answer;
    CURLcode code = curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    if (code == CURLE_OK)
        code = curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeLeft.count()));
    if (code == CURLE_OK)
        code = curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
    if (code == CURLE_OK) {
        // Reports only when someone listens: a stop request or a progress.
        const bool reported = handle_->stopRequested || progress;
        code = curl_easy_setopt(easy, CURLOPT_NOPROGRESS, reported ? 0L : 1L);
    }
    if (code == CURLE_OK)
        code = handle_->perform();
    handle_->progress = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
    if (code != CURLE_OK) {
        if (sink.oversize || code == CURLE_FILESIZE_EXCEEDED)
            answer.error = "the answer is larger than " + std::to_string(sink.maxBytes) + " bytes";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            answer.error = handle_->stopRequested && handle_->stopRequested() ? "stopped" : "abandoned";
        else
            answer.error =
                handle_->errorText[0] != '\0' ? handle_->errorText : curl_easy_strerror(code);
        return hop;
    }
    answer.ok = true;
    answer.bytes = std::move(sink.bytes);
    char* redirect = nullptr;
    if (answer.status >= 300 && answer.status < 400 &&
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect)
        hop.redirectUrl = redirect;
    return hop;
}

} // namespace net
