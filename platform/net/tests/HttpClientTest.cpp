// The client's rules against a local server: what comes back, what fails and why, and what a
// request carries (headers, cookies). Every case runs on a fresh client with short waits.

#include "platform/net/testing/HttpTestServer.h"

#include "platform/net/HttpClient.h"
#include "platform/net/HttpLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace net::test {
namespace {

using namespace std::literals;

// libcurl set up once for the program, before any test runs.
class HttpLibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { library_.emplace(); }
    void TearDown() override { library_.reset(); }

private:
    std::optional<HttpLibrary> library_;
};
[[maybe_unused]] const auto* const kLibraryEnvironment =
    ::testing::AddGlobalTestEnvironment(new HttpLibraryEnvironment);

constexpr std::size_t kTestMaxBytes = 4096;

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<HttpTestServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    // Waits short enough for quick tests, the server's certificate trusted.
    static HttpOptions testOptions() {
        return {.caFile = server_->caFile(),
                .connectTimeout = 2s,
                .stallTime = 1s,
                .totalTimeout = 5s,
                .maxBytes = kTestMaxBytes};
    }

    static inline std::unique_ptr<HttpTestServer> server_;
};

struct HttpCase {
    const char* name;
    // Fetched in order by one client; only the last answer is checked.
    std::vector<const char*> urls;
    bool ok;
    long status;
    std::string bytes;
    // A part of the reason a failure gives, so that a case fails for its own cause.
    const char* reason = "";
    void (*optionsAdjust)(HttpOptions&) = nullptr;
};

void PrintTo(const HttpCase& httpCase, std::ostream* out) {
    *out << httpCase.name;
}

const HttpCase kCases[] = {
    {"Body", {"{http}/ok"}, true, 200, "hello"},
    {"BodyOverTls", {"{https}/ok"}, true, 200, "hello"},
    {"EmptyBody", {"{http}/empty"}, true, 200, ""},
    {"ZeroByteKept", {"{http}/nul"}, true, 200, "ab\0cd"s},
    {"NotFound", {"{http}/status/404"}, false, 404, "", "404"},
    {"ServerError", {"{https}/status/500"}, false, 500, "", "500"},
    {"RefusedPort", {"{refused}/ok"}, false, 0, "", "connect"},
    {"NotAUrl", {"no url at all"}, false, 0, "", "format"},
    {"FileUrl", {"file:///etc/hostname"}, false, 0, "", "not supported"},
    {"TenRedirects", {"{http}/chain/10"}, true, 200, "end of chain"},
    {"ElevenRedirects", {"{http}/chain/11"}, false, 302, "", "more than 10 redirects"},
    {"HttpToHttps", {"{http}/to-https/ok"}, true, 200, "hello"},
    {"HttpsToHttp", {"{https}/to-http/ok"}, false, 302, "", "refused the redirect to http:"},
    {"BackToHttpAfterHttps",
     {"{http}/to-https/to-http/ok"},
     false,
     302,
     "",
     "refused the redirect to http:"},
    {"RedirectToFile", {"{http}/to-file"}, false, 302, "", "refused the redirect to file:"},
    // Only a 2xx answer is a document: a redirect with nowhere to go is none.
    {"RedirectWithoutLocation", {"{http}/status/301"}, false, 301, "", "301 has no document"},
    {"MultipleChoices", {"{https}/status/300"}, false, 300, "", "300 has no document"},
    {"UnknownCa",
     {"{https}/ok"},
     false,
     0,
     "",
     "certificate",
     [](HttpOptions& options) { options.caFile.clear(); }},
    {"HostNotInCertificate", {"{https-by-name}/ok"}, false, 0, "", "localhost"},
    {"DeclaredSizeAtTheCap", {"{http}/sized/4096"}, true, 200, std::string(kTestMaxBytes, 'x')},
    {"DeclaredSizeOverTheCap", {"{http}/sized/4097"}, false, 200, "", "larger than 4096 bytes"},
    {"UndeclaredSizeAtTheCap", {"{http}/unsized/4096"}, true, 200, std::string(kTestMaxBytes, 'x')},
    {"UndeclaredSizeOverTheCap", {"{http}/unsized/4097"}, false, 200, "", "larger than 4096 bytes"},
    {"CutShortBody", {"{http}/cut-short"}, false, 200, "", "remaining"},
    {"SilentServer", {"{http}/silent"}, false, 0, "", "too slow"},
    {"TotalTimeCoversTheRedirects",
     {"{http}/slow-chain/3"},
     false,
     0,
     "",
     "timed out",
     [](HttpOptions& options) { options.totalTimeout = 1s; }},
    {"StopRequestedBeforeTheAnswer",
     {"{http}/ok"},
     false,
     0,
     "",
     "stopped",
     [](HttpOptions& options) { options.stopRequested = [] { return true; }; }},
    // Well before the stall limit gives up on the silent server.
    {"StopRequestedWhileTheServerIsSilent",
     {"{http}/silent"},
     false,
     0,
     "",
     "stopped",
     [](HttpOptions& options) {
         options.stallTime = 30s;
         options.totalTimeout = 30s;
         options.stopRequested = [asked = std::make_shared<int>(0)] { return ++*asked > 3; };
     }},
    {"CookieSentBack", {"{http}/cookie/set", "{http}/cookie/check"}, true, 200, "cookie back"},
    {"CookieFromARedirect", {"{https}/cookie/set-then/cookie/check"}, true, 200, "cookie back"},
    {"NoCookieUnlessSet", {"{http}/cookie/check"}, false, 403, "", "403"},
    {"HeadersAsExpected", {"{http}/headers"}, true, 200, "headers as expected"},
    {"HeadersAsExpectedOverTls", {"{https}/to-https/headers"}, true, 200, "headers as expected"},
    {"SuccessAfterAFailure", {"{http}/status/404", "{http}/ok"}, true, 200, "hello"},
    {"SuccessAfterACutShortBody", {"{http}/cut-short", "{http}/ok"}, true, 200, "hello"},
    {"SuccessAfterOversize", {"{http}/unsized/5000", "{http}/ok"}, true, 200, "hello"},
    {"NothingLeftFromTheLastBody", {"{http}/ok", "{http}/empty"}, true, 200, ""},
    {"NoStatusLeftFromTheLastAnswer", {"{http}/ok", "{refused}/ok"}, false, 0, "", "connect"},
};

