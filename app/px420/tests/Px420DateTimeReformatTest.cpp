// Shown date and time texts rewritten for new formats: single texts as a table (texts that do
// not read left as they are), and the table's date-time column with the chart's labels, the
// labels following their own points, the table sorted once again.

#include "app/data/valuetexts/px420GridCompare.h"
#include "app/px420/px420ChartFill.h"
#include "app/px420/px420DateTimeReformat.h"
#include "app/px420/px420GridFill.h"
#include "app/px420/px420GridSort.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/ui/tests/ChartFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

constexpr dateTimeFormats dayMonth24{dateDayMonthYear, time24Hour};
constexpr dateTimeFormats yearMonth24{dateYearMonthDay, time24Hour};
constexpr dateTimeFormats dayMonth12{dateDayMonthYear, time12Hour};
constexpr dateTimeFormats monthDay24{dateMonthDayYear, time24Hour};

struct TextCase {
    const char* name;
    const char16_t* text;
    dateTimeFormats shown;
    dateTimeFormats chosen;
    const char16_t* expected;
};

class Px420DateTimeTextReformatTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(Px420DateTimeTextReformatTest, InTheChosenFormatsOrAsItWas) {
    const TextCase& c = GetParam();
    EXPECT_EQ(OvString::toUtf8(px420DateTimeTextReformat(c.text, c.shown, c.chosen)), OvString::toUtf8(c.expected));
}

const TextCase textCases[] = {
    {"DayFirstToYearFirst", u"15.12.2026 14:05", dayMonth24, yearMonth24, u"2026.12.15 14:05"},
    {"TimeOnlyKeepsTheDate", u"15.12.2026 14:05", dayMonth24, dayMonth12, u"15.12.2026 2:05 p.m."},
    {"TwelveHourBackToTwentyFour", u"15.12.2026 2:05 p.m.", dayMonth12, dayMonth24, u"15.12.2026 14:05"},
    {"MidnightToTwelveHour", u"01.02.2027 00:30", dayMonth24, {dateMonthDayYear, time12Hour}, u"02.01.2027 12:30 a.m."},
    {"SameFormatsChangeNothing", u"15.12.2026 14:05", dayMonth24, dayMonth24, u"15.12.2026 14:05"},
    {"EmptyText", u"", dayMonth24, yearMonth24, u""},
    {"NoBlankBeforeTheFirstResult", u"15.12.2026", dayMonth24, yearMonth24, u"15.12.2026"},
    {"NotValidCell", u"-", dayMonth24, dayMonth12, u"-"},
    {"TimeWithoutAnHour", u"15.12.2026 --:--", dayMonth24, dayMonth12, u"15.12.2026 --:--"},
    {"DateThatDoesNotRead", u"Total 14:05", dayMonth24, dayMonth12, u"Total 14:05"},
    {"DateFieldsThatAreNoNumbers", u"ab.cd.efgh 14:05", dayMonth24, yearMonth24, u"ab.cd.efgh 14:05"},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420DateTimeTextReformatTest, ::testing::ValuesIn(textCases),
                         uitest::caseName<TextCase>);

// The table and the chart as the screen fills them, sorted with the table's own comparison in
// the formats the screen holds.
class Px420DateTimeViewsReformatTest : public ChartFixture {
protected:
    Px420DateTimeViewsReformatTest() {
        rows_.columnCountSet(px420GridColumnCount);
        rows_.sortFormatSet(px420GridDateTimeColumn, ui::SortFormat::Custom);
        px420GridSortInstall(rows_, [this] { return formats_; });
        QObject::connect(&rows_, &ui::GridData::sorted, [this] { ++sorts_; });
    }

    // One row per date-time text, numbered in order, and the chart drawn from them.
    void viewsFill(const QStringList& dateTimes) {
        rows_.rowCountSet(static_cast<int>(dateTimes.size()) + 1);
        for (int row = 1; row <= dateTimes.size(); ++row) {
            rows_.cellSet(0, row, QString::number(row));
            rows_.cellSet(px420GridDateTimeColumn, row, dateTimes[row - 1]);
            rows_.cellSet(px420GridActivityColumn, row, QString::number(100 + row));
        }
        px420ChartFill(chart_, rows_, axes_);
        sorts_ = 0;
    }

