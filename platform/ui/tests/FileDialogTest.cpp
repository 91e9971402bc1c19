// File dialogs: filter lists both ways, the name a save stands for, the start folder, the
// open dialog's existing files, scripts, and Qt's own dialog driven once.

#include "platform/ui/FileDialog.h"
#include "platform/ui/FileIconProvider.h"
#include "platform/ui/FileFilters.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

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
    // What an entry calls its files: the masks it shows are no part of the name.
    EXPECT_EQ(filters[0].nameGet(), QStringLiteral("PX420 data"));
    EXPECT_EQ(filters[4].nameGet(), QStringLiteral("two"));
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

struct FilterPickCase {
    const char* name;
    const char* typed;
    int filterIndex;
    const char* shown;
};

class FilterPickTest : public ::testing::TestWithParam<FilterPickCase> {};

TEST_P(FilterPickTest, OnlyAnOfferedExtensionIsReplaced) {
    const FilterPickCase& c = GetParam();
    EXPECT_EQ(ui::saveNameForFilter(QString::fromUtf8(c.typed), ui::fileFiltersParse(saveFilter), c.filterIndex),
              QString::fromUtf8(c.shown));
}

const FilterPickCase filterPickCases[] = {
    {"DottedNameKept", "PX420-17.12.2026-20.09", 2, "PX420-17.12.2026-20.09"},
    {"OfferedExtensionReplaced", "PX420-17.12.2026-20.09.px420", 2, "PX420-17.12.2026-20.09.csv"},
    {"OfferedExtensionInOtherCaseReplaced", "table.CSV", 3, "table.xls"},
    {"OtherExtensionKept", "notes.txt", 2, "notes.txt"},
    {"FilterWithoutExtensionKeepsTheName", "table.csv", 4, "table.csv"},
    {"NoFilterKeepsTheName", "table.csv", 0, "table.csv"},
};

INSTANTIATE_TEST_SUITE_P(Table, FilterPickTest, ::testing::ValuesIn(filterPickCases),
                         uitest::caseName<FilterPickCase>);

// The start folder of a dialog given a folder inside a scratch folder, which stands for the
// user's home; without an XDG user-dirs file the documents folder is <home>/Documents.
struct StartCase {
    const char* name;
    ui::FileDialogKind kind;
    std::function<QString(const QDir& scratch)> folderMake;
    bool startsInDocuments;
};

class StartFolderTest : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        homeSaved_ = qgetenv("HOME");
        configSaved_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", scratch_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", scratch_.filePath(QStringLiteral(".config")).toUtf8());
    }
    void TearDown() override {
        qputenv("HOME", homeSaved_);
        configSaved_.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configSaved_);
    }

    QTemporaryDir scratch_;
    QByteArray homeSaved_;
    QByteArray configSaved_;
};

TEST_P(StartFolderTest, SaveStartsInTheDocumentsFolderWhenItsOwnCannotBeWritten) {
    const StartCase& c = GetParam();
    const QDir scratch(scratch_.path());
    const QString folder = c.folderMake(scratch);
    ui::FileDialog dialog(c.kind);
    dialog.initialDirSet(folder);
    const QString documents = scratch.filePath(QStringLiteral("Documents"));
    EXPECT_EQ(dialog.startFolderGet(), c.startsInDocuments ? documents : folder);
    EXPECT_EQ(QFileInfo(documents).isDir(), c.startsInDocuments) << "made when missing, and only when needed";
    if (QFileInfo(folder).isDir()) {
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".write-probe-*")}, QDir::Hidden | QDir::Files).isEmpty())
            << "no probe left behind";
    }
}

QString folderOf(const QDir& scratch, const char* name) {
    scratch.mkdir(QString::fromUtf8(name));
    return scratch.filePath(QString::fromUtf8(name));
}

// Mode bits refuse anybody but root, who may write there indeed.
QString readOnlyFolderOf(const QDir& scratch) {
    const QString folder = folderOf(scratch, "readonly");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return folder;
}

const StartCase startCases[] = {
    {"Writable", ui::FileDialogKind::save, [](const QDir& s) { return folderOf(s, "examples"); }, false},
    {"Missing", ui::FileDialogKind::save, [](const QDir& s) { return s.filePath(QStringLiteral("absent")); }, true},
    {"AFile",
     ui::FileDialogKind::save,
     [](const QDir& s) {
         QFile(s.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
         return s.filePath(QStringLiteral("file"));
     },
     true},
    {"NoneGiven", ui::FileDialogKind::save, [](const QDir&) { return QString(); }, true},
    // The kernel's sysfs takes no new file from anybody, root included, whatever access() says.
    {"NobodyMayMakeAFile", ui::FileDialogKind::save, [](const QDir&) { return QStringLiteral("/sys"); }, true},
    {"ReadOnlyModeBits", ui::FileDialogKind::save, readOnlyFolderOf, ::geteuid() != 0},
    {"OpenKeepsAnUnwritableFolder", ui::FileDialogKind::open, [](const QDir&) { return QStringLiteral("/sys"); }, false},
    {"OpenWithoutAFolder", ui::FileDialogKind::open, [](const QDir&) { return QString(); }, true},
    {"OpenOfAMissingFolder", ui::FileDialogKind::open, [](const QDir& s) { return s.filePath(QStringLiteral("absent")); }, true},
};

INSTANTIATE_TEST_SUITE_P(Table, StartFolderTest, ::testing::ValuesIn(startCases), uitest::caseName<StartCase>);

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

// Runs the dialog on Qt's own dialog, which the act drives as the user would once it is up,
// then accepts, or rejects; true when the run took a file.
bool qtDialogRun(ui::FileDialog& dialog, const std::function<void(QFileDialog& shown)>& act,
                 const char* end = "accept") {
    const ui::FileDialogScript failing = ui::fileDialogScriptSet(nullptr);
    QTimer::singleShot(0, [&act, end] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        act(*shown);
        QMetaObject::invokeMethod(shown, end);
    });
    const bool accepted = dialog.execute();
    ui::fileDialogScriptSet(failing);
    return accepted;
}

