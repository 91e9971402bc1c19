#include "platform/net/HttpLibrary.h"

#include <curl/curl.h>

namespace net {

// A failed set-up needs no report here: every client made afterwards fails each request, saying so.
HttpLibrary::HttpLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpLibrary::~HttpLibrary() {
    curl_global_cleanup();
}

} // namespace net
