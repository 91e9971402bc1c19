#pragma once
// libcurl's process-wide set-up. It is not safe while other threads run, so the program makes one
// at its entry, before any thread starts, and keeps it to the end.

namespace net {

class HttpLibrary {
public:
    HttpLibrary();
    ~HttpLibrary();
    HttpLibrary(const HttpLibrary&) = delete;
    HttpLibrary& operator=(const HttpLibrary&) = delete;
};

} // namespace net
