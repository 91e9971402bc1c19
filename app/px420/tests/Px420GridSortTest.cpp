// The PX420 table sorted as its screen sorts it: the grid's custom columns ordered by the
// PX420 keys, start times under every date and time format the menus offer, activities
// by value, both directions, blank cells last.

#include "app/data/valuetexts/dateTimeTexts.h"
#include "app/data/valuetexts/px420GridCompare.h"
#include "app/px420/px420GridSort.h"
#include "framework/datetime/OvCalendar.h"
#include "platform/ui/GridData.h"
#include "platform/ui/UiString.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

constexpr int columns = 6;

// A grid of one column's texts, below a header row, sorted by that column.
QStringList sortedColumn(const QStringList& texts, int column, dateTimeFormats formats, ui::SortDirection direction) {
    ui::GridData data;
    data.columnCountSet(columns);
    data.rowCountSet(static_cast<int>(texts.size()) + 1);
    for (int row = 1; row < data.rowCountGet(); ++row) {
        data.cellSet(column, row, texts[row - 1]);
    }
    data.sortFormatSet(px420GridDateTimeColumn, ui::SortFormat::Custom);
    data.sortFormatSet(px420GridActivityColumn, ui::SortFormat::Custom);
    px420GridSortInstall(data, [formats] { return formats; });
    data.sortColumnSet(column);
    data.sortDirectionSet(direction);
    data.sort();
    QStringList sorted;
    for (int row = 1; row < data.rowCountGet(); ++row) {
        sorted.append(data.cellGet(column, row));
    }
    return sorted;
}

// Start times in time order; their texts compare the other way round in several formats.
QStringList startTexts(dateTimeFormats formats) {
    static const std::int32_t instants[][5] = {
        {2016, 12, 31, 23, 0}, {2017, 1, 1, 0, 30},  {2017, 1, 1, 1, 0},  {2017, 1, 1, 11, 59}, {2017, 1, 1, 12, 30},
        {2017, 1, 1, 13, 5},   {2017, 1, 2, 0, 0},   {2017, 2, 1, 9, 0},  {2017, 10, 1, 8, 0},
    };
    QStringList texts;
    for (const auto& instant : instants) {
        ovDT value = 0;
        EXPECT_TRUE(ovDTCompose(value, instant[0], instant[1], instant[2], instant[3], instant[4], 0, 0));
        const OvDateTime at(value);
        texts.append(ui::qt(dateTimeTextJoin(dateTextFormat(at, formats.date), timeTextFormat(at, formats.time, false))));
    }
    return texts;
}

// The texts in another order, with two blank cells among them.
QStringList scrambledWithBlanks(const QStringList& ordered) {
    QStringList scrambled;
    for (const int index : {4, 8, 0, 6, 2, 7, 1, 5, 3}) {
        scrambled.append(ordered[index]);
    }
    scrambled.insert(3, QString());
    scrambled.insert(0, QString());
    return scrambled;
}

QStringList reversed(QStringList texts) {
    std::reverse(texts.begin(), texts.end());
    return texts;
}

class Px420StartTimeSortTest : public ::testing::TestWithParam<std::tuple<std::int32_t, std::int32_t>> {};

TEST_P(Px420StartTimeSortTest, OrdersByTimeWithBlanksLast) {
    const dateTimeFormats formats{std::get<0>(GetParam()), std::get<1>(GetParam())};
    const QStringList ordered = startTexts(formats);
    const QStringList blanks{QString(), QString()};
    const QStringList rows = scrambledWithBlanks(ordered);
    EXPECT_EQ(sortedColumn(rows, px420GridDateTimeColumn, formats, ui::SortDirection::Ascending), ordered + blanks);
    EXPECT_EQ(sortedColumn(rows, px420GridDateTimeColumn, formats, ui::SortDirection::Descending),
              reversed(ordered) + blanks);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, Px420StartTimeSortTest,
                         ::testing::Combine(::testing::Values(dateDayMonthYear, dateMonthDayYear, dateYearMonthDay),
                                            ::testing::Values(time24Hour, time12Hour)),
                         [](const auto& info) {
                             return "Date" + std::to_string(std::get<0>(info.param)) + "Time" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(Px420ActivitySortTest, OrdersByValueWithEqualsInPlaceAndBlanksLast) {
    const QStringList rows{QStringLiteral("> 9999"), QStringLiteral("120"),  QStringLiteral("< 30"),
                           QString(),                QStringLiteral("9999"), QStringLiteral("-"),
                           QStringLiteral("30"),     QStringLiteral("< 0.8")};
    const dateTimeFormats formats;
    EXPECT_EQ(sortedColumn(rows, px420GridActivityColumn, formats, ui::SortDirection::Ascending),
              (QStringList{"< 30", "-", "< 0.8", "30", "120", "9999", "> 9999", ""}));
    EXPECT_EQ(sortedColumn(rows, px420GridActivityColumn, formats, ui::SortDirection::Descending),
              (QStringList{"> 9999", "9999", "120", "30", "< 30", "-", "< 0.8", ""}));
}

} // namespace
