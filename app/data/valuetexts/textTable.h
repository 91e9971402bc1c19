#pragma once

#include "framework/core/OvString.h"

#include <cstdint>
#include <vector>

// A table of texts: the cells row-major, with the column and row counts beside them.
struct textTable {
    std::vector<OvString> cells;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};
