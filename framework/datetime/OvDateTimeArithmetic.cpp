#include "framework/core/OvException.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/datetime/OvTimeOperand.h"
#include "framework/datetime/OvTimeSpan.h"

namespace {

// A result past either end of the ovDT range would name another instant: refused.
ovDT checkedSum(ovDT value, std::int64_t milliseconds, bool subtract) {
    ovDT result = 0;
    const bool overflow = subtract ? __builtin_sub_overflow(value, milliseconds, &result)
                                   : __builtin_add_overflow(value, milliseconds, &result);
    if (overflow) {
        OvException::Throw(u"Date time arithmetic result is out of the ovDT range");
    }
    return result;
}

} // namespace

OvVariant OvDateTime::compare(const OvVariant& other) const {
    const OvDateTime* dateTime =
        ovOperandHoldsObject(other) ? ovOperandObjectGet<OvDateTime>(other) : nullptr;
    if (dateTime == nullptr) {
        OvException::Throw(u"Could not compare OvDateTime object with incompatible value");
    }
    return OvVariant(compare(*dateTime));
}

OvVariant OvDateTime::add(const OvVariant& operand) const {
    const std::int64_t milliseconds = OvTimeSpan::operandCountGet(
        operand, u"Could not add incompatible value and OvDateTime object");
    return variantFromValue(checkedSum(value_, milliseconds, false));
}

OvVariant OvDateTime::subtract(const OvVariant& operand) const {
    static constexpr const char16_t* incompatible =
        u"Could not subtract incompatible value from OvDateTime object";
    if (ovOperandHoldsObject(operand)) {
        if (const OvDateTime* other = ovOperandObjectGet<OvDateTime>(operand)) {
            return OvTimeSpan::variantFromValue(checkedSum(value_, other->value_, true));
        }
    }
    return variantFromValue(
        checkedSum(value_, OvTimeSpan::operandCountGet(operand, incompatible), true));
}

OvDateTime OvDateTime::operator-(std::int64_t milliseconds) const {
    return OvDateTime(checkedSum(value_, milliseconds, true));
}
