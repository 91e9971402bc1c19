// Saving and opening a session through the dialogs as the user answers them: the data file
// written and opened back into an equal session, a cancelled save that leaves no trace, a
// write that fails told in one error box, and the open dialog taking only PX420 data files.

#include "app/data/files/dataFileDialog.h"
#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/data/px420table/px420SessionTable.h"
#include "app/px420/px420SessionFiles.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include "Px420RoadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using px420roadtest::seriesPoints;
using px420roadtest::sessionOf;

constexpr const char16_t* serial = u"010203-0100-000042";
constexpr const char16_t* suggested = u"PX420-15.12.2026-14.05";

class Px420SessionSaveTest : public ::testing::Test {
protected:
    Px420SessionSaveTest() { session_.seriesDescriptionSet(0, u"cellar; north wall"); }

    QString at(const std::string& name) const { return ui::qt(scratch_.text(name)); }

    filestest::ScratchFolder scratch_;
    px420Session session_ = sessionOf(seriesPoints(3, 5));
};

TEST_F(Px420SessionSaveTest, ADataFileOpensBackIntoAnEqualSession) {
    const uitest::ScriptedFileDialogs dialogs{{true, at("saved"), 1}, {true, at("saved.px420"), 1}};
    px420SessionSave(session_, serial, suggested);
    std::vector<OvString> rows;
    OvString openedSerial;
    ASSERT_TRUE(px420SessionFileChoose(rows, openedSerial));
    px420Session opened;
    ASSERT_TRUE(px420SessionRowsLoad(rows, opened));

    const ui::FileDialogRequest& save = dialogs.asked().front();
    EXPECT_EQ(save.kind, ui::FileDialogKind::save);
    EXPECT_EQ(save.fileName, ui::qt(suggested));
    EXPECT_EQ(save.defaultExt, QStringLiteral(".px420"));
    EXPECT_EQ(save.filterIndex, 1);
    EXPECT_EQ(save.filter, QStringLiteral("PX420 data (*.px420)|*.px420|csv|*.csv|xls|*.xls|"));
    EXPECT_EQ(dialogs.asked().back().kind, ui::FileDialogKind::open);
    EXPECT_EQ(openedSerial, OvString(serial));
    EXPECT_EQ(opened.dumpBuild(), session_.dumpBuild());
    EXPECT_EQ(opened.settings.pack(), session_.settings.pack());
    ASSERT_EQ(opened.series.size(), 1u);
    EXPECT_EQ(opened.series[0].texts.description, u"cellar; north wall");
}

TEST_F(Px420SessionSaveTest, ACsvExportIsWrittenAndOpenedWithTheDesktop) {
    const uitest::ScriptedFileDialogs dialogs{{true, at("export.csv"), 1}};
    const uitest::ShellRecorder shell;
    px420SessionSave(session_, serial, suggested);

    EXPECT_FALSE(filestest::bytesRead(scratch_.at("export.csv")).empty());
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened().front().toLocalFile(), at("export.csv"));
}

TEST_F(Px420SessionSaveTest, ACancelledSaveWritesAndShowsNothing) {
    const uitest::ScriptedFileDialogs dialogs{{}};
    const uitest::ScriptedBoxes boxes{};
    px420SessionSave(session_, serial, suggested);
    EXPECT_TRUE(std::filesystem::is_empty(scratch_.path()));
}

struct FailedWriteCase {
    const char* name;
    // Taken by a folder, so that the file cannot be written there.
    const char* file;
    // The box's text before the path and after it, the system's reason on a line of its own.
    const char* before;
    const char* after;
};

class Px420FailedSaveTest : public Px420SessionSaveTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(Px420FailedSaveTest, IsToldInOneErrorBox) {
    const FailedWriteCase& c = GetParam();
    std::filesystem::create_directory(scratch_.at(c.file));
    const uitest::ScriptedFileDialogs dialogs{{true, at(c.file), 1}};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    px420SessionSave(session_, serial, suggested);

