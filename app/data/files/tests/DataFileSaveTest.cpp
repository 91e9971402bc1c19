// Saving: the save dialog's flow with scripted dialogs and boxes, and the writers.

#include "app/data/files/dataFile.h"
#include "app/data/files/dataFileDialog.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "DataFilesTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using filestest::tableOf;

struct SaveFlowCase {
    const char* name;
    // Relative to the scratch folder; "existing.px420" and "existing.csv" exist.
    const char* typed;
    int filterIndex;
    // The one box expected and its answer; 0 for none.
    int boxAnswer;
    std::int32_t kind;
    // The file whose folders exist afterwards, relative to the scratch folder; empty for none.
    const char* target;
    // A folder that must not have been made; empty for none.
    const char* notMade;
};

class SaveFlowTest : public ::testing::TestWithParam<SaveFlowCase> {};

TEST_P(SaveFlowTest, DecidesTheKindBeforeMakingFoldersOrAsking) {
    const SaveFlowCase& c = GetParam();
    const filestest::ScratchFolder scratch;
    filestest::bytesWrite(scratch.at("existing.px420"), "old");
    filestest::bytesWrite(scratch.at("existing.csv"), "old");
    dataFileDialog dialog(dataFileTypePx420);
    dialog.suggestedName = u"PX420-15.12.2026-14.05";
    const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(scratch.text(c.typed)), c.filterIndex}};
    const auto boxes =
        c.boxAnswer != 0
            ? std::make_unique<uitest::ScriptedBoxes>(std::initializer_list<int>{c.boxAnswer})
            : std::make_unique<uitest::ScriptedBoxes>(std::initializer_list<int>{});

    EXPECT_EQ(dialog.saveDialogRun(fileKindMaskAll, fileKindData), c.kind);

    const ui::FileDialogRequest& request = dialogs.asked().front();
    EXPECT_EQ(request.kind, ui::FileDialogKind::save);
    EXPECT_EQ(request.filter, QStringLiteral("PX420 data (*.px420)|*.px420|csv|*.csv|xls|*.xls|"));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, QStringLiteral(".px420"));
    EXPECT_EQ(request.fileName, QStringLiteral("PX420-15.12.2026-14.05"));
    if (*c.target != 0) {
        EXPECT_TRUE(std::filesystem::is_directory(scratch.at(c.target).parent_path()));
        EXPECT_EQ(dialog.pathText, scratch.text(c.target));
    }
    if (*c.notMade != 0) {
        EXPECT_FALSE(std::filesystem::exists(scratch.at(c.notMade)));
    }
    EXPECT_EQ(filestest::bytesRead(scratch.at("existing.px420")), "old");
}

const SaveFlowCase saveFlowCases[] = {
    {"DottedNameGetsTheNativeExtension", "new/deeper/PX420-15.12.2026-14.05", 1, 0, fileKindData,
     "new/deeper/PX420-15.12.2026-14.05.px420", ""},
    {"CsvNameWithTheNativeFilter", "a.csv", 1, 0, fileKindCsv, "a.csv", ""},
    {"XlsNameWithTheCsvFilter", "a.xls", 2, 0, fileKindXls, "a.xls", ""},
    {"NameWithoutExtensionTakesTheSelectedFilters", "sheet", 3, 0, fileKindXls, "sheet.xls", ""},
    {"ExistingFileReplaced", "existing.px420", 1, ui::idOk, fileKindData, "existing.px420", ""},
    {"ExistingFileKept", "existing.csv", 1, ui::idCancel, fileKindNone, "existing.csv", ""},
    {"CapitalExtensionIsTold", "made/not/a.CSV", 2, ui::idOk, fileKindNone, "", "made"},
    {"CapitalNativeExtensionIsTold", "other/a.PX420", 1, ui::idOk, fileKindNone, "", "other"},
};

INSTANTIATE_TEST_SUITE_P(Table, SaveFlowTest, ::testing::ValuesIn(saveFlowCases),
                         uitest::caseName<SaveFlowCase>);

TEST(SaveFlowTest, OverwriteQuestionNamesTheFile) {
    const filestest::ScratchFolder scratch;
    filestest::bytesWrite(scratch.at("existing.px420"), "old");
    dataFileDialog dialog(dataFileTypePx420);
    const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(scratch.text("existing.px420")), 1}};
    const uitest::ScriptedBoxes boxes{ui::idCancel};
    EXPECT_EQ(dialog.saveDialogRun(fileKindMaskAll, fileKindData), fileKindNone);
    const ui::BoxRequest& box = boxes.asked().front();
    EXPECT_EQ(box.text, QStringLiteral("File %1 already exists.\nDo you want to overwrite it?")
                            .arg(ui::qt(scratch.text("existing.px420"))));
    EXPECT_EQ(box.buttons, ui::BoxButtons::okCancel);
    EXPECT_EQ(box.defaultResult, ui::idOk);
}

