// A TelmoOne data file as users keep them: written by an earlier build of the program and
// checked in as it was written, so that a change to the format or the reader that strands
// such files fails here. Never write the file anew to make the test pass.

#include "app/data/files/dataFileDialog.h"

#include "DataFilesTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EarlierDataFileTest, ATelmoOneFileOpensIntoTheTableItWasSavedFrom) {
    const OvString file = OvString::fromUtf8(std::string(OV_DATA_FILE_FIXTURES) + "/three-readings.telmoOne");
    dataFileDialog dialog(dataFileTypeBoth);
    textTable table;
    OvString serial;
    dataFileType type = dataFileTypeNone;
    // A file that does not open also shows "Data file incorrect", a box no test answers.
    ASSERT_TRUE(dialog.fileOpen(file, table, serial, type));
    EXPECT_EQ(type, dataFileTypeTelmoOne);
    EXPECT_EQ(serial, u"100001-0643-000042");
    filestest::tableExpectEq(table, filestest::tableOf(6, {
                                        u"1", u"15.12.2026", u"09:15:00", u"0.12", u"1.50", u"17",
                                        u"2", u"15.12.2026", u"09:16:00", u"0.10", u"1.52", u"14",
                                        u"3", u"16.12.2026", u"00:00:30", u"0.31", u"1.60", u"42",
                                    }));
}

} // namespace
