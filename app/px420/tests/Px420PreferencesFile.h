#pragma once
// The PX420 screen's preferences file as the next run reads it: the seven states, each key
// required with the type it is written with.

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <array>
#include <cstdint>

namespace px420prefstest {

struct ViewStates {
    bool autoScroll;
    bool autoScale;
    bool marks;
    std::int32_t mode;
    std::array<ovU32, 3> colors;
};

ViewStates writtenRead(const OvString& path);
void statesExpect(const ViewStates& actual, const ViewStates& expected, const char* what);

} // namespace px420prefstest
