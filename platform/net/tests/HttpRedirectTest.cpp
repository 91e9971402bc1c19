// Reading a redirect's scheme: letter case does not matter, and anything but http(s) is "other",
// which no redirect may reach.

#include "platform/net/HttpRedirect.h"

#include <gtest/gtest.h>

namespace net::test {
namespace {

struct SchemeCase {
    const char* url;
    UrlScheme scheme;
};

const SchemeCase kSchemes[] = {
    {"http://127.0.0.1:8080/a", UrlScheme::http},
    {"HTTP://example.org/", UrlScheme::http},
    {"https://example.org/x?y", UrlScheme::https},
    {"HttpS://example.org/", UrlScheme::https},
    {"file:///etc/hostname", UrlScheme::other},
    {"ftp://example.org/", UrlScheme::other},
    {"httpx://example.org/", UrlScheme::other},
    {"/relative/path", UrlScheme::other},
    {"", UrlScheme::other},
};

TEST(HttpRedirect, SchemeOfUrl) {
    for (const SchemeCase& schemeCase : kSchemes)
        EXPECT_EQ(urlScheme(schemeCase.url), schemeCase.scheme) << schemeCase.url;
}

} // namespace
} // namespace net::test
