#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassDescriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

const OvString& noName() {
    return OvString::null();
}

struct CheckCase {
    const char* name;
    std::function<void()> check;
    const char16_t* message; // null when the check passes
};

TEST(OvNumericCheck, RangesIncludeBothEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const OvString priority(u"Thread priority");
    const CheckCase cases[] = {
        {"at max", [&] { OvNumericCheck::checkRangeInteger(0, 100, 100, priority); }, nullptr},
        {"at min", [&] { OvNumericCheck::checkRangeInteger(0, 100, 0, priority); }, nullptr},
        {"above max", [&] { OvNumericCheck::checkRangeInteger(0, 100, 101, priority); },
         u"Value 'Thread priority'=101 is out of [0, 100] range"},
        {"below min, no name", [] { OvNumericCheck::checkRangeInteger(-3, 2, -4, noName()); },
         u"Value -4 is out of [-3, 2] range"},
        {"min above max", [] { OvNumericCheck::checkRangeInteger(5, 1, 3, noName()); },
         u"Value 3 is out of [5, 1] range"},
        {"blank name", [] { OvNumericCheck::checkRangeInteger(0, 1, 2, OvString(u" ")); },
         u"Value ' '=2 is out of [0, 1] range"},
        {"signed compare", [] { OvNumericCheck::checkRangeInteger(-1, 1, -1, noName()); }, nullptr},
        {"unsigned compare",
         [] { OvNumericCheck::checkRangeUInteger(1, 4294967295u, 4294967295u, noName()); },
         nullptr},
        {"unsigned below",
         [] { OvNumericCheck::checkRangeUInteger(1, 4, 0, OvString(u"Text offset")); },
         u"Value 'Text offset'=0 is out of [1, 4] range"},
        {"64-bit high word",
         [] { OvNumericCheck::checkRangeLLInteger(-1, 1, 4294967296, noName()); },
         u"Value 4294967296 is out of [-1, 1] range"},
        {"64-bit named", [] { OvNumericCheck::checkRangeLLInteger(0, 255, -1, OvString(u"b")); },
         u"Value 'b'=-1 is out of [0, 255] range"},
        {"unsigned 64-bit top",
         [] {
             OvNumericCheck::checkRangeULLInteger(0, std::numeric_limits<std::uint64_t>::max(),
                                                  std::numeric_limits<std::uint64_t>::max(),
                                                  noName());
         },
         nullptr},
        {"unsigned 64-bit above",
         [] { OvNumericCheck::checkRangeULLInteger(0, 10, 11, OvString(u"n")); },
         u"Value 'n'=11 is out of [0, 10] range"},
        {"float at max", [] { OvNumericCheck::checkRangeFloat(0, 255, 255, noName()); }, nullptr},
        {"float above", [] { OvNumericCheck::checkRangeFloat(0, 255, 255.5, noName()); },
         u"Value 255.500000 is out of [0.000000, 255.000000] range"},
        {"float named", [] { OvNumericCheck::checkRangeFloat(0, 1, -0.5, OvString(u"gain")); },
         u"Value 'gain'=-0.500000 is out of [0.000000, 1.000000] range"},
        {"NaN value", [&] { OvNumericCheck::checkRangeFloat(0, 255, nan, noName()); },
         u"Value nan is out of [0.000000, 255.000000] range"},
        {"NaN bound", [&] { OvNumericCheck::checkRangeFloat(nan, 1, 0.5, noName()); },
         u"Value 0.500000 is out of [nan, 1.000000] range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.message == nullptr) {
            EXPECT_NO_THROW(c.check());
            continue;
        }
        const OvException failure = ovThrownBy(c.check);
        EXPECT_EQ(failure.messageGet(), c.message);
        EXPECT_EQ(failure.codeGet(), 0u);
        EXPECT_EQ(failure.severityGet(), 1u);
        EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
    }
}

OvString reversedRange(const OvString& source) {
    if (source == u"Value %d is out of [%d, %d] range") {
        return OvString(u"[%2$d..%3$d] excludes %1$d");
    }
    return source;
}

TEST(OvNumericCheck, MessageIsTranslatedBeforeItIsFilled) {
    OvCoreHooks::translatorSet(reversedRange);
    EXPECT_EQ(ovThrownMessage([] { OvNumericCheck::checkRangeInteger(-3, 2, -4, noName()); }),
              u"[-3..2] excludes -4");
    OvCoreHooks::translatorSet(nullptr);
}

TEST(OvNumericCheck, ReflectedCallsRunTheSameChecks) {
    const OvClassDescriptor& checks = OvNumericCheck::classInfoGetStatic();
    EXPECT_EQ(checks.nameGet(), u"OvNumericCheck");
    EXPECT_TRUE(checks.propertyNamesGet(false, true).empty());
    for (const char16_t* name : {u"checkRangeFloat", u"checkRangeInteger", u"checkRangeUInteger",
                                 u"checkRangeLLInteger", u"checkRangeULLInteger"}) {
        SCOPED_TRACE(ovTestText(name));
        EXPECT_TRUE(checks.hasClassMethod(OvMethodKey(4, name), true));
        EXPECT_NO_THROW(checks.classCall(name, OvVariant(0), OvVariant(10), OvVariant(5),
                                         OvVariant(OvString())));
    }
    const OvException failure = ovThrownBy([&] {
        checks.classCall(u"checkRangeInteger", OvVariant(0), OvVariant(100), OvVariant(101),
                         OvVariant(u"Thread priority"));
    });
    EXPECT_EQ(failure.messageGet(), u"Value 'Thread priority'=101 is out of [0, 100] range");
    EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
}

} // namespace
