#include "platform/net/testing/HttpTestServer.h"

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace net::test {

namespace {

// The server's first line: it comes once the ports listen.
std::string lineRead(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

} // namespace

HttpTestServer::HttpTestServer(std::string folder) {
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the test server");
    input_ = input[1];
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        stop();
        throw std::runtime_error("no pipe for the test server");
    }
    output_ = output[0];
    const int spawned = spawn(input[0], output[1], folder);
    close(input[0]);
    close(output[1]);
    const std::string ready = spawned == 0 ? lineRead(output_) : "";
    char ca[4096] = {};
    if (std::sscanf(ready.c_str(), "http=%d https=%d refused=%d ca=%4095s", &httpPort_, &httpsPort_,
                    &refusedPort_, ca) != 4) {
        stop();
        throw std::runtime_error("the test server did not come up: \"" + ready + "\"");
    }
    caFile_ = ca;
}

HttpTestServer::~HttpTestServer() {
    stop();
}

int HttpTestServer::spawn(int input, int output, const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const char* arguments[] = {OV_NET_TEST_PYTHON, OV_NET_TEST_SERVER, OV_NET_TEST_OPENSSL,
                               folder.empty() ? nullptr : folder.c_str(), nullptr};
    const int spawned = posix_spawn(&process_, arguments[0], &actions, nullptr,
                                    const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        process_ = -1;
    return spawned;
}

// The server ends when its input closes.
void HttpTestServer::stop() {
    if (input_ >= 0)
        close(input_);
    if (output_ >= 0)
        close(output_);
    if (process_ > 0)
        waitpid(process_, nullptr, 0);
}

std::string HttpTestServer::url(std::string_view pattern) const {
    const struct {
        std::string_view placeholder;
        const char* origin;
        int port;
    } origins[] = {{"{https-by-name}", "https://localhost:", httpsPort_},
                   {"{https}", "https://127.0.0.1:", httpsPort_},
                   {"{http}", "http://127.0.0.1:", httpPort_},
                   {"{refused}", "http://127.0.0.1:", refusedPort_}};
    for (const auto& origin : origins)
        if (pattern.starts_with(origin.placeholder))
            return origin.origin + std::to_string(origin.port) +
                   std::string(pattern.substr(origin.placeholder.size()));
    return std::string(pattern);
}

} // namespace net::test
