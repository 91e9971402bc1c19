// A PX420 session through every road a user takes with it: saved as a data file and opened
// again into the same session; exported as CSV and as XLS and read back cell by cell. The
// session holds the records as the instrument stores them (the download brings exactly these
// bytes), with descriptions that a careless writer would break.

#include "app/data/files/dataFileDialog.h"
#include "app/data/px420table/px420SessionTable.h"
#include "app/data/px420table/px420TableParse.h"
#include "app/data/valuetexts/textUtilities.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "Px420TableTestSupport.h"

#include <gtest/gtest.h>

#include <freexl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* serial = u"010203-0100-000042";

// The cells of a CSV text, row after row, quoted cells as RFC 4180 reads them; every cell of
// the program's export ends with its separator, the last of a row too.
std::vector<std::string> csvCells(const std::string& text) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char unit = text[at];
        if (quoted) {
            if (unit == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                cell += '"';
                ++at;
            } else if (unit == '"') {
                quoted = false;
            } else {
                cell += unit;
            }
        } else if (unit == '"') {
            quoted = true;
        } else if (unit == ',') {
            cells.push_back(cell);
            cell.clear();
        } else if (unit != '\r' && unit != '\n') {
            cell += unit;
        }
    }
    return cells;
}

class Px420SessionFiles : public ::testing::Test {
protected:
    Px420SessionFiles() {
        std::string pattern = testing::TempDir() + "ov_px420_files_XXXXXX";
        folder_ = ::mkdtemp(pattern.data());
    }
    ~Px420SessionFiles() override { std::filesystem::remove_all(folder_); }

    // Saves the session's table of the kind through the save dialog, as the screen does.
    std::filesystem::path save(const char* name, std::int32_t kind) {
        const std::filesystem::path file = folder_ / name;
        const uitest::ScriptedFileDialogs dialogs{{true, QString::fromStdString(file.string()), 1}};
        const uitest::ShellRecorder shell;
        dataFileDialog dialog(dataFileTypePx420);
        EXPECT_EQ(dialog.saveDialogRun(fileKindMaskAll, fileKindData), kind);
        EXPECT_TRUE(dialog.write(px420TableBuild(session_, kind), serial, kind));
        return file;
    }

    std::filesystem::path folder_;
    const px420Session session_ =
        px420tabletest::threeSeriesSession({u"Подвал; north wall", u"line one\nline two", u"100% \"quoted\""});
};

TEST_F(Px420SessionFiles, ADataFileOpensIntoTheSameSession) {
    const std::filesystem::path file = save("PX420-15.12.2026-14.05.px420", fileKindData);
    dataFileDialog dialog(dataFileTypeBoth);
    textTable rows;
    OvString openedSerial;
    dataFileType type = dataFileTypeNone;
    ASSERT_TRUE(dialog.fileOpen(OvString::fromUtf8(file.string()), rows, openedSerial, type));
    EXPECT_EQ(type, dataFileTypePx420);
    EXPECT_EQ(openedSerial, OvString(serial));

    px420Session opened;
    ASSERT_TRUE(px420TableParse(rows.cells, opened));
    EXPECT_EQ(opened.dumpBuild(), session_.dumpBuild());
    EXPECT_EQ(opened.settings.pack(), session_.settings.pack());
    ASSERT_EQ(opened.series.size(), session_.series.size());
    for (std::size_t index = 0; index < opened.series.size(); ++index) {
        EXPECT_EQ(opened.series[index].texts.description, session_.series[index].texts.description) << index;
    }
}

TEST_F(Px420SessionFiles, TheCsvExportReadsBackCellByCell) {
    const std::filesystem::path file = save("export.csv", fileKindCsv);
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> expected;
    const textTable table = px420TableBuild(session_, fileKindCsv);
    for (const OvString& cell : table.cells) {
        expected.push_back(OvString::toUtf8(htmlStrip(cell)));
    }
    EXPECT_EQ(csvCells(text), expected);
}

TEST_F(Px420SessionFiles, TheXlsExportReadsBackCellByCell) {
    const std::filesystem::path file = save("export.xls", fileKindXls);
    const textTable table = px420TableBuild(session_, fileKindXls);
    const void* workbook = nullptr;
    ASSERT_EQ(freexl_open(file.c_str(), &workbook), FREEXL_OK);
    ASSERT_EQ(freexl_select_active_worksheet(workbook, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short columns = 0;
    ASSERT_EQ(freexl_worksheet_dimensions(workbook, &rows, &columns), FREEXL_OK);
    EXPECT_EQ(rows, static_cast<unsigned int>(table.rows));
    EXPECT_EQ(columns, static_cast<unsigned short>(table.columns));
    for (std::int32_t row = 0; row < table.rows; ++row) {
        for (std::int32_t column = 0; column < table.columns; ++column) {
            FreeXL_CellValue cell;
            ASSERT_EQ(freexl_get_cell_value(workbook, row, static_cast<unsigned short>(column), &cell), FREEXL_OK);
            const OvString expected = htmlStrip(table.cells[static_cast<std::size_t>(row * table.columns + column)]);
            // A cell that shows a plain number is written as that number.
            if (cell.type == FREEXL_CELL_INT || cell.type == FREEXL_CELL_DOUBLE) {
                const double value = cell.type == FREEXL_CELL_INT ? cell.value.int_value : cell.value.double_value;
                EXPECT_DOUBLE_EQ(value, std::stod(OvString::toUtf8(expected))) << row << ", " << column;
                continue;
            }
            const std::string actual = cell.type == FREEXL_CELL_SST_TEXT ? cell.value.text_value : "";
            EXPECT_EQ(actual, OvString::toUtf8(expected)) << row << ", " << column;
        }
    }
    freexl_close(workbook);
}

} // namespace
