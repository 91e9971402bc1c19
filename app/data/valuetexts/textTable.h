#pragma once
// A table of texts: cells in row-major order, with the column and row counts beside them.

#include "framework/core/OvString.h"

#include <cstdint>
#include <vector>

struct textTable {
    std::vector<OvString> cells;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};
