// The table to and from files: the offered name, a data file saved in the user's formats and
// opened back, a failed write told with its reason, a malformed file refused whole with "Data
// file incorrect" before anything changes, and a file saved in another order shown by number
// and charted in time order, every chart point labelled with its own row's time.

#include "app/data/files/dataFileDialog.h"
#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/telmoone/telmoOneDateTimeReformat.h"
#include "app/telmoone/telmoOneTableFiles.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "TelmoOneSessionFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

using telmoonetest::Reading;

constexpr const char16_t* serial = u"100001-0643-000042";

std::vector<OvString> cellsOf(std::initializer_list<const char16_t*> texts) {
    return {texts.begin(), texts.end()};
}

// Three rows as a file saved with the table sorted by dose rate holds them.
const std::vector<OvString> rowsInAnotherOrder = cellsOf({
    u"3", u"15.12.2026", u"23:59:59", u"0.05", u"3.0", u"8",
    u"1", u"15.12.2026", u"09:15:00", u"0.50", u"1.0", u"30",
    u"2", u"15.12.2026", u"12:30:00", u"0.12", u"2.0", u"17",
});

std::vector<OvString> firstTwoRows() {
    return {rowsInAnotherOrder.begin(), rowsInAnotherOrder.begin() + 2 * telmoOneColumnCount};
}

// The rows as a file's body splits them: every row of the given number of cells.
textTable tableOf(std::vector<OvString> cells, std::int32_t columns = telmoOneColumnCount) {
    textTable table;
    table.columns = columns;
    table.rows = static_cast<std::int32_t>(cells.size()) / columns;
    table.cells = std::move(cells);
    return table;
}

struct ValidCase {
    const char* name;
    std::vector<OvString> cells;
    bool valid;
    std::int32_t columns = telmoOneColumnCount;
};

class TableValidTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(TableValidTest, TakesWholeRowsOfNumbersOnly) {
    EXPECT_EQ(telmoOneTableValid(tableOf(GetParam().cells, GetParam().columns)), GetParam().valid);
}

// One row whose dose cell is the text given.
std::vector<OvString> doseOf(const char16_t* dose) {
    return cellsOf({u"1", u"15.12.2026", u"09:15:00", u"0.5", dose, u"3"});
}

INSTANTIATE_TEST_SUITE_P(Table, TableValidTest,
                         ::testing::Values(ValidCase{"Rows", rowsInAnotherOrder, true},
                                           ValidCase{"NoRow", {}, false},
                                           ValidCase{"PartOfARow", cellsOf({u"1", u"15.12.2026", u"09:15:00", u"0.5", u"1.0"}), false},
                                           ValidCase{"AValueNoNumber", cellsOf({u"1", u"15.12.2026", u"09:15:00", u"0.5", u"x", u"3"}), false},
                                           ValidCase{"AnEmptyValue", cellsOf({u"1", u"15.12.2026", u"09:15:00", u"0.5", u"1.0", u""}), false},
                                           ValidCase{"AnEmptyTime", cellsOf({u"1", u"15.12.2026", u"", u"0.5", u"1.0", u"3"}), true},
                                           // Two readings a row make whole sixes of cells, not rows of six.
                                           ValidCase{"RowsOfTwelveCells", firstTwoRows(), false, 12},
                                           ValidCase{"RowsOfThreeCells", rowsInAnotherOrder, false, 3},
                                           ValidCase{"ANumberWithATrailingLetter", doseOf(u"0.5x"), false},
                                           ValidCase{"ANumberWithAUnit", doseOf(u"2.0 uSv"), false},
                                           ValidCase{"ABlankBeforeTheNumber", doseOf(u" 2.0"), false},
                                           ValidCase{"APointAlone", doseOf(u"."), false},
                                           ValidCase{"Infinity", doseOf(u"inf"), false},
                                           ValidCase{"AWholeNumber", doseOf(u"12"), true},
                                           ValidCase{"ANegativeNumber", doseOf(u"-0.25"), true},
                                           ValidCase{"AnExponent", doseOf(u"1.5e3"), true}),
                         uitest::caseName<ValidCase>);

class TableFilesTest : public telmoonetest::SessionFixture {
protected:
    QString at(const std::string& name) const { return ui::qt(scratch_.text(name)); }

    telmoOneSaveRequest request() const { return {serial, u"en", u"TELMOOne-15.12.2026-14.05", formats_}; }

    filestest::ScratchFolder scratch_;
};

TEST_F(TableFilesTest, AFileSavedInAnotherOrderIsShownByNumberAndChartedInTimeOrder) {
    ASSERT_TRUE(telmoOneTableShow(view(), tableOf(rowsInAnotherOrder), telmoonetest::allShown));

    EXPECT_EQ(columnOf(telmoOneNumberColumn), QStringList({"1", "2", "3"}));
    EXPECT_EQ(series(telmoOneDoseRate).yValuesGet(), QVector<double>({0.5, 0.12, 0.05})) << "the points in time order";
    EXPECT_EQ(series(telmoOneCpm).yValuesGet(), QVector<double>({30, 17, 8}));
    EXPECT_EQ(labelsOf(telmoOneDoseRate), QStringList({"09:15:00", "12:30:00", "23:59:59"}));
    EXPECT_FALSE(series(telmoOneDose).hasLabels());

    telmoOneGridTimesReformat(rows(), chart_, axes_, time24Hour, time12Hour);
    EXPECT_EQ(labelsOf(telmoOneDoseRate), QStringList({"9:15:00 a.m.", "12:30:00 p.m.", "11:59:59 p.m."}));
    EXPECT_EQ(columnOf(telmoOneTimeColumn), QStringList({"9:15:00 a.m.", "12:30:00 p.m.", "11:59:59 p.m."}));
}

