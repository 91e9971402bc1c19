#include "framework/containers/OvRange.h"

#include <algorithm>
#include <cmath>

namespace {

bool isOpen(const OvVariant& bound) {
    return bound.typeGet() == OvVariant::VAR_EMPTY ||
           (bound.typeGet() == OvVariant::VAR_OBJECT && bound.asObject().isNull());
}

bool isNan(const OvVariant& value) {
    return value.typeGet() == OvVariant::VAR_DOUBLE && std::isnan(value.asDouble());
}

// Under a double or a pointer as the higher type code the ordering compares numbers, where a
// NaN lies neither below nor above anything: no bound can place it.
bool areUnordered(const OvVariant& bound, const OvVariant& value) {
    const OvVariant::Type common = std::max(bound.typeGet(), value.typeGet());
    return (common == OvVariant::VAR_DOUBLE || common == OvVariant::VAR_POINTER) &&
           (isNan(bound) || isNan(value));
}

} // namespace

OvRange::OvRange(const OvVariant& min, bool isStrictMin, const OvVariant& max, bool isStrictMax)
    : min_(min), isStrictMin_(isStrictMin), max_(max), isStrictMax_(isStrictMax) {}

OvVariant OvRange::make(const OvVariant& min, bool isStrictMin, const OvVariant& max,
                        bool isStrictMax) {
    OvRange* range = new OvRange(min, isStrictMin, max, isStrictMax);
    range->onHeapSet();
    return OvVariant(OvBaseIntfPtr(static_cast<OvBaseIntf*>(range), true, false));
}

OvVariant OvRange::create(const OvVariant& min, const OvVariant& isStrictMin, const OvVariant& max,
                          const OvVariant& isStrictMax) {
    const bool strictMin = isStrictMin.asBool();
    const bool strictMax = isStrictMax.asBool();
    return make(min, strictMin, max, strictMax);
}

OvVariant OvRange::createMinExcl(const OvVariant& min) {
    return make(min, true, OvVariant::nullGet(), false);
}

OvVariant OvRange::createMinIncl(const OvVariant& min) {
    return make(min, false, OvVariant::nullGet(), false);
}

OvVariant OvRange::createMaxExcl(const OvVariant& max) {
    return make(OvVariant::nullGet(), false, max, true);
}

OvVariant OvRange::createMaxIncl(const OvVariant& max) {
    return make(OvVariant::nullGet(), false, max, false);
}

OvVariant OvRange::createMinExclMaxExcl(const OvVariant& min, const OvVariant& max) {
    return make(min, true, max, true);
}

OvVariant OvRange::createMinInclMaxIncl(const OvVariant& min, const OvVariant& max) {
    return make(min, false, max, false);
}

OvVariant OvRange::createMinExclMaxIncl(const OvVariant& min, const OvVariant& max) {
    return make(min, true, max, false);
}

OvVariant OvRange::createMinInclMaxExcl(const OvVariant& min, const OvVariant& max) {
    return make(min, false, max, true);
}

// An inclusive bound is the negation of the opposite strict comparison.
bool OvRange::lowerPasses(const OvVariant& value) const {
    if (isOpen(min_)) {
        return true;
    }
    const bool passes = isStrictMin_ ? min_ < value : !(min_ > value);
    return passes && !areUnordered(min_, value);
}

bool OvRange::upperPasses(const OvVariant& value) const {
    if (isOpen(max_)) {
        return true;
    }
    const bool passes = isStrictMax_ ? max_ > value : !(max_ < value);
    return passes && !areUnordered(max_, value);
}

bool OvRange::has(const OvVariant& value) const {
    const bool lower = lowerPasses(value);
    const bool upper = upperPasses(value);
    return lower && upper;
}

OvVariant OvRange::minGet() const {
    return min_;
}

bool OvRange::isStrictMinGet() const {
    return isStrictMin_;
}

OvVariant OvRange::maxGet() const {
    return max_;
}

bool OvRange::isStrictMaxGet() const {
    return isStrictMax_;
}
