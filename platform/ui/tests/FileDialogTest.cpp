// File dialogs: filter lists both ways, the name a save stands for, the start folder, the
// open dialog's existing files, scripts, and Qt's own dialog driven once.

#include "platform/ui/FileDialog.h"
#include "platform/ui/FileFilters.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString saveFilter =
    QStringLiteral("PX420 data (*.px420)|*.px420|csv|*.csv|xls|*.xls|all|*|");

TEST(FileFiltersTest, ConvertBothWays) {
    const QList<ui::FileFilter> filters =
        ui::fileFiltersParse(saveFilter + QStringLiteral("two|*.a;*.b|"));
    ASSERT_EQ(filters.size(), 5);
    EXPECT_EQ(ui::fileFiltersQt(filters),
              QStringList({QStringLiteral("PX420 data (*.px420)"), QStringLiteral("csv (*.csv)"),
                           QStringLiteral("xls (*.xls)"), QStringLiteral("all (*)"),
                           QStringLiteral("two (*.a *.b)")}));
    EXPECT_EQ(ui::fileFiltersJoin(filters), saveFilter + QStringLiteral("two|*.a;*.b|"));
    EXPECT_EQ(filters[0].extensionGet(), QStringLiteral("px420"));
    EXPECT_EQ(filters[3].extensionGet(), QString());
    EXPECT_TRUE(ui::fileFiltersParse(QString()).isEmpty());
}

struct FinishCase {
    const char* name;
    const char* typed;
    int filterIndex;
    const char* defaultExt;
    const char* finished;
};

class SaveNameTest : public ::testing::TestWithParam<FinishCase> {};

TEST_P(SaveNameTest, AppendsTheSelectedExtensionUnlessOneIsOffered) {
    const FinishCase& c = GetParam();
    ui::FileDialog dialog(ui::FileDialogKind::save);
    dialog.filterSet(saveFilter);
    dialog.defaultExtSet(QString::fromUtf8(c.defaultExt));
    dialog.initialDirSet(QDir::tempPath());
    EXPECT_EQ(dialog.answerFinish({true, QString::fromUtf8(c.typed), c.filterIndex}),
              QDir(QDir::tempPath()).absoluteFilePath(QString::fromUtf8(c.finished)));
}

const FinishCase finishCases[] = {
    {"NoSuffix", "data", 1, ".px420", "data.px420"},
    {"DottedName", "PX420-15.12.2026-14.05", 1, ".px420", "PX420-15.12.2026-14.05.px420"},
    {"SelectedFilterWins", "PX420-15.12.2026-14.05", 2, ".px420", "PX420-15.12.2026-14.05.csv"},
    {"OfferedSuffixKept", "table.xls", 1, ".px420", "table.xls"},
    {"OfferedSuffixInOtherCaseKept", "table.CSV", 1, ".px420", "table.CSV"},
    {"OtherSuffixExtended", "notes.txt", 2, ".px420", "notes.txt.csv"},
    {"WildcardFilterTakesTheDefault", "data", 4, ".px420", "data.px420"},
    {"DefaultWithoutDot", "data", 4, "csv", "data.csv"},
    {"NothingToAppend", "data", 4, "", "data"},
    {"FolderOfTheNameIsNoSuffix", "a.csv/data", 1, ".px420", "a.csv/data.px420"},
};

INSTANTIATE_TEST_SUITE_P(Table, SaveNameTest, ::testing::ValuesIn(finishCases),
                         uitest::caseName<FinishCase>);

TEST(FileDialogTest, SaveStartsInAPerUserFolderWhenItsFolderCannotBeWritten) {
    const QTemporaryDir writable;
    ui::FileDialog dialog(ui::FileDialogKind::save);
    dialog.initialDirSet(writable.path());
    EXPECT_EQ(dialog.startFolderGet(), writable.path());
    dialog.initialDirSet(writable.path() + QStringLiteral("/absent"));
    const QString perUser = dialog.startFolderGet();
    EXPECT_NE(perUser, writable.path() + QStringLiteral("/absent"));
    EXPECT_TRUE(QFileInfo(perUser).isDir());
    QFile(writable.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    dialog.initialDirSet(writable.filePath(QStringLiteral("file")));
    EXPECT_EQ(dialog.startFolderGet(), perUser);
    dialog.initialDirSet(QString());
    EXPECT_EQ(dialog.startFolderGet(), perUser);
}

TEST(FileDialogTest, AScriptSeesTheRequestAndAnswersForTheUser) {
    const QTemporaryDir folder;
    ui::FileDialog dialog(ui::FileDialogKind::save);
    dialog.filterSet(saveFilter);
    dialog.filterIndexSet(2);
    dialog.initialDirSet(folder.path());
    dialog.defaultExtSet(QStringLiteral(".px420"));
    dialog.fileNameSet(QStringLiteral("suggested"));
    const uitest::ScriptedFileDialogs dialogs{{true, QStringLiteral("typed"), 3}, {}};
    EXPECT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileNameGet(), folder.path() + QStringLiteral("/typed.xls"));
    EXPECT_EQ(dialog.filterIndexGet(), 3);
    const ui::FileDialogRequest& request = dialogs.asked().front();
    EXPECT_EQ(request.kind, ui::FileDialogKind::save);
    EXPECT_EQ(request.filter, saveFilter);
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.folder, folder.path());
    EXPECT_EQ(request.defaultExt, QStringLiteral(".px420"));
    EXPECT_EQ(request.fileName, QStringLiteral("suggested"));
    EXPECT_FALSE(dialog.execute());
    EXPECT_EQ(dialog.fileNameGet(), folder.path() + QStringLiteral("/typed.xls"));
}

TEST(FileDialogTest, OpenTakesExistingFilesOnlyAndAppendsNothing) {
    const QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("there.px420"))).open(QIODevice::WriteOnly);
    ui::FileDialog dialog(ui::FileDialogKind::open);
    dialog.filterSet(QStringLiteral("PX420 data (*.px420)|*.px420|"));
    dialog.initialDirSet(folder.path());
    const uitest::ScriptedFileDialogs dialogs{{true, QStringLiteral("there"), 1},
                                              {true, QStringLiteral("there.px420"), 1}};
    EXPECT_FALSE(dialog.execute());
    EXPECT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileNameGet(), folder.filePath(QStringLiteral("there.px420")));
}

TEST(FileDialogTest, AnUnscriptedDialogFailsTheTest) {
    ui::FileDialog dialog(ui::FileDialogKind::open);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialog.execute()), "Unscripted file dialog");
}

TEST(FileDialogTest, QtsDialogAsksNoOverwriteQuestionAndAppendsTheExtension) {
    const QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("old.px420"))).open(QIODevice::WriteOnly);
    const ui::FileDialogScript failing = ui::fileDialogScriptSet(nullptr);
    QStringList shownFilters;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shownFilters = shown->nameFilters();
        EXPECT_TRUE(shown->testOption(QFileDialog::DontConfirmOverwrite));
        shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("PX420-15.12.2026-14.05"));
        QMetaObject::invokeMethod(shown, "accept");
    });
    ui::FileDialog dialog(ui::FileDialogKind::save);
    dialog.filterSet(saveFilter);
    dialog.initialDirSet(folder.path());
    const bool accepted = dialog.execute();
    ui::fileDialogScriptSet(failing);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(shownFilters.first(), QStringLiteral("PX420 data (*.px420)"));
    EXPECT_EQ(dialog.fileNameGet(),
              folder.filePath(QStringLiteral("PX420-15.12.2026-14.05.px420")));
}

} // namespace
