#include "framework/core/OvNumericCheck.h"

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvText.h"

namespace {

// The two message forms of one number type.
struct RangeMessages {
    const char16_t* named;
    const char16_t* unnamed;
};

// Kept apart from the checks so that the accepted path stays two comparisons.
template <class T>
[[noreturn]] __attribute__((noinline)) void rangeFail(const RangeMessages& messages, T min, T max,
                                                      T value, const OvString& name) {
    if (!name.empty()) {
        const OvString pattern = OvCoreHooks::translate(messages.named);
        OvException::ThrowCoded(0, 1, OvException::facilityNumeric, pattern.c_str(), name, value,
                                min, max);
    }
    const OvString pattern = OvCoreHooks::translate(messages.unnamed);
    OvException::ThrowCoded(0, 1, OvException::facilityNumeric, pattern.c_str(), value, min, max);
}

// Both ends included. Written as a positive test so that a NaN value or bound fails.
template <class T>
void rangeCheck(const RangeMessages& messages, T min, T max, T value, const OvString& name) {
    if (min <= value && value <= max) {
        return;
    }
    rangeFail(messages, min, max, value, name);
}

} // namespace

void OvNumericCheck::checkRangeFloat(double min, double max, double value, const OvString& name) {
    rangeCheck({ovText(u"Value '%s'=%f is out of [%f, %f] range"),
                ovText(u"Value %f is out of [%f, %f] range")},
               min, max, value, name);
}

void OvNumericCheck::checkRangeInteger(std::int32_t min, std::int32_t max, std::int32_t value,
                                       const OvString& name) {
    rangeCheck({ovText(u"Value '%s'=%d is out of [%d, %d] range"),
                ovText(u"Value %d is out of [%d, %d] range")},
               min, max, value, name);
}

void OvNumericCheck::checkRangeUInteger(std::uint32_t min, std::uint32_t max, std::uint32_t value,
                                        const OvString& name) {
    rangeCheck({ovText(u"Value '%s'=%u is out of [%u, %u] range"),
                ovText(u"Value %u is out of [%u, %u] range")},
               min, max, value, name);
}

void OvNumericCheck::checkRangeLLInteger(std::int64_t min, std::int64_t max, std::int64_t value,
                                         const OvString& name) {
    rangeCheck({ovText(u"Value '%s'=%lld is out of [%lld, %lld] range"),
                ovText(u"Value %lld is out of [%lld, %lld] range")},
               min, max, value, name);
}

void OvNumericCheck::checkRangeULLInteger(std::uint64_t min, std::uint64_t max, std::uint64_t value,
                                          const OvString& name) {
    rangeCheck({ovText(u"Value '%s'=%llu is out of [%llu, %llu] range"),
                ovText(u"Value %llu is out of [%llu, %llu] range")},
               min, max, value, name);
}
