#include "framework/core/OvException.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvOsErrorText.h"
#include "framework/core/tests/CountedProbe.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

struct LoggedEvent {
    std::int32_t level;
    OvString text;
    OvVariant data;
};

std::vector<LoggedEvent>& logged() {
    static std::vector<LoggedEvent> events;
    return events;
}

void recordingPoster(std::int32_t level, const OvString& text, const OvVariant& data) {
    logged().push_back({level, text, data});
}

void throwingPoster(std::int32_t, const OvString&, const OvVariant&) {
    throw std::runtime_error("log queue gone");
}

OvString germanTranslation(const OvString& source) {
    if (source == u"No value exists") {
        return OvString(u"Kein Wert vorhanden");
    }
    if (source == u"Attribute '%s' could not be found in '%s'") {
        return OvString(u"'%2$s' hat kein Attribut '%1$s'");
    }
    return source;
}

// Records the "applog" events that exceptions post while a test runs.
class OvExceptionTest : public testing::Test {
protected:
    void SetUp() override {
        logged().clear();
        OvCoreHooks::logPosterSet(recordingPoster);
    }
    void TearDown() override {
        OvCoreHooks::logPosterSet(nullptr);
        OvCoreHooks::translatorSet(nullptr);
    }
};

// Reaches the members that subclass constructors may change.
class DetailedException : public OvException {
public:
    DetailedException()
        : OvException(7, 0, facilityRpc, OvString(u"call failed"), OvBaseIntfPtr()) {
        message_ = OvString(u"call failed: detail");
        payload_.itemAdd(OvVariant(u"detail"));
    }
    const OvVariant& payloadGet() const { return payload_; }
};

TEST_F(OvExceptionTest, ThrowIsGenericAndPostsOneLevelTwoEvent) {
    const OvException failure = ovThrownBy([] { OvException::Throw(u"50%% done %d"); });
    EXPECT_EQ(failure.messageGet(), u"50%% done %d");
    EXPECT_EQ(failure.codeGet(), 0u);
    EXPECT_EQ(failure.severityGet(), 1u);
    EXPECT_EQ(failure.facilityGet(), 65536u);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].level, 2);
    EXPECT_EQ(logged()[0].text, u"50%% done %d");
    EXPECT_EQ(logged()[0].data.typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(logged()[0].data.asString(), u"Code: 0, severity: 1, facility: 65536, debug: 'None'");
}

TEST_F(OvExceptionTest, ThrowFormatsItsArguments) {
    EXPECT_EQ(ovThrownMessage([] { OvException::Throw(u"%s has %d items", u"List", 3); }),
              u"List has 3 items");
    EXPECT_EQ(ovThrownMessage([] { OvException::Throw(u"%d%%", 50); }), u"50%");
}

TEST_F(OvExceptionTest, SeverityZeroPostsLevelOne) {
    const OvException failure(5, 0, OvException::facilityRpc, OvString(u"cancelled"),
                              OvBaseIntfPtr());
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].level, 1);
    EXPECT_EQ(logged()[0].text, u"cancelled");
    EXPECT_EQ(logged()[0].data.asString(), u"Code: 5, severity: 0, facility: 65541, debug: 'None'");
}

TEST_F(OvExceptionTest, CodeWithTheTopBitSetKeepsItsLogLine) {
    const OvException failure(0x80004005u, 1, OvException::facilityOs, OvString(u"E_FAIL"),
                              OvBaseIntfPtr());
    EXPECT_EQ(failure.codeGet(), 0x80004005u);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].data.asString(),
              u"Code: -2147467259, severity: 1, facility: 65537, debug: 'None'");
}

TEST_F(OvExceptionTest, CaughtAsOurRootButNeverAsAStandardException) {
    bool caughtAsRoot = false;
    try {
        OvException::Throw(u"plain");
    } catch (const std::exception&) {
        ADD_FAILURE() << "caught as std::exception";
    } catch (const Exception& failure) {
        caughtAsRoot = true;
        EXPECT_EQ(failure.Message(), u"plain");
    }
    EXPECT_TRUE(caughtAsRoot);
}

TEST_F(OvExceptionTest, BaseMessageStopsAtAZeroUnit) {
    const OvString message = OvString::fromUnits(std::u16string_view(u"ab\0cd", 5));
    const OvException failure(0, 1, OvException::facilityGeneric, message, OvBaseIntfPtr());
    EXPECT_EQ(failure.messageGet(), message);
    EXPECT_EQ(failure.Message(), u"ab");
}

TEST_F(OvExceptionTest, ThrownExceptionCarriesNullDataOwnedFlagSet) {
    const OvException failure = ovThrownBy([] { OvException::ThrowNoValue(); });
    const OvBaseIntfPtr data = failure.dataGet();
    EXPECT_TRUE(data.isNull());
    EXPECT_TRUE(data.ownGet());
}

