#pragma once
// Counts the requests that any client begins while it exists, through the client's request
// watch: a test waits for a request to be under way before it acts on it.

#include "platform/net/HttpClient.h"

#include <atomic>

namespace net::test {

class RequestsBegun {
public:
    RequestsBegun() {
        HttpClient::requestWatchSet([this] { ++count_; });
    }
    ~RequestsBegun() { HttpClient::requestWatchSet(nullptr); }
    RequestsBegun(const RequestsBegun&) = delete;
    RequestsBegun& operator=(const RequestsBegun&) = delete;

    int countGet() const { return count_; }

private:
    std::atomic<int> count_{0};
};

} // namespace net::test
