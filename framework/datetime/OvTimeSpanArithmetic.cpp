#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/datetime/OvTimeOperand.h"
#include "framework/datetime/OvTimeSpan.h"

#include <limits>

namespace {

// Signed arithmetic modulo 2^64, done in unsigned words so that nothing overflows.
std::int64_t wrapped(std::uint64_t bits) {
    return static_cast<std::int64_t>(bits);
}
std::uint64_t bitsOf(std::int64_t value) {
    return static_cast<std::uint64_t>(value);
}

} // namespace

std::int64_t OvTimeSpan::operandCountGet(const OvVariant& operand, const char16_t* incompatible) {
    if (!ovOperandHoldsObject(operand)) {
        return operand.asLLong(OvLocale::defaultGet());
    }
    const OvTimeSpan* other = ovOperandObjectGet<OvTimeSpan>(operand);
    if (other == nullptr) {
        OvException::Throw(incompatible);
    }
    return other->allMillisecondsGet();
}

OvVariant OvTimeSpan::abs() const {
    const std::int64_t value = allMillisecondsGet();
    return variantFromValue(value < 0 ? wrapped(0 - bitsOf(value)) : value);
}

OvVariant OvTimeSpan::compare(const OvVariant& operand) const {
    const std::int64_t theirs =
        operandCountGet(operand, u"Could not compare OvTimeSpan object with incompatible value");
    const std::int64_t mine = allMillisecondsGet();
    return OvVariant(mine < theirs ? -1 : (mine > theirs ? 1 : 0));
}

OvVariant OvTimeSpan::add(const OvVariant& operand) const {
    const std::int64_t theirs =
        operandCountGet(operand, u"Could not add incompatible value and OvTimeSpan object");
    return variantFromValue(wrapped(bitsOf(allMillisecondsGet()) + bitsOf(theirs)));
}

OvVariant OvTimeSpan::subtract(const OvVariant& operand) const {
    const std::int64_t theirs =
        operandCountGet(operand, u"Could not subtract incompatible value from OvTimeSpan object");
    return variantFromValue(wrapped(bitsOf(allMillisecondsGet()) - bitsOf(theirs)));
}

OvVariant OvTimeSpan::multiply(std::int64_t factor) const {
    return variantFromValue(wrapped(bitsOf(allMillisecondsGet()) * bitsOf(factor)));
}

OvVariant OvTimeSpan::divide(std::int64_t divisor) const {
    if (divisor == 0) {
        OvException::ThrowDivisionByZero();
    }
    const std::int64_t value = allMillisecondsGet();
    // The one quotient beyond the range wraps back to itself instead of trapping.
    if (value == std::numeric_limits<std::int64_t>::min() && divisor == -1) {
        return variantFromValue(value);
    }
    return variantFromValue(value / divisor);
}