class HttpRules : public HttpClientTest, public ::testing::WithParamInterface<HttpCase> {};

TEST_P(HttpRules, AnswerOrReason) {
    const HttpCase& httpCase = GetParam();
    HttpOptions options = testOptions();
    if (httpCase.optionsAdjust)
        httpCase.optionsAdjust(options);
    HttpClient client(options);
    HttpResponse response;
    std::string url;
    for (const char* pattern : httpCase.urls) {
        url = server_->url(pattern);
        response = client.get(url);
    }
    EXPECT_EQ(response.ok, httpCase.ok) << response.error;
    EXPECT_EQ(response.status, httpCase.status);
    EXPECT_EQ(response.bytes, httpCase.bytes);
    if (httpCase.ok) {
        EXPECT_EQ(response.error, "");
    } else {
        EXPECT_TRUE(response.error.starts_with("Failed to get " + url + ": ")) << response.error;
        EXPECT_NE(response.error.find(httpCase.reason), std::string::npos) << response.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A request's own bound holds below the client's, for that request alone.
TEST_F(HttpClientTest, ARequestsOwnBoundHoldsBelowTheClients) {
    HttpClient client(testOptions());
    EXPECT_EQ(client.get(server_->url("{http}/sized/100"), 100).bytes, std::string(100, 'x'));
    const HttpResponse declared = client.get(server_->url("{http}/sized/100"), 99);
    EXPECT_NE(declared.error.find("larger than 99 bytes"), std::string::npos) << declared.error;
    const HttpResponse undeclared = client.get(server_->url("{http}/unsized/100"), 99);
    EXPECT_NE(undeclared.error.find("larger than 99 bytes"), std::string::npos) << undeclared.error;
    const HttpResponse aboveTheClients = client.get(server_->url("{http}/sized/4097"), 10'000);
    EXPECT_NE(aboveTheClients.error.find("larger than 4096 bytes"), std::string::npos)
        << aboveTheClients.error;
    EXPECT_EQ(client.get(server_->url("{http}/sized/4096")).bytes, std::string(kTestMaxBytes, 'x'));
}

// The jar belongs to one client: another client, or a later one, starts without cookies.
TEST_F(HttpClientTest, CookiesStayWithTheirClient) {
    HttpClient setter(testOptions());
    ASSERT_TRUE(setter.get(server_->url("{http}/cookie/set")).ok);
    HttpClient other(testOptions());
    EXPECT_EQ(other.get(server_->url("{http}/cookie/check")).status, 403);
    EXPECT_EQ(setter.get(server_->url("{http}/cookie/check")).bytes, "cookie back");
}

// A proxy named in the environment is not used: requests go straight to the server.
TEST_F(HttpClientTest, ProxyFromTheEnvironmentIgnored) {
    const char* names[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"};
    const std::string deadProxy = server_->url("{refused}");
    for (const char* name : names)
        setenv(name, deadProxy.c_str(), 1);
    HttpClient client(testOptions());
    const HttpResponse plain = client.get(server_->url("{http}/ok"));
    const HttpResponse secure = client.get(server_->url("{https}/ok"));
    for (const char* name : names)
        unsetenv(name);
    EXPECT_EQ(plain.bytes, "hello") << plain.error;
    EXPECT_EQ(secure.bytes, "hello") << secure.error;
}

TEST_F(HttpClientTest, TheProgressSeesTheBodyCome) {
    HttpClient client(testOptions());
    std::size_t lastReceived = 0;
    std::size_t lastDeclared = 0;
    const HttpResponse answer = client.get(server_->url("{http}/sized/3000"), [&](std::size_t received, std::size_t declared) {
        lastReceived = received;
        lastDeclared = declared;
        return true;
    });
    ASSERT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.bytes.size(), 3000u);
    EXPECT_EQ(lastReceived, 3000u);
    EXPECT_EQ(lastDeclared, 3000u);
}

// A request to a server that never answers ends when its progress says so, long before any
// of its waits would end it.
TEST_F(HttpClientTest, AProgressThatSaysStopAbandonsTheRequest) {
    HttpOptions patient = testOptions();
    patient.stallTime = 600s;
    patient.totalTimeout = 600s;
    HttpClient client(patient);
    const HttpResponse answer = client.get(server_->url("{http}/silent"), [](std::size_t, std::size_t) { return false; });
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error.find("abandoned"), std::string::npos) << answer.error;
}

// A stop request raised while the answer has gone quiet ends the request long before the body's
// first byte, a minute away: the update library waits for the end of its check on the program's
// main thread.
TEST_F(HttpClientTest, AStopRequestOnAQuietLineEndsTheRequestSoon) {
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> stop{false};
    std::atomic<bool> headersIn{false};
    HttpOptions options = testOptions();
    options.stallTime = 600s;
    options.totalTimeout = 600s;
    options.stopRequested = [&] { return stop.load(); };
    HttpClient client(options);
    std::atomic<Clock::time_point> raised{Clock::time_point::max()};
    std::thread raiser([&] {
        while (!headersIn) {
            std::this_thread::sleep_for(5ms);
        }
        raised = Clock::now();
        stop = true;
    });
    // The headers come at once, the body's first byte only after a minute.
    const HttpResponse answer = client.get(server_->url("{http}/drip/60000/sized/10"),
                                           [&](std::size_t, std::size_t declared) {
                                               headersIn = headersIn || declared != 0;
                                               return true;
                                           });
    const Clock::time_point ended = Clock::now();
    raiser.join();
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error.find("stopped"), std::string::npos) << answer.error;
    EXPECT_LT(ended - raised.load(), 10s);
}

// The watch hears of every request, failed ones too, on the thread that makes it.
TEST_F(HttpClientTest, TheRequestWatchIsToldOnTheRequestingThread) {
    std::vector<std::thread::id> told;
    std::mutex toldLock;
    HttpClient::requestWatchSet([&] {
        const std::lock_guard<std::mutex> hold(toldLock);
        told.push_back(std::this_thread::get_id());
    });
    HttpClient client(testOptions());
    EXPECT_TRUE(client.get(server_->url("{http}/ok")).ok);
    std::thread::id asideId;
    std::thread aside([&] {
        asideId = std::this_thread::get_id();
        EXPECT_FALSE(client.get(server_->url("{refused}")).ok);
    });
    aside.join();
    HttpClient::requestWatchSet(nullptr);
    client.get(server_->url("{http}/ok"));
    EXPECT_EQ(told, (std::vector<std::thread::id>{std::this_thread::get_id(), asideId}));
}

} // namespace
} // namespace net::test
