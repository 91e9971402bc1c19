// Data files as users keep them: written by an earlier build of the program and checked in as
// they were written, so that a change to the format or the reader that strands them fails
// here. Never write these files anew to make a test pass.

#include "app/data/files/dataFileDialog.h"
#include "app/data/px420table/px420SessionTable.h"
#include "app/data/px420table/px420TableParse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

OvString fixtureOf(const char* name) {
    return OvString::fromUtf8(std::string(OV_PX420_FILE_FIXTURES) + "/" + name);
}

// The table the file opens into, and its session; a file that does not open fails the test.
struct openedFile {
    textTable rows;
    OvString serial;
    px420Session session;
};

openedFile opened(const char* name) {
    openedFile file;
    dataFileDialog dialog(dataFileTypePx420);
    dataFileType type = dataFileTypeNone;
    // A file that does not open also shows "Data file incorrect", a box no test answers.
    EXPECT_TRUE(dialog.fileOpen(fixtureOf(name), file.rows, file.serial, type)) << name;
    EXPECT_EQ(type, dataFileTypePx420);
    EXPECT_TRUE(px420TableParse(file.rows.cells, file.session)) << name;
    return file;
}

// Two series under the factory settings; the first series' description starts with '=' and
// holds ';' and non-Latin text, the second series has a reading whose activity is not valid,
// the first one whose climate is not valid.
TEST(Px420EarlierFileTest, OpensIntoTheRowsItWasSavedFrom) {
    const openedFile file = opened("two-series.px420");
    EXPECT_EQ(file.serial, u"010203-0100-000042");
    const std::vector<OvString> rows = {
        u"0703FF1F033C00000000484300004843",
        u"02000000100E0E000000C8420000AC410000204200488257B0000000A5A5A5A5"
        u"02000100100E06000000CA420000AC41000020428036B957B0000000A5A5A5A5"
        u"01000000100E0E000000C8420000AC410000204200488257B0000000A5A5A5A5"
        u"01000100100E0A000000CA420000AC41000020428036B957B0000000A5A5A5A5"
        u"01000200100E0E000000CC420000AC41000020420025F057B0000000A5A5A5A5",
        u"\u0001=Подвал%3B 地下室 north",
        u"Attic",
    };
    EXPECT_EQ(file.rows.columns, 1);
    EXPECT_EQ(file.rows.rows, 4);
    EXPECT_EQ(file.rows.cells, rows);
}

TEST(Px420EarlierFileTest, ShowsEveryReadingAsItWasSaved) {
    const openedFile file = opened("two-series.px420");
    const std::vector<std::vector<OvString>> expected = {
        {u"Series", u"№", u"Start date", u"Start time", u"Exposition", u"Rn activity", u"Temperature", u"Humidity", u"Descripton"},
        {u" ", u" ", u" ", u" ", u" ", u"Bq/m³", u"°C", u"%", u"=Подвал; 地下室 north"},
        {u"3", u"1", u"01.01.2024", u"00:00", u"1:00", u"100", u"21.5", u"40", u" "},
        {u"3", u"2", u"01.01.2024", u"01:00", u"1:00", u"101", u"-", u"-", u" "},
        {u"Series", u"№", u"Start date", u"Start time", u"Exposition", u"Rn activity", u"Temperature", u"Humidity", u"Descripton"},
        {u" ", u" ", u" ", u" ", u" ", u"Bq/m³", u"°C", u"%", u"Attic"},
        {u"2", u"1", u"01.01.2024", u"00:00", u"1:00", u"100", u"21.5", u"40", u" "},
        {u"2", u"2", u"01.01.2024", u"01:00", u"1:00", u"-", u"21.5", u"40", u" "},
        {u"2", u"3", u"01.01.2024", u"02:00", u"1:00", u"102", u"21.5", u"40", u" "},
    };
    const textTable table = px420TableBuild(file.session, fileKindCsv);
    ASSERT_EQ(table.columns, px420ExportColumnCount);
    ASSERT_EQ(table.rows, static_cast<std::int32_t>(expected.size()));
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (std::size_t column = 0; column < expected[row].size(); ++column) {
            EXPECT_EQ(table.cells[row * px420ExportColumnCount + column], expected[row][column])
                << "row " << row << ", column " << column;
        }
    }
}

// A description pasted with half of a surrogate pair: earlier builds wrote that unit as it
// stood, and the file opens with it.
TEST(Px420EarlierFileTest, ADescriptionHoldingALoneSurrogateOpensAsItWasWritten) {
    const openedFile file = opened("lone-surrogate.px420");
    ASSERT_EQ(file.session.series.size(), 2u);
    EXPECT_EQ(file.session.series[0].texts.description, std::u16string(u"Pasted ") + char16_t(0xD83D) + u" end");
    // The blank of a series without a description.
    EXPECT_EQ(file.session.series[1].texts.description, u" ");
}

} // namespace
