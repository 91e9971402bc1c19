#pragma once
// The order in which a table's readings were taken, whatever order the user sorted the table
// into: each row holds the number of its reading. The charts draw their points in this order,
// so that time runs left to right.
//
//   for (const int row : rowsInReadingOrder(count, [&](int row) { return numberTextOf(row); })) { ... }

#include <QString>

#include <functional>
#include <vector>

// The rows 0 to count - 1 by the numbers their texts hold, smallest first. Rows of equal
// numbers keep their order, and so do rows whose text holds no number, after all the others.
std::vector<int> rowsInReadingOrder(int count, const std::function<QString(int row)>& numberTextOf);
