#pragma once
// The request headers the update feed has always been sent; its servers may look at them.

#include <string_view>

namespace net {

inline constexpr std::string_view kAcceptHeader =
    "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
inline constexpr std::string_view kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

} // namespace net