    void reformat(dateTimeFormats chosen) {
        const dateTimeFormats shown = formats_;
        formats_ = chosen;
        px420DateTimeViewsReformat(rows_, chart_, shown, chosen);
    }

    QStringList column(int index) const {
        QStringList texts;
        for (int row = 1; row < rows_.rowCountGet(); ++row) {
            texts.append(rows_.cellGet(index, row));
        }
        return texts;
    }

    QStringList labels() {
        QStringList texts;
        for (int point = 0; point < series(px420ChartActivitySeries).countGet(); ++point) {
            texts.append(series(px420ChartActivitySeries).labelGet(point));
        }
        return texts;
    }

    ui::GridData rows_;
    chartAxisHelper axes_{chart_};
    dateTimeFormats formats_ = dayMonth24;
    int sorts_ = 0;
};

TEST_F(Px420DateTimeViewsReformatTest, CellsAndLabelsTakeTheNewDateFormatAndTheTableIsSortedOnce) {
    viewsFill({QStringLiteral("15.12.2026 14:05"), QStringLiteral("15.12.2026 15:05")});
    reformat(yearMonth24);
    const QStringList expected{QStringLiteral("2026.12.15 14:05"), QStringLiteral("2026.12.15 15:05")};
    EXPECT_EQ(column(px420GridDateTimeColumn), expected);
    EXPECT_EQ(labels(), expected);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << "other columns untouched";
    EXPECT_EQ(sorts_, 1);
    EXPECT_FALSE(rows_.updatingGet());
}

TEST_F(Px420DateTimeViewsReformatTest, ATableSortedByDateStaysInTimeOrder) {
    rows_.sortColumnSet(px420GridDateTimeColumn);
    viewsFill({QStringLiteral("20.11.2026 09:00"), QStringLiteral("05.12.2026 10:00"),
               QStringLiteral("01.01.2027 08:00")});
    reformat(monthDay24);
    EXPECT_EQ(column(px420GridDateTimeColumn),
              (QStringList{QStringLiteral("11.20.2026 09:00"), QStringLiteral("12.05.2026 10:00"),
                           QStringLiteral("01.01.2027 08:00")}));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(Px420DateTimeViewsReformatTest, LabelsFollowTheirOwnPointsAfterTheTableWasResorted) {
    viewsFill({QStringLiteral("15.12.2026 14:05"), QStringLiteral("15.12.2026 15:05"),
               QStringLiteral("15.12.2026 16:05")});
    rows_.sortDirectionSet(ui::SortDirection::Descending);
    rows_.sort();
    reformat(dayMonth12);
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("15.12.2026 2:05 p.m."), QStringLiteral("15.12.2026 3:05 p.m."),
                                     QStringLiteral("15.12.2026 4:05 p.m.")}));
    EXPECT_EQ(column(px420GridDateTimeColumn).front(), QStringLiteral("15.12.2026 4:05 p.m."));
}

TEST_F(Px420DateTimeViewsReformatTest, EmptyAndUnreadableCellsAreLeftAsTheyAre) {
    viewsFill({QStringLiteral("15.12.2026 14:05"), QString(), QStringLiteral("15.12.2026 --:--")});
    reformat(dayMonth12);
    EXPECT_EQ(column(px420GridDateTimeColumn),
              (QStringList{QStringLiteral("15.12.2026 2:05 p.m."), QString(), QStringLiteral("15.12.2026 --:--")}));
    EXPECT_EQ(labels(), column(px420GridDateTimeColumn));
}

TEST_F(Px420DateTimeViewsReformatTest, AHeaderRowAloneLeavesTheChartAndTheSortAlone) {
    series(px420ChartActivitySeries).add(5, QStringLiteral("15.12.2026 14:05"));
    reformat(yearMonth24);
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("15.12.2026 14:05")}));
    EXPECT_EQ(sorts_, 0);
}

} // namespace
