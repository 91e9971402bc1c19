#include "framework/core/OvCoreRtl.h"

#include "framework/core/OvException.h"

#include <cmath>

bool ovIsNotInfinite(float value) noexcept {
    return !std::isinf(value);
}

bool ovIsNaN(float value) noexcept {
    return std::isnan(value);
}

double ovAbs(double value) noexcept {
    return std::fabs(value);
}

void ovThrow(const char16_t* message) {
    OvException::Throw(message);
}
