#include "platform/net/HttpRedirect.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace net {

namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
    void operator()(char* text) const { curl_free(text); }
};

} // namespace

UrlScheme urlScheme(std::string_view url) {
    const std::unique_ptr<CURLU, UrlFree> parsed{curl_url()};
    if (!parsed)
        return UrlScheme::other;
    const std::string text(url);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return UrlScheme::other;
    char* schemeText = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &schemeText, 0) != CURLUE_OK)
        return UrlScheme::other;
    const std::unique_ptr<char, TextFree> scheme{schemeText};
    const std::string_view name = scheme.get();
    if (name == "http")
        return UrlScheme::http;
    if (name == "https")
        return UrlScheme::https;
    return UrlScheme::other;
}

bool redirectAllowed(UrlScheme from, UrlScheme to) {
    return to == UrlScheme::https || (to == UrlScheme::http && from == UrlScheme::http);
}

} // namespace net