TEST_F(OvExceptionTest, AttachedDataIsHeldStronglyAndNamedInTheLogLine) {
    int destroyed = 0;
    {
        OvBaseIntfPtr data = ovCreate<OvBaseIntf, CountedProbe>(&destroyed);
        const OvException failure(0, 1, OvException::facilityGeneric, OvString(u"with data"), data);
        data.reset();
        EXPECT_EQ(destroyed, 0);
        EXPECT_FALSE(failure.dataGet().isNull());
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_EQ(logged()[0].data.asString(),
                  u"Code: 0, severity: 1, facility: 65536, debug: 'CountedProbe'");
    }
    EXPECT_EQ(destroyed, 1);
}

TEST_F(OvExceptionTest, SubclassChangesReachNeitherBaseMessageNorLog) {
    const DetailedException failure;
    EXPECT_EQ(failure.messageGet(), u"call failed: detail");
    EXPECT_EQ(failure.Message(), u"call failed");
    EXPECT_EQ(failure.payloadGet().typeGet(), OvVariant::VAR_VARIANT_COLLECTION);
    EXPECT_EQ(failure.payloadGet().countGet(), 1);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].text, u"call failed");
}

TEST_F(OvExceptionTest, FailingLogPostDoesNotStopTheThrow) {
    OvCoreHooks::logPosterSet(throwingPoster);
    EXPECT_EQ(ovThrownMessage([] { OvException::Throw(u"still thrown"); }), u"still thrown");
}

TEST_F(OvExceptionTest, FixedMessages) {
    const struct {
        std::function<void()> call;
        const char16_t* message;
        std::uint32_t facility;
    } cases[] = {
        {[] { OvException::ThrowNoValue(); }, u"No value exists", 65536},
        {[] { OvException::ThrowNotIndexed(); }, u"Item is not of indexed type", 65536},
        {[] { OvException::ThrowNotSupportedForType(OvString()); },
         u"Operation is not supported for this type", 65536},
        {[] { OvException::ThrowNotSupportedForType(OvString(u"add")); },
         u"Operation 'add' is not supported for this type", 65536},
        {[] { OvException::ThrowDivisionByZero(); }, u"Division by zero encountered", 65538},
        {[] { OvException::ThrowAttributeNotFound(OvString(u"colour"), OvString(u"OvPath")); },
         u"Attribute 'colour' could not be found in 'OvPath'", 65536},
        {[] { OvException::ThrowNotObject(); }, u"Value is not an object instance", 65536},
        {[] { OvException::ThrowNotReflected(); }, u"Object is not of reflected kind", 65536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ovTestText(c.message));
        const OvException failure = ovThrownBy(c.call);
        EXPECT_EQ(failure.messageGet(), c.message);
        EXPECT_EQ(failure.codeGet(), 0u);
        EXPECT_EQ(failure.severityGet(), 1u);
        EXPECT_EQ(failure.facilityGet(), c.facility);
    }
}

TEST_F(OvExceptionTest, FixedMessagesAreTranslatedBeforeTheyAreFilled) {
    OvCoreHooks::translatorSet(germanTranslation);
    EXPECT_EQ(ovThrownMessage([] { OvException::ThrowNoValue(); }), u"Kein Wert vorhanden");
    EXPECT_EQ(ovThrownMessage([] {
                  OvException::ThrowAttributeNotFound(OvString(u"colour"), OvString(u"OvPath"));
              }),
              u"'OvPath' hat kein Attribut 'colour'");
}

TEST_F(OvExceptionTest, OsErrorWithoutContextIsTheSystemText) {
    const OvException failure = ovThrownBy([] { OvException::ThrowOsError(ENOENT, OvString()); });
    EXPECT_EQ(failure.messageGet(), osErrorStringGet(ENOENT));
    EXPECT_EQ(failure.messageGet(), u"No such file or directory");
    EXPECT_EQ(failure.codeGet(), static_cast<std::uint32_t>(ENOENT));
    EXPECT_EQ(failure.severityGet(), 1u);
    EXPECT_EQ(failure.facilityGet(), 65537u);
}

TEST_F(OvExceptionTest, OsErrorContextIsAPatternForTheSystemText) {
    EXPECT_EQ(ovThrownMessage([] {
                  OvException::ThrowOsError(EACCES, OvString(u"Could not open the port: %s"));
              }),
              u"Could not open the port: Permission denied");
    EXPECT_EQ(
        ovThrownMessage([] { OvException::ThrowOsError(5, OvString(u"100% sure"), OvString()); }),
        u"100% sure");
}

TEST_F(OvExceptionTest, OsCodesWithoutTextAreNamedInHexadecimal) {
    EXPECT_EQ(osErrorStringGet(99999), u"Unknown OS error 1869f");
    const OvException failure =
        ovThrownBy([] { OvException::ThrowOsError(0x80004005u, OvString()); });
    EXPECT_EQ(failure.codeGet(), 0x80004005u);
    EXPECT_EQ(failure.messageGet(), u"Unknown OS error 80004005");
}

} // namespace
