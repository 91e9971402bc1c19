// The order of a table's readings by the numbers their rows hold, whatever the table's sort:
// numbers compared as numbers, equal and unreadable numbers left in their order.

#include "app/shell/readingOrder.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

struct OrderCase {
    const char* name;
    QStringList numbers;
    std::vector<int> rows;
};

class ReadingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrder, RowsComeByTheirNumbers) {
    const QStringList& numbers = GetParam().numbers;
    EXPECT_EQ(rowsInReadingOrder(static_cast<int>(numbers.size()), [&numbers](int row) { return numbers.at(row); }),
              GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ReadingOrder,
    ::testing::Values(OrderCase{"NewestFirst", {"3", "2", "1"}, {2, 1, 0}},
                      OrderCase{"AlreadyInOrder", {"1", "2", "3"}, {0, 1, 2}},
                      OrderCase{"NumbersNotTexts", {"10", "9", "100", "1"}, {3, 1, 0, 2}},
                      OrderCase{"EqualNumbersKeepTheirOrder", {"2", "1", "2", " 1"}, {1, 3, 0, 2}},
                      OrderCase{"UnreadableLastInTheirOrder", {"", "2", "x", "1"}, {3, 1, 0, 2}},
                      OrderCase{"NoRows", {}, {}}),
    uitest::caseName<OrderCase>);

} // namespace