TEST(SaveFlowTest, CancelChangesNothing) {
    dataFileDialog dialog(dataFileTypeTelmoOne);
    const uitest::ScriptedFileDialogs dialogs{{}};
    EXPECT_EQ(dialog.saveDialogRun(fileKindMaskAll, fileKindData), fileKindNone);
    EXPECT_TRUE(dialog.pathText.empty());
    EXPECT_EQ(dialogs.asked().front().fileName, QString());
}

// A dialog as the save flow leaves it for the file.
std::unique_ptr<dataFileDialog> dialogFor(dataFileType type, const OvString& file) {
    auto dialog = std::make_unique<dataFileDialog>(type);
    dialog->path = OvPath::createFromFilePath(file);
    dialog->pathText = file;
    return dialog;
}

TEST(WriteTest, CsvIsWrittenThenShown) {
    const filestest::ScratchFolder scratch;
    const auto dialog = dialogFor(dataFileTypePx420, scratch.text("t.csv"));
    const uitest::ShellRecorder shell;
    EXPECT_TRUE(dialog->write(tableOf(2, {u"A", u"B", u"C", u"D,E"}), u"SN", fileKindCsv));
    EXPECT_EQ(filestest::bytesRead(scratch.at("t.csv")), "A,B,\nC,\"D,E\",\n");
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened().front().toLocalFile(), ui::qt(scratch.text("t.csv")));
}

TEST(WriteTest, RussianCsvUsesSemicolonsAndWindows1251) {
    const filestest::ScratchFolder scratch;
    const auto dialog = dialogFor(dataFileTypeTelmoOne, scratch.text("t.csv"));
    dialog->localeSet(u"ru");
    const uitest::ShellRecorder shell;
    EXPECT_TRUE(dialog->write(tableOf(2, {u"Доза", u"1,5"}), u"SN", fileKindCsv));
    EXPECT_EQ(filestest::bytesRead(scratch.at("t.csv")), "\xC4\xEE\xE7\xE0;1,5;\n");
}

// The CSV form of one cell beside a number: a text cell that a spreadsheet would read as a
// formula gets a leading "'" (numbers, the "-" of a reading that is not valid and other texts
// stand as they are), and what the export encoding cannot hold is replaced while the rest of
// the file is written.
struct CsvCellCase {
    const char* name;
    const char16_t* locale;
    std::u16string cell;
    const char* written;
};

class CsvCellTest : public ::testing::TestWithParam<CsvCellCase> {};

TEST_P(CsvCellTest, IsWrittenSafely) {
    const filestest::ScratchFolder scratch;
    const auto dialog = dialogFor(dataFileTypeTelmoOne, scratch.text("t.csv"));
    dialog->localeSet(GetParam().locale);
    const uitest::ShellRecorder shell;
    textTable table = tableOf(2, {u"", u"-1.5"});
    table.cells[0] = OvString(GetParam().cell);
    ASSERT_TRUE(dialog->write(table, u"SN", fileKindCsv));
    EXPECT_EQ(filestest::bytesRead(scratch.at("t.csv")), GetParam().written);
    EXPECT_EQ(shell.opened().size(), 1);
}