TEST(FileDialogTest, QtsDialogAsksNoOverwriteQuestionAndAppendsTheExtension) {
    const QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("old.px420"))).open(QIODevice::WriteOnly);
    QStringList shownFilters;
    ui::FileDialog dialog(ui::FileDialogKind::save);
    dialog.filterSet(saveFilter);
    dialog.initialDirSet(folder.path());
    ASSERT_TRUE(qtDialogRun(dialog, [&shownFilters](QFileDialog& shown) {
        shownFilters = shown.nameFilters();
        EXPECT_TRUE(shown.testOption(QFileDialog::DontConfirmOverwrite));
        shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("PX420-15.12.2026-14.05"));
    }));
    EXPECT_EQ(shownFilters.first(), QStringLiteral("PX420 data (*.px420)"));
    EXPECT_EQ(dialog.fileNameGet(),
              folder.filePath(QStringLiteral("PX420-15.12.2026-14.05.px420")));
}

// The user types a name with dots, then picks another file type: the name stays whole and the
// saved file gets the picked type's extension.
TEST(FileDialogTest, QtsDialogKeepsADottedNameWhenTheUserPicksAnotherType) {
    const QTemporaryDir folder;
    QString shownAfterPick;
    ui::FileDialog dialog(ui::FileDialogKind::save);
    dialog.filterSet(saveFilter);
    dialog.initialDirSet(folder.path());
    ASSERT_TRUE(qtDialogRun(dialog, [&shownAfterPick](QFileDialog& shown) {
        auto* name = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = shown.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(types, nullptr);
        name->setText(QStringLiteral("PX420-17.12.2026-20.09"));
        QTest::keyClick(types, Qt::Key_Down);
        shownAfterPick = name->text();
    }));
    EXPECT_EQ(shownAfterPick, QStringLiteral("PX420-17.12.2026-20.09"));
    EXPECT_EQ(dialog.filterIndexGet(), 2);
    EXPECT_EQ(dialog.fileNameGet(), folder.filePath(QStringLiteral("PX420-17.12.2026-20.09.csv")));
}

// Qt's own provider guesses a file's type from its contents on the thread that draws the
// dialog, and some files block whoever reads them (/proc/kmsg for root).
class QtDialogKindTest : public ::testing::TestWithParam<ui::FileDialogKind> {};

TEST_P(QtDialogKindTest, TellsItsEntriesApartWithoutReadingThem) {
    const QTemporaryDir folder;
    ui::FileDialog dialog(GetParam());
    dialog.initialDirSet(folder.path());
    bool ours = false;
    EXPECT_FALSE(qtDialogRun(
        dialog,
        [&ours](QFileDialog& shown) { ours = dynamic_cast<const ui::FileIconProvider*>(shown.iconProvider()) != nullptr; },
        "reject"));
    EXPECT_TRUE(ours);
}

INSTANTIATE_TEST_SUITE_P(Kinds, QtDialogKindTest, ::testing::Values(ui::FileDialogKind::open, ui::FileDialogKind::save),
                         [](const ::testing::TestParamInfo<ui::FileDialogKind>& info) {
                             return info.param == ui::FileDialogKind::open ? "Open" : "Save";
                         });

// Generous: it only bounds a failure, the listing of a folder of two files comes at once.
constexpr int listingLimitMs = 30000;

// The Type column as the user reads it, from the dialog's own model: a data file is named by
// the filter that offers it, which only the dialog can hand its provider.
TEST(FileDialogTest, QtsDialogNamesADataFileByTheFilterThatOffersIt) {
    const QTemporaryDir folder;
    const QStringList names{QStringLiteral("session.px420"), QStringLiteral("dose.telmoOne")};
    for (const QString& name : names) {
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    }
    ui::FileDialog dialog(ui::FileDialogKind::open);
    dialog.filterSet(QStringLiteral(
        "TELMO ONE data (*.telmoOne)|*.telmoOne|PX420 data (*.px420)|*.px420|all|*|"));
    // All files, so that both entries are listed at once.
    dialog.filterIndexSet(3);
    dialog.initialDirSet(folder.path());
    std::vector<std::string> types;
    EXPECT_FALSE(qtDialogRun(
        dialog,
        [&](QFileDialog& shown) {
            auto* model = shown.findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            // Made before the dialog lists anything: the act runs before the listing's reports,
            // which are queued behind it.
            QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
            const auto folderLoaded = [&] {
                for (const QList<QVariant>& report : loaded) {
                    if (report.value(0).toString() == folder.path()) {
                        return true;
                    }
                }
                return false;
            };
            while (!folderLoaded()) {
                ASSERT_TRUE(loaded.wait(listingLimitMs)) << "the folder was never listed";
            }
            for (const QString& name : names) {
                const QModelIndex entry = model->index(folder.filePath(name));
                ASSERT_TRUE(entry.isValid()) << name.toStdString() << " is not listed";
                types.push_back(model->type(entry).toStdString());
            }
        },
        "reject"));
    EXPECT_EQ(types, (std::vector<std::string>{"PX420 data", "TELMO ONE data"}));
}

} // namespace
