#pragma once
// Which redirects a request follows. Feed addresses are outside input and firmware images are
// checked only by their length, so a request never leaves http(s) and never drops from https to
// http.

#include <string_view>

namespace net {

enum class UrlScheme { http, https, other };

// The scheme of an absolute URL, in any letter case; `other` for any other scheme or no URL.
UrlScheme urlScheme(std::string_view url);

// Whether a request now on `from` may be redirected to `to`.
bool redirectAllowed(UrlScheme from, UrlScheme to);

} // namespace net