TEST_F(TableFilesTest, AMalformedTableChangesNothingAndIsTold) {
    append(Reading{9, 15, 0, 0.5, 1.0, 30});
    const uitest::ScriptedBoxes boxes{ui::idOk};
    std::vector<OvString> cells = rowsInAnotherOrder;
    cells.back() = u"cpm";
    EXPECT_FALSE(telmoOneTableShow(view(), tableOf(cells), telmoonetest::allShown));

    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("Data file incorrect"));
    EXPECT_EQ(rows().rowCountGet(), 2);
    EXPECT_EQ(series(telmoOneCpm).yValuesGet(), QVector<double>({30}));
}

TEST_F(TableFilesTest, ADataFileHoldsFormatsZeroAndOpensBackIntoTheSameTable) {
    formats_ = {dateMonthDayYear, time12Hour};
    append({Reading{14, 5, 9, 0.12, 1.5, 17}, Reading{0, 0, 1, 0.2, 1.6, 20}});
    const uitest::ScriptedFileDialogs dialogs{{true, at("session"), 1}, {true, at("session.telmoOne"), 1}};
    telmoOneTableSave(rows(), request());

    textTable opened;
    OvString openedSerial;
    ASSERT_TRUE(telmoOneTableFileChoose(opened, openedSerial));
    EXPECT_EQ(openedSerial, OvString(serial));
    EXPECT_EQ(dialogs.asked().front().fileName, QStringLiteral("TELMOOne-15.12.2026-14.05"));
    EXPECT_EQ(opened.cells, cellsOf({u"1", u"15.12.2026", u"14:05:09", u"0.12", u"1.50", u"17",
                                     u"2", u"15.12.2026", u"00:00:01", u"0.20", u"1.60", u"20"}));
}

struct MalformedCase {
    const char* name;
    std::vector<OvString> cells;
    std::int32_t columns;
};

class MalformedFileTest : public TableFilesTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFileTest, IsRefusedWhole) {
    {
        const uitest::ScriptedFileDialogs save{{true, at("bad.telmoOne"), 1}};
        dataFileDialog dialog(dataFileTypeTelmoOne);
        ASSERT_EQ(dialog.saveDialogRun(fileKindMaskAll, fileKindData), fileKindData);
        ASSERT_TRUE(dialog.write(tableOf(GetParam().cells, GetParam().columns), serial, fileKindData));
    }
    const uitest::ScriptedFileDialogs dialogs{{true, at("bad.telmoOne"), 1}};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    textTable table = tableOf(cellsOf({u"kept"}));
    OvString chosenSerial = u"kept";
    EXPECT_FALSE(telmoOneTableFileChoose(table, chosenSerial));
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("Data file incorrect"));
    EXPECT_EQ(table.cells, cellsOf({u"kept"}));
    EXPECT_EQ(chosenSerial, OvString(u"kept"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedFileTest,
    ::testing::Values(MalformedCase{"AValueNoNumber", doseOf(u"?"), telmoOneColumnCount},
                      MalformedCase{"AValueWithATrailingLetter", doseOf(u"0.5x"), telmoOneColumnCount},
                      MalformedCase{"TwoReadingsARow", firstTwoRows(), 2 * telmoOneColumnCount}),
    uitest::caseName<MalformedCase>);

TEST_F(TableFilesTest, AFailedWriteIsToldAndAnEmptyTableAsksNothing) {
    telmoOneTableSave(rows(), request());
    append(Reading{14, 5, 9, 0.12, 1.5, 17});
    // A data file and an export alike, each name taken by a folder.
    for (const auto& [name, filterIndex] : {std::pair{"taken.telmoOne", 1}, std::pair{"taken.csv", 2}}) {
        std::filesystem::create_directory(scratch_.at(name));
        const uitest::ScriptedFileDialogs dialogs{{true, at(name), filterIndex}};
        const uitest::ScriptedBoxes boxes{ui::idOk};
        telmoOneTableSave(rows(), request());
        EXPECT_EQ(boxes.asked().front().text.toStdString(),
                  ("Failed to save the file " + at(name) + ".\nIs a directory").toStdString());
        EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
    }
}

TEST(TelmoOneSuggestedName, TheTimeWithoutSecondsBlanksOrDots) {
    ovDT at = 0;
    ovDTCompose(at, 2026, 3, 9, 21, 7, 45, 0);
    EXPECT_EQ(telmoOneSuggestedFileNameGet(OvDateTime(at), {dateDayMonthYear, time12Hour}),
              OvString(u"TELMOOne-09.03.2026-9.07pm"));
    EXPECT_EQ(telmoOneSuggestedFileNameGet(OvDateTime(at), {dateYearMonthDay, time24Hour}),
              OvString(u"TELMOOne-2026.03.09-21.07"));
}

} // namespace
