// The texts of RPC reports and the exception of a failed RPC: message, details, code,
// severity, facility, payload and log event.

#include "RpcTestSupport.h"

#include "framework/comm/OvRpcException.h"
#include "framework/comm/OvRpcTexts.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/tests/OvCoreTestSupport.h"

using namespace rpctest;

namespace {

struct LogLine {
    std::int32_t level;
    OvString text;
    OvString data;
};

std::vector<LogLine>& postedLines() {
    static std::vector<LogLine> lines;
    return lines;
}

void logCapture(std::int32_t level, const OvString& text, const OvVariant& data) {
    postedLines().push_back({level, text, data.asString()});
}

// Texts whose translation the test can see: a few known ones in French.
OvString frenchTranslate(const OvString& source) {
    const struct {
        const char16_t* english;
        const char16_t* french;
    } catalogue[] = {
        {u"Unknown signature", u"Signature inconnue"},
        {u"CRC data error.", u"Erreur CRC."},
        {u"RPC parameter %d value error", u"Valeur du parametre %d"},
    };
    for (const auto& entry : catalogue) {
        if (source == OvString(entry.english)) {
            return entry.french;
        }
    }
    return source;
}

class RpcReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        postedLines().clear();
        OvCoreHooks::logPosterSet(&logCapture);
    }
    void TearDown() override {
        OvCoreHooks::logPosterSet(nullptr);
        OvCoreHooks::translatorSet(nullptr);
    }
};

OvRpcException thrownBy(std::int32_t signatureId, std::int32_t rpcId, std::int32_t status,
                        std::int32_t protocolError) {
    try {
        rpcResultCheck(signatureId, rpcId, status, protocolError);
    } catch (const OvRpcException& failure) {
        return failure;
    }
    ADD_FAILURE() << "no OvRpcException was thrown";
    return OvRpcException(0, 0, 0, 0);
}

std::vector<std::int64_t> payloadOf(const OvRpcException& failure) {
    std::vector<std::int64_t> items;
    const OvVariant& payload = failure.payloadGet();
    EXPECT_EQ(payload.typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
    for (std::int32_t index = 0; index < payload.countGet(); ++index) {
        const OvVariant item = payload.itemGet(OvVariant(index));
        EXPECT_EQ(item.typeGet(), OvVariant::VAR_INT);
        items.push_back(item.asLong());
    }
    return items;
}

} // namespace

TEST_F(RpcReportTest, SignatureNamesCoverTheWireIdsAndNothingElse) {
    const struct {
        std::int32_t id;
        const char16_t* name;
    } cases[] = {
        {1, u"VOID_RpcSig"},
        {2, u"ovU8_RpcSig"},
        {12, u"ovBA_RpcSig"},
        {17, u"ovBL_RpcSig_ovDT"},
        {25, u"ovU16_RpcSig_ovBA_ovBL"},
        {32, u"VOID_RpcSig_ovU8_ovU8_ovU16"},
        {0, u"Unknown signature"},
        {33, u"Unknown signature"},
        {-1, u"Unknown signature"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rpcSignatureName(c.id), OvString(c.name)) << c.id;
    }
    OvCoreHooks::translatorSet(&frenchTranslate);
    EXPECT_EQ(rpcSignatureName(33), OvString(u"Signature inconnue"));
    EXPECT_EQ(rpcSignatureName(12), OvString(u"ovBA_RpcSig"));
}

TEST_F(RpcReportTest, StatusTextsNameTheParameterAndFallBackForUnknownOnes) {
    const struct {
        std::int32_t status;
        const char16_t* text;
    } cases[] = {
        {0, u"RPC succeeded"},
        {1, u"RPC with this idGet is not implemented in client"},
        {3, u"RPC execution was prematurely cancelled due to timeout"},
        {4, u"RPC has to many parameters, breaking call to prevent stack overflow"},
        {9, u"RPC not ready to respond (requested data not ready and|or device is busy)"},
        {10, u"RPC parameter 0 value error"},
        {15, u"RPC parameter 5 value error"},
        {16, u"RPC execution was cancelled"},
        {17, u"Unknown RPC status"},
        {65535, u"Unknown RPC status"},
        {-1, u"Unknown RPC status"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rpcStatusText(c.status), OvString(c.text)) << c.status;
    }
    OvCoreHooks::translatorSet(&frenchTranslate);
    EXPECT_EQ(rpcStatusText(12), OvString(u"Valeur du parametre 2"));
}

