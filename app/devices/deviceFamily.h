#pragma once
// The instrument families, as the selection list and the screens number them.

#include "framework/core/OvTypes.h"

enum class deviceFamily : ovU32 {
    none = 0,
    telmoOne = 1,
    px420 = 2,
};