    const ui::BoxRequest& box = boxes.asked().front();
    EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(c.before) + at(c.file))) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(QString::fromUtf8(c.after))) << box.text.toStdString();
    EXPECT_EQ(box.icon, ui::BoxIcon::error);
    EXPECT_EQ(box.buttons, ui::BoxButtons::ok);
    EXPECT_TRUE(std::filesystem::is_directory(scratch_.at(c.file)));
}

const FailedWriteCase failedWriteCases[] = {
    {"DataFile", "taken.px420", "Failed to save the file ", ".\nIs a directory"},
    {"Csv", "taken.csv", "Failed to save the file ", ".\nIs a directory"},
    {"Xls", "taken.xls", "Failed to save the file ", ".\nIs a directory"},
};

INSTANTIATE_TEST_SUITE_P(Table, Px420FailedSaveTest, ::testing::ValuesIn(failedWriteCases),
                         uitest::caseName<FailedWriteCase>);

// In the user's language, each save the same: the program's text, the system's reason below.
class Px420FailedSaveInRussianTest : public Px420FailedSaveTest {
protected:
    Px420FailedSaveInRussianTest() {
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        DmMain->i18nManager->localeSet(u"ru_RU");
    }
    ~Px420FailedSaveInRussianTest() override { DmMain->i18nManager->localeSet(u"en_GB"); }

    shelltest::MainWindowFixture main_;
};

TEST_P(Px420FailedSaveInRussianTest, IsToldInRussianWithTheReason) {
    std::filesystem::create_directory(scratch_.at(GetParam().file));
    const uitest::ScriptedFileDialogs dialogs{{true, at(GetParam().file), 1}};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    px420SessionSave(session_, serial, suggested);
    EXPECT_EQ(boxes.asked().front().text.toStdString(),
              ("Не удалось сохранить файл " + at(GetParam().file) + ".\nIs a directory").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, Px420FailedSaveInRussianTest, ::testing::ValuesIn(failedWriteCases),
                         uitest::caseName<FailedWriteCase>);

// What the open dialog gives back when it gives no PX420 file: nothing of the outputs changes.
class Px420FileChooseTest : public Px420SessionSaveTest {
protected:
    void expectNothingChosen() {
        std::vector<OvString> rows{u"kept"};
        OvString chosenSerial = u"kept";
        EXPECT_FALSE(px420SessionFileChoose(rows, chosenSerial));
        EXPECT_EQ(rows, std::vector<OvString>{u"kept"});
        EXPECT_EQ(chosenSerial, u"kept");
    }
};

TEST_F(Px420FileChooseTest, ACancelledDialogGivesNothing) {
    const uitest::ScriptedFileDialogs dialogs{{}};
    expectNothingChosen();
    EXPECT_EQ(dialogs.asked().front().filter.count(QStringLiteral("*.px420")), 2);
}

TEST_F(Px420FileChooseTest, AFileOfTheOtherFamilyIsIgnoredSilently) {
    const QString telmoOne = at("dosimeter." + OvString::toUtf8(dataFileExtGet(dataFileTypeTelmoOne)));
    {
        const uitest::ScriptedFileDialogs save{{true, telmoOne, 1}};
        dataFileDialog dialog(dataFileTypeTelmoOne);
        ASSERT_EQ(dialog.saveDialogRun(fileKindMaskAll, fileKindData), fileKindData);
        ASSERT_TRUE(dialog.write(px420TableBuild(session_, fileKindData), serial, fileKindData));
    }
    const uitest::ScriptedFileDialogs dialogs{{true, telmoOne, 1}};
    expectNothingChosen();
}

TEST_F(Px420FileChooseTest, AFileThatIsNoDataFileIsToldByTheDialog) {
    filestest::bytesWrite(scratch_.at("broken.px420"), "not a data file");
    const uitest::ScriptedFileDialogs dialogs{{true, at("broken.px420"), 1}};
    const uitest::ScriptedBoxes boxes{ui::idOk};
    expectNothingChosen();
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("Data file incorrect"));
}

} // namespace
