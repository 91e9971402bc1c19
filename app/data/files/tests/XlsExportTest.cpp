// The XLS road: the worksheet's cells and widths, the written workbook shown, and tables
// beyond the format refused with their reason.

#include "app/data/files/dataFileDialog.h"
#include "app/data/files/xlsSheetBuild.h"
#include "app/data/services/platformServices.h"
#include "framework/core/OvLocale.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "DataFilesTestSupport.h"

#include <gtest/gtest.h>

#include <QFont>

#include <cmath>

namespace {

using filestest::tableOf;

TEST(XlsSheetTest, CellsStrippedCentredNumbersAsNumbersAndColumnsSizedByTheirLongestText) {
    const QFont font;
    const xls::Sheet sheet = xlsSheetBuild(tableOf(3, {u"abc", u"", u"<b>abcd</b>", //
                                                       u"ab", u"", u"abc"}),
                                           font);
    EXPECT_EQ(sheet.name, u"Sheet1");
    EXPECT_TRUE(sheet.centred);
    EXPECT_TRUE(sheet.numbers) << "numbers as the table shows them go in as numbers";
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.rows[0][2], u"abcd");
    EXPECT_EQ(sheet.rows[1][0], u"ab");
    ASSERT_EQ(sheet.columnWidthsPx.size(), 3u);
    EXPECT_EQ(sheet.columnWidthsPx[0], std::lround(textWidthGet(font, u"abc") * 3));
    EXPECT_EQ(sheet.columnWidthsPx[1], 0);
    EXPECT_EQ(sheet.columnWidthsPx[2], std::lround(textWidthGet(font, u"abcd") * 2));
    EXPECT_GT(sheet.columnWidthsPx[0], 0);
}

TEST(XlsWriteTest, TheWorkbookIsWrittenThenShown) {
    const filestest::ScratchFolder scratch;
    dataFileDialog dialog(dataFileTypePx420);
    dialog.path = OvPath::createFromFilePath(scratch.text("t.xls"));
    dialog.pathText = scratch.text("t.xls");
    const uitest::ShellRecorder shell;
    EXPECT_TRUE(dialog.write(tableOf(2, {u"Радон", u"1.5"}), u"SN", fileKindXls));
    EXPECT_EQ(filestest::bytesRead(scratch.at("t.xls")).substr(0, 4), "\xD0\xCF\x11\xE0");
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened().front().toLocalFile(), ui::qt(scratch.text("t.xls")));
}

TEST(XlsWriteTest, RowsBeyondTheFormatAreRefusedWithTheirReason) {
    const filestest::ScratchFolder scratch;
    dataFileDialog dialog(dataFileTypeTelmoOne);
    dialog.path = OvPath::createFromFilePath(scratch.text("t.xls"));
    dialog.pathText = scratch.text("t.xls");
    textTable table{std::vector<OvString>(65537, u"x"), 1, 65537};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_FALSE(dialog.write(table, u"SN", fileKindXls));
    EXPECT_FALSE(std::filesystem::exists(scratch.at("t.xls")));
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
}

// A workbook within the limits whose file cannot be written is told as every failed save is,
// through the catalogue, with the system's reason below.
TEST(XlsWriteTest, AFileThatCannotBeWrittenIsToldAsEveryFailedSave) {
    const filestest::ScratchFolder scratch;
    filestest::bytesWrite(scratch.at("plain"), "not a folder");
    const OvString pathText = scratch.text("plain") + u"/t.xls";
    dataFileDialog dialog(dataFileTypePx420);
    dialog.path = OvPath::createFromFilePath(pathText);
    dialog.pathText = pathText;
    const uitest::ScriptedBoxes boxes{ui::idOk};
    EXPECT_FALSE(dialog.write(tableOf(2, {u"Радон", u"1.5"}), u"SN", fileKindXls));
    ASSERT_EQ(boxes.asked().size(), 1);
    const QString told = ui::qt(OvString::format(
        OvLocale::defaultGet(), OvStringI18n::instanceGet().translationGet(u"Failed to save the file %s.").c_str(),
        OvVariant(pathText)));
    const QStringList lines = boxes.asked().front().text.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << boxes.asked().front().text.toStdString();
    EXPECT_EQ(lines[0], told);
    EXPECT_FALSE(lines[1].isEmpty()) << "the reason";
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
}

} // namespace