const CsvCellCase csvCellCases[] = {
    {"Equals", u"en", u"=40+2", "'=40+2,-1.5,\n"},
    {"Plus", u"en", u"+cmd", "'+cmd,-1.5,\n"},
    {"Minus", u"en", u"-2+3", "'-2+3,-1.5,\n"},
    {"LoneMinusOfANotValidReading", u"en", u"-", "-,-1.5,\n"},
    {"LoneMinusRussian", u"ru", u"-", "-;-1.5;\n"},
    {"DoubleMinus", u"en", u"--", "'--,-1.5,\n"},
    {"At", u"en", u"@SUM(A1)", "'@SUM(A1),-1.5,\n"},
    {"Tab", u"en", u"\t=1", "'\t=1,-1.5,\n"},
    {"CarriageReturnQuoted", u"en", u"\r=1", "\"'\r=1\",-1.5,\n"},
    {"FormulaInsideTags", u"en", u"<b>=HYPERLINK(1)</b>", "'=HYPERLINK(1),-1.5,\n"},
    {"RussianFormula", u"ru", u"=1;2", "\"'=1;2\";-1.5;\n"},
    {"NegativeWholeNumber", u"en", u"-40", "-40,-1.5,\n"},
    {"EqualsInside", u"en", u"a=b", "a=b,-1.5,\n"},
    {"Empty", u"en", u"", ",-1.5,\n"},
    {"Windows1251", u"ru", u"Доза 測定 ✓ 😀", "\xC4\xEE\xE7\xE0 ?? ? ?;-1.5;\n"},
    {"Windows1251LoneSurrogate", u"ru", std::u16string(u"Доза") + char16_t(0xD83D), "\xC4\xEE\xE7\xE0?;-1.5;\n"},
    {"Utf8LoneSurrogate", u"en", std::u16string(u"a") + char16_t(0xDC00) + u"b", "a\xEF\xBF\xBD" "b,-1.5,\n"},
    {"Utf8PairKept", u"en", u"測定 ✓ 😀", "\xE6\xB8\xAC\xE5\xAE\x9A \xE2\x9C\x93 \xF0\x9F\x98\x80,-1.5,\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, CsvCellTest, ::testing::ValuesIn(csvCellCases), uitest::caseName<CsvCellCase>);

TEST(WriteTest, TheDataFileKeepsFormulaTextsAsTheyAre) {
    const filestest::ScratchFolder scratch;
    const auto dialog = dialogFor(dataFileTypePx420, scratch.text("t.px420"));
    const textTable table = tableOf(2, {u"=40+2", u"-5.3", u"@x", u"+1"});
    ASSERT_TRUE(dialog->write(table, u"SN", fileKindData));
    dataFileDialog reader(dataFileTypePx420);
    textTable read;
    OvString serial;
    dataFileType type = dataFileTypeNone;
    ASSERT_TRUE(reader.fileOpen(scratch.text("t.px420"), read, serial, type));
    EXPECT_EQ(read.cells, table.cells);
}

struct RefusedWriteCase {
    const char* name;
    const char* file;
    textTable table;
    std::int32_t kind;
    // The system's reason when the file itself could not be written.
    const char16_t* reason = u"";
};

class RefusedWriteTest : public ::testing::TestWithParam<RefusedWriteCase> {};

TEST_P(RefusedWriteTest, ReturnsFalseAndWritesNothing) {
    const filestest::ScratchFolder scratch;
    filestest::bytesWrite(scratch.at("plain"), "a file, not a folder");
    const auto dialog = dialogFor(dataFileTypePx420, scratch.text(GetParam().file));
    EXPECT_FALSE(dialog->write(GetParam().table, u"26 12 34-1234-123456", GetParam().kind));
    EXPECT_EQ(dialog->serialText, OvString(u"26 12 34-1234-123456"));
    EXPECT_EQ(dialog->writeFailureReason, GetParam().reason);
    EXPECT_FALSE(std::filesystem::exists(scratch.at(GetParam().file)));
}

const RefusedWriteCase refusedWriteCases[] = {
    {"NoColumns", "t.csv", textTable{{u"a"}, 0, 1}, fileKindCsv},
    {"NoRows", "t.px420", textTable{{u"a"}, 1, 0}, fileKindData},
    {"TooFewCells", "t.px420", textTable{{u"a"}, 2, 1}, fileKindData},
    {"CapitalCsv", "t.CSV", tableOf(1, {u"a"}), fileKindCsv},
    {"CsvKindOfXlsName", "t.xls", tableOf(1, {u"a"}), fileKindCsv},
    {"KindMask", "t.csv", tableOf(1, {u"a"}), fileKindCsv | fileKindData},
    {"OtherFamily", "t.telmoOne", tableOf(1, {u"a"}), fileKindData},
    {"CsvInAFolderThatIsAFile", "plain/t.csv", tableOf(1, {u"a"}), fileKindCsv, u"Not a directory"},
    {"DataFileInAMissingFolder", "missing/t.px420", tableOf(1, {u"a"}), fileKindData, u"No such file or directory"},
};

INSTANTIATE_TEST_SUITE_P(Table, RefusedWriteTest, ::testing::ValuesIn(refusedWriteCases),
                         uitest::caseName<RefusedWriteCase>);

TEST(WriteTest, EmptyPathTextIsRefused) {
    dataFileDialog dialog(dataFileTypePx420);
    EXPECT_FALSE(dialog.write(tableOf(1, {u"a"}), u"SN", fileKindData));
}

} // namespace
