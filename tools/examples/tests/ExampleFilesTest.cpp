// The example files the build wrote: each is offered by the open dialog started in the samples
// folder and read back by the program's reader of its family, whole.

#include "app/data/files/dataFileDialog.h"
#include "app/data/px420table/px420TableParse.h"
#include "app/devices/px420Session.h"
#include "app/telmoone/telmoOneQuantities.h"
#include "app/telmoone/telmoOneTableFiles.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct ExampleCase {
    const char* name;
    const char* file;
    dataFileType family;
    // PX420: the series of the session; TelmoOne: the table's rows.
    std::size_t count;
};

class ExampleFileTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleFileTest, OpensFromTheSamplesFolderWithItsFamilysReader) {
    const ExampleCase& c = GetParam();
    const std::filesystem::path samples = TELMOLAB_SAMPLES;
    dataFileDialog dialog(c.family);
    dialog.useSamplesPath = true;
    dialog.samplesPath = OvString::fromUtf8(samples.string());
    // A bare name, as a user picks it in the folder the dialog shows.
    const uitest::ScriptedFileDialogs dialogs{{true, QString::fromUtf8(c.file), 1}};
    textTable table;
    OvString serial;
    dataFileType family = dataFileTypeNone;
    ASSERT_TRUE(dialog.openDialogRun(table, serial, family));
    EXPECT_EQ(dialogs.asked().front().folder, QString::fromStdString(samples.string()));
    EXPECT_EQ(family, c.family);
    EXPECT_EQ(serial, OvString(u"010203-0049-001234"));
    if (c.family == dataFileTypePx420) {
        px420Session session;
        ASSERT_TRUE(px420TableParse(table.cells, session));
        EXPECT_EQ(session.series.size(), c.count);
    } else {
        EXPECT_TRUE(telmoOneTableValid(table));
        EXPECT_EQ(table.cells.size(), c.count * telmoOneColumnCount);
    }
}

const ExampleCase exampleCases[] = {
    {"Px420TwoSeries", "PX420-two-series.px420", dataFileTypePx420, 2},
    {"Px420OneSeries", "PX420-one-series.px420", dataFileTypePx420, 1},
    {"TelmoOneOneMinute", "TELMOOne-one-minute.telmoOne", dataFileTypeTelmoOne, 60},
    {"TelmoOneTenMinutes", "TELMOOne-ten-minutes.telmoOne", dataFileTypeTelmoOne, 600},
};

INSTANTIATE_TEST_SUITE_P(Table, ExampleFileTest, ::testing::ValuesIn(exampleCases), uitest::caseName<ExampleCase>);

} // namespace