TEST_F(RpcReportTest, ProtocolErrorTextsCoverTheNineCodes) {
    const struct {
        std::int32_t code;
        const char16_t* text;
    } cases[] = {
        {0xFF00,
         u"Data size in header does not equal to real data size; data packet may be incomplete."},
        {0xFF02, u"CRC data error."},
        {0xFF06, u"Requested rate value is not supported."},
        {0xFF08, u"Device is not ready."},
        {0xFF09, u"Unknown error 65289."},
        {0xFEFF, u"Unknown error 65279."},
        {0, u"Unknown error 0."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(protocolErrorText(c.code), OvString(c.text)) << c.code;
    }
}

TEST_F(RpcReportTest, Status0PassesWithoutBuildingAnything) {
    rpcResultCheck(12, 2052, 0, 0xFF02);
    EXPECT_TRUE(postedLines().empty());
}

TEST_F(RpcReportTest, ATimedOutCallCarriesItsFourValues) {
    const OvRpcException failure = thrownBy(12, 2052, 3, 0);
    EXPECT_EQ(failure.messageGet(), OvString(u"RPC with signature ='ovBA_RpcSig' and id ='2052' "
                                             u"failed with error: 'RPC execution was prematurely "
                                             u"cancelled due to timeout'"));
    EXPECT_EQ(failure.Message(), failure.messageGet());
    EXPECT_EQ(failure.codeGet(), 3u);
    EXPECT_EQ(failure.severityGet(), 1u);
    EXPECT_EQ(failure.facilityGet(), 65541u);
    EXPECT_TRUE(failure.dataGet().isNull());
    EXPECT_EQ(payloadOf(failure), (std::vector<std::int64_t>{3, 12, 2052, 0}));
    ASSERT_EQ(postedLines().size(), 1u);
    EXPECT_EQ(postedLines()[0].level, 2);
    EXPECT_EQ(postedLines()[0].text, failure.messageGet());
    EXPECT_EQ(postedLines()[0].data,
              OvString(u"Code: 3, severity: 1, facility: 65541, debug: 'None'"));
}

TEST_F(RpcReportTest, AProtocolErrorAddsADetailsLineThatTheLogDoesNotCarry) {
    const struct {
        std::int32_t code;
        const char16_t* details;
    } cases[] = {
        {0xFF02, u"\nDetails: 'CRC data error.'"},
        {0xFF0A, u"\nDetails: 'Unknown error 65290.'"},
    };
    for (const auto& c : cases) {
        postedLines().clear();
        const OvRpcException failure = thrownBy(3, 11, 8, c.code);
        const OvString head(u"RPC with signature ='ovU16_RpcSig' and id ='11' failed with error: "
                            u"'RPC failed due to communication layer'");
        EXPECT_EQ(failure.messageGet(), head + OvString(c.details));
        EXPECT_EQ(failure.Message(), head);
        EXPECT_EQ(payloadOf(failure).back(), c.code);
        ASSERT_EQ(postedLines().size(), 1u);
        EXPECT_EQ(postedLines()[0].text, head);
    }
}

TEST_F(RpcReportTest, ACancelledCallIsLoggedAtTheLowerLevel) {
    const OvRpcException failure = thrownBy(1, 5, 16, 0);
    EXPECT_EQ(failure.severityGet(), 0u);
    EXPECT_EQ(failure.codeGet(), 16u);
    EXPECT_NE(failure.messageGet().find(u"RPC execution was cancelled", 0), -1);
    ASSERT_EQ(postedLines().size(), 1u);
    EXPECT_EQ(postedLines()[0].level, 1);
}

TEST_F(RpcReportTest, TheMessageIsBuiltFromTranslatedTexts) {
    OvCoreHooks::translatorSet(&frenchTranslate);
    const OvRpcException failure = thrownBy(0, 7, 13, 0xFF02);
    EXPECT_EQ(failure.messageGet(),
              OvString(u"RPC with signature ='Signature inconnue' and id ='7' failed with error: "
                       u"'Valeur du parametre 3'\nDetails: 'Erreur CRC.'"));
    EXPECT_EQ(payloadOf(failure), (std::vector<std::int64_t>{13, 0, 7, 0xFF02}));
}

TEST_F(RpcReportTest, AnOvRpcExceptionIsCaughtAsAnOvException) {
    try {
        rpcResultCheck(1, 1, 9, 0);
        FAIL() << "nothing thrown";
    } catch (const OvException& failure) {
        EXPECT_EQ(failure.codeGet(), 9u);
        EXPECT_EQ(failure.facilityGet(), OvException::facilityRpc);
    }
}
