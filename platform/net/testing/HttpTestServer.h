#pragma once
// The local server of the tests that fetch over the network (http_test_server.py): http and
// https on 127.0.0.1 with a throw-away certificate, started with the object and stopped with it.
// Besides its fixed answers it serves the files of a folder under "/files/", "/slow/MS/..."
// answers as "/..." does after MS milliseconds, and "/drip/MS/..." sends the body of that answer
// a byte every MS milliseconds.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace net::test {

class HttpTestServer {
public:
    // Serves the files of the folder, when one is given, as they are at each request. Throws
    // std::runtime_error when the server does not come up.
    explicit HttpTestServer(std::string folder = {});
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // The pattern with a leading "{http}", "{https}", "{https-by-name}" (https to "localhost", a
    // name the certificate does not hold) or "{refused}" (a port where nothing listens) replaced by
    // that server's origin; any other text as it stands.
    std::string url(std::string_view pattern) const;
    // The certificate the https side presents, to be trusted as a CA file.
    const std::string& caFile() const { return caFile_; }

private:
    // posix_spawn's result: 0 when the server runs on the two pipe ends.
    int spawn(int input, int output, const std::string& folder);
    void stop();

    pid_t process_ = -1;
    int input_ = -1;
    int output_ = -1;
    int httpPort_ = 0;
    int httpsPort_ = 0;
    int refusedPort_ = 0;
    std::string caFile_;
};

} // namespace net::test
