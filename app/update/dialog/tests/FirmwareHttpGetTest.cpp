// The firmware road's downloads against a local server: the body as UTF-8 text whatever the
// answer declares, the empty text for every failure and for an empty body, the cut at a zero
// byte, and the one failure that reaches the caller, a body that is not UTF-8.

#include "app/update/dialog/firmwareHttpGet.h"

#include "platform/net/HttpLibrary.h"
#include "platform/net/testing/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::literals;

// The UTF-8 bytes of a text as the server's hex parameter.
std::string hexOf(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

const std::string cyrillic = "Прошивка 2.0";

// As the server writes its images: "0123456789ABCDEF" over and over.
std::u16string hexDigits(std::size_t count) {
    std::u16string digits;
    for (std::size_t index = 0; index < count; ++index) {
        digits += u"0123456789ABCDEF"[index % 16];
    }
    return digits;
}

struct GetCase {
    const char* name;
    // Fetched in order by one client; only the last result is checked.
    std::vector<std::string> urls;
    std::u16string text;
    // The bound of the last fetch.
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
};

void PrintTo(const GetCase& c, std::ostream* os) {
    *os << c.name;
}

class FirmwareHttpGet : public ::testing::TestWithParam<GetCase> {
protected:
    static void SetUpTestSuite() {
        library_.emplace();
        server_ = std::make_unique<net::test::HttpTestServer>();
    }
    static void TearDownTestSuite() {
        server_.reset();
        library_.reset();
    }

    static net::HttpOptions testOptions() {
        return {.caFile = server_->caFile(), .connectTimeout = 2s, .stallTime = 1s, .totalTimeout = 5s};
    }

    static inline std::optional<net::HttpLibrary> library_;
    static inline std::unique_ptr<net::test::HttpTestServer> server_;
};

TEST_P(FirmwareHttpGet, GivesTheBodyAsText) {
    const GetCase& c = GetParam();
    net::HttpClient client(testOptions());
    for (std::size_t index = 0; index + 1 < c.urls.size(); ++index) {
        firmwareHttpGet(client, OvString::fromUtf8(server_->url(c.urls[index])));
    }
    const OvString last = OvString::fromUtf8(server_->url(c.urls.back()));
    const OvString text = firmwareHttpGet(client, last, c.maxBytes);
    EXPECT_EQ(text.length(), c.text.size());
    EXPECT_TRUE(text == OvString(c.text)) << OvString::toUtf8(text);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirmwareHttpGet,
    ::testing::Values(
        GetCase{"Body", {"{http}/ok"}, u"hello"},
        GetCase{"BodyOverTls", {"{https}/ok"}, u"hello"},
        GetCase{"NotFound", {"{http}/status/404"}, u""},
        GetCase{"ServerError", {"{http}/status/500"}, u""},
        GetCase{"RefusedPort", {"{refused}/ok"}, u""},
        GetCase{"CertificateForAnotherName", {"{https-by-name}/ok"}, u""},
        GetCase{"EmptyBody", {"{http}/empty"}, u""},
        GetCase{"CutAtTheZeroByte", {"{http}/nul"}, u"ab"},
        GetCase{"UrlTakenUpToItsNul", {"{http}/ok\0/status/404"s}, u"hello"},
        GetCase{"CyrillicWithoutCharset", {"{http}/bytes?hex=" + hexOf(cyrillic)}, u"Прошивка 2.0"},
        GetCase{"CyrillicDeclaredLatin1", {"{http}/bytes?charset=ISO-8859-1&hex=" + hexOf(cyrillic)},
                u"Прошивка 2.0"},
        GetCase{"CyrillicDeclaredAscii", {"{http}/bytes?charset=US-ASCII&hex=" + hexOf(cyrillic)}, u"Прошивка 2.0"},
        GetCase{"DocumentDeclaringLatin1",
                {"{http}/bytes?hex=" + hexOf("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>" + cyrillic + "</a>")},
                u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Прошивка 2.0</a>"},
        // A document that does not decode is a failed fetch, not an exception for the caller.
        GetCase{"InvalidUtf8", {"{http}/bytes?hex=41ff42"}, u""},
        GetCase{"IncompleteUtf8", {"{http}/bytes?hex=41d0"}, u""},
        GetCase{"AtItsBound", {"{http}/sized/100"}, std::u16string(100, u'x'), 100},
        GetCase{"PastItsBound", {"{http}/sized/100"}, u"", 99},
        GetCase{"PastItsBoundUndeclared", {"{http}/unsized/100"}, u"", 99},
        // Only a 2xx answer is a document: a redirect that goes nowhere is none.
        GetCase{"RedirectWithoutLocation", {"{http}/status/301"}, u""},
        GetCase{"MultipleChoices", {"{http}/status/300"}, u""},
        GetCase{"ImageKeepsItsLength", {"{http}/hex-digits/3000"}, hexDigits(3000)},
        GetCase{"RedirectsToTheFinalBody", {"{http}/chain/3"}, u"end of chain"},
        GetCase{"CookieSentBack", {"{http}/cookie/set", "{http}/cookie/check"}, u"cookie back"},
        GetCase{"NoCookieOfItsOwn", {"{http}/cookie/check"}, u""}),
    [](const ::testing::TestParamInfo<GetCase>& info) { return std::string(info.param.name); });

} // namespace
