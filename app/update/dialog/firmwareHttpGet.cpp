#include "app/update/dialog/firmwareHttpGet.h"

#include "framework/codecs/OvAppLog.h"
#include "framework/core/OvException.h"
#include "framework/reflection/OvVariant.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace {

using request = std::function<net::HttpResponse(const std::string& address)>;

// The body's bytes up to the first zero byte; nothing when the request failed in any way.
std::string bodyFetch(const OvString& url, const request& get) {
    try {
        const OvString address = url.substr(0, url.find(u'\0'));
        net::HttpResponse response = get(OvString::toUtf8(address));
        if (!response.ok) {
            appLogLevel1Post(OvString::fromNarrow(response.error), OvVariant(address));
            return std::string();
        }
        const std::size_t zero = response.bytes.find('\0');
        if (zero != std::string::npos) {
            response.bytes.resize(zero);
        }
        return std::move(response.bytes);
    } catch (...) {
        appLogLevel1Post(OvString(u"The feed request failed"), OvVariant(url));
        return std::string();
    }
}

// The body decoded; the empty text when it failed or is not UTF-8.
OvString bodyGet(const OvString& url, const request& get) {
    const std::string bytes = bodyFetch(url, get);
    if (bytes.empty()) {
        return OvString::null();
    }
    try {
        return OvString::fromUtf8(bytes);
    } catch (const OvException&) {
        appLogLevel1Post(OvString(u"The feed document is not UTF-8"), OvVariant(url));
        return OvString::null();
    }
}

} // namespace

OvString firmwareHttpGet(net::HttpClient& client, const OvString& url, std::size_t maxBytes) {
    return bodyGet(url, [&](const std::string& address) { return client.get(address, maxBytes); });
}

OvString firmwareHttpGet(net::HttpClient& client, const OvString& url, const net::HttpClient::Progress& progress,
                         std::size_t maxBytes) {
    return bodyGet(url, [&](const std::string& address) { return client.get(address, maxBytes, progress); });
}
