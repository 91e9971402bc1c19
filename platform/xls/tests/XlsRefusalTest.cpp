// What the writer refuses and what it leaves behind: tables beyond the format's limits are refused
// before anything is written; a file that cannot be written leaves no temporary file; an existing
// workbook is replaced whole, through a link and keeping its mode.

#include "XlsTestSupport.h"

#include "platform/xls/BiffRecords.h"
#include "platform/xls/Limits.h"
#include "platform/xls/WorkbookStream.h"
#include "platform/xls/XlsWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace xls::test {
namespace {

struct RefusalCase {
    const char* name;
    std::function<std::vector<Sheet>()> sheets;
    const char* message;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

Sheet rowsOfOneCell(std::size_t rows) {
    Sheet sheet{.name = u"Sheet1"};
    sheet.rows.assign(rows, {u"x"});
    return sheet;
}

const RefusalCase kRefusals[] = {
    {"RowBeyondTheLimit", [] { return std::vector{rowsOfOneCell(65537)}; },
     "The table has 65537 rows; an XLS sheet holds at most 65536"},
    {"ColumnBeyondTheLimit",
     [] {
         Sheet sheet{.name = u"Sheet1"};
         sheet.cellSet(0, 256, u"x");
         return std::vector{sheet};
     },
     "The table has 257 columns; an XLS sheet holds at most 256"},
    {"SizedColumnBeyondTheLimit",
     [] {
         Sheet sheet{.name = u"Sheet1", .columnWidthsPx = std::vector<int>(257, 40)};
         return std::vector{sheet};
     },
     "The table has 257 columns; an XLS sheet holds at most 256"},
    {"CellBeyondTheLimit",
     [] {
         Sheet sheet{.name = u"Sheet1"};
         sheet.cellSet(2, 1, std::u16string(32768, u'Я'));
         return std::vector{sheet};
     },
     "The cell in row 3, column 2 holds 32768 characters; an XLS cell holds at most 32767"},
    {"SheetNameTooLong", [] { return std::vector{Sheet{.name = std::u16string(32, u'n')}}; },
     "The sheet name has 32 characters; an XLS sheet name holds 1 to 31"},
    {"NoSheet", [] { return std::vector<Sheet>{}; }, "An XLS workbook needs at least one sheet"},
};

class XlsRefusal : public ::testing::TestWithParam<RefusalCase> {
protected:
    TempFolder folder_;
};

TEST_P(XlsRefusal, NamesTheLimitAndWritesNothing) {
    const auto path = folder_.path() / "book.xls";
    try {
        write(path, GetParam().sheets());
        FAIL() << "written";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    EXPECT_TRUE(folder_.names().empty());
}

INSTANTIATE_TEST_SUITE_P(Limits, XlsRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// At each limit itself the sheet is written whole. (A cell this long spans several CONTINUE records,
// which libfreexl cannot join, so the stream is read here and xlrd reads long strings in the script.)
TEST(XlsLimits, EveryLimitItselfIsAccepted) {
    Sheet sheet{.name = std::u16string(31, u'n')};
    sheet.cellSet(0, 255, std::u16string(32767, u'Я'));
    sheet.cellSet(65535, 0, u"last");
    EXPECT_NO_THROW(limitsCheck({sheet}));
    const auto records = recordsSplit(workbookStream({sheet}));
    EXPECT_EQ(sharedStringsStrictRead(records), (std::vector<std::u16string>{std::u16string(32767, u'Я'), u"last"}));
    const auto dimensions = std::find_if(records.begin(), records.end(), [](const Record& record) {
        return record.type == static_cast<std::uint16_t>(RecordType::Dimensions);
    });
    ASSERT_NE(dimensions, records.end());
    EXPECT_EQ(dimensions->data, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));
}

Sheet oneCell(std::u16string text) {
    return Sheet{.name = u"Sheet1", .rows = {{std::move(text)}}};
}

TEST(XlsFile, AnExistingFileIsReplacedWhole) {
    TempFolder folder;
    const auto path = folder.path() / "book.xls";
    std::ofstream(path) << std::string(100000, 'o'); // longer than the new workbook
    write(path, {oneCell(u"new")});
    const auto read = freexlRead(path);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].rows, (std::vector<std::vector<std::string>>{{"new"}}));
    EXPECT_LT(std::filesystem::file_size(path), 100000u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"book.xls"});
}

// Replaced as every save of the program replaces a file: a link stays a link and its target
// takes the workbook, and the target keeps its permission bits.
TEST(XlsFile, ALinkStaysALinkAndTheTargetKeepsItsMode) {
    TempFolder folder;
    const auto target = folder.path() / "kept.xls";
    const auto link = folder.path() / "book.xls";
    std::ofstream(target) << "old";
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink("kept.xls", link);
    write(link, {oneCell(u"new")});
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto read = freexlRead(target);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].rows, (std::vector<std::vector<std::string>>{{"new"}}));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"book.xls", "kept.xls"}));
}

// Targets that cannot be written, as the file dialog may hand them over; "" for the target itself.
struct UnwritableCase {
    const char* name;
    const char* prepare; // made in the folder before writing: a file or a folder of this name
    bool prepareFolder;
    const char* target;
};

void PrintTo(const UnwritableCase& unwritable, std::ostream* out) {
    *out << unwritable.name;
}

const UnwritableCase kUnwritable[] = {
    {"MissingFolder", "", false, "missing/book.xls"},
    {"FolderIsAFile", "file", false, "file/book.xls"},
    {"TargetIsAFolder", "book.xls", true, "book.xls"},
};

class XlsUnwritable : public ::testing::TestWithParam<UnwritableCase> {
protected:
    TempFolder folder_;
};

TEST_P(XlsUnwritable, FailsWithTheFileNamedAndLeavesNothing) {
    const auto& unwritable = GetParam();
    if (*unwritable.prepare != '\0') {
        if (unwritable.prepareFolder)
            std::filesystem::create_directory(folder_.path() / unwritable.prepare);
        else
            std::ofstream(folder_.path() / unwritable.prepare) << "data";
    }
    const auto before = folder_.names();
    const auto path = folder_.path() / unwritable.target;
    try {
        write(path, {oneCell(u"x")});
        FAIL() << "written";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Failed to write " + path.string() + ": ", 0), 0u) << error.what();
    }
    EXPECT_EQ(folder_.names(), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, XlsUnwritable, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace xls::test
