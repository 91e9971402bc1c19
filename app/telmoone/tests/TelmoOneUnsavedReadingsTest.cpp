// Readings that exist only in the screen: the main window's close, a data file opened over them
// and another instrument connected each ask first whether to save them (Yes, No, Cancel); Yes
// saves through the screen's own save and goes on only once the file is written, as does the
// save the user asks for when dropping the session of the instrument back. Nothing is asked
// when nothing is unsaved: no readings, a file's table not added to, or saved since.

#include "app/data/files/tests/DataFilesTestSupport.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/Action.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using telmoonetest::livePayload;
using telmoonetest::ScreenFixture;

// The question is the continue road's own.
const QString question = QStringLiteral("Do you want to save it?");
const QString questionTitle = QStringLiteral("TELMO ONE");

enum class saveEnd { none, written, cancelled, failed };

// A TelmoOne screen hosted by the main window, offline as on a data file, without its table.
class HostedScreen : public ::testing::Test {
protected:
    HostedScreen() {
        devicetest::classesRegister();
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        deviceScreenMakerSet(deviceFamily::telmoOne, &TFrameTelmoOne::make);
        window().deviceFrameCreate(deviceFamily::telmoOne, screenMode::none);
    }

    ~HostedScreen() override {
        // Whatever a case left on show goes without a question when the fixture closes.
        if (window().screenGet() != nullptr) {
            screen().actBtnClear_->execute();
        }
    }

    TFrmMain& window() { return main_.window(); }
    TFrameTelmoOne& screen() { return *static_cast<TFrameTelmoOne*>(window().screenGet()); }
    int rowCount() { return screen().m_grid_->dataGet()->rowCountGet(); }

    void readingsCome(int count) {
        for (int reading = 0; reading < count; ++reading) {
            ScreenFixture::post(static_cast<std::uint32_t>(telmoOneEvent::liveData),
                                livePayload(screen().workerGet(), 1'700'000'000'000LL + reading * 2000LL, 12, 2500, 31 + reading));
        }
        // The save button follows the table, as the action list's cycle sets it.
        ui::ActionList::updateAll();
    }

    // A session saved as a data file, then shown as a file's table.
    void fileOpen() {
        readingsCome(3);
        const QString path = ui::qt(scratch_.text("opened.telmoOne"));
        {
            const uitest::ScriptedFileDialogs dialogs{{true, path, 1}, {true, path, 1}};
            ASSERT_TRUE(screen().actFileSaveGrid_->execute());
            ASSERT_TRUE(screen().actFileImportGrid_->execute());
        }
    }

    // The Save As dialog's answer that ends the save so; a failed write adds the answer to the
    // box that tells it. A written file is "session.telmoOne".
    std::vector<ui::FileDialogAnswer> saveAsScript(saveEnd save, std::vector<int>& answers) {
        switch (save) {
        case saveEnd::written:
            return {{true, ui::qt(scratch_.text("session.telmoOne")), 1}};
        case saveEnd::cancelled:
            return {{false, QString(), 1}};
        case saveEnd::failed:
            // A folder where the file would go: no write opens it.
            std::filesystem::create_directory(scratch_.at("folder.telmoOne"));
            answers.push_back(ui::idOk);
            return {{true, ui::qt(scratch_.text("folder.telmoOne")), 1}};
        case saveEnd::none:
            break;
        }
        return {};
    }

    // The box asked was the question, with its three buttons.
    static void questionCheck(const ui::BoxRequest& asked) {
        EXPECT_EQ(asked.text, question);
        EXPECT_EQ(asked.caption, questionTitle);
        EXPECT_EQ(asked.buttons, ui::BoxButtons::yesNoCancel);
    }

    TDmResources resources_{nullptr};
    shelltest::MainWindowFixture main_;
    filestest::ScratchFolder scratch_;
};

struct closeCase {
    const char* name;
    int readings;
    // The answer to the question; none when no question is to come.
    std::optional<int> answer;
    saveEnd save;
    bool closes;
};

void PrintTo(const closeCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedReadingsClose : public HostedScreen, public ::testing::WithParamInterface<closeCase> {};

TEST_P(UnsavedReadingsClose, TheWindowAsksBeforeItDropsThem) {
    const closeCase& c = GetParam();
    readingsCome(c.readings);
    const int rows = rowCount();
    std::vector<int> answers;
    if (c.answer) {
        answers.push_back(*c.answer);
    }
    const std::vector<ui::FileDialogAnswer> saveAs = saveAsScript(c.save, answers);
    bool closed = false;
    {
        const uitest::ScriptedBoxes boxes(answers);
        const uitest::ScriptedFileDialogs dialogs(saveAs);
        closed = window().close();
        if (c.answer) {
            ASSERT_FALSE(boxes.asked().isEmpty());
            questionCheck(boxes.asked().first());
        }
    }
    ASSERT_EQ(closed, c.closes);
    EXPECT_EQ(std::filesystem::exists(scratch_.at("session.telmoOne")), c.save == saveEnd::written);
    if (!c.closes) {
        EXPECT_EQ(rowCount(), rows) << "the readings were dropped";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedReadingsClose,
    ::testing::Values(closeCase{"NoReadingsAsksNothing", 0, std::nullopt, saveEnd::none, true},
                      closeCase{"CancelKeepsTheWindowAndTheReadings", 3, ui::idCancel, saveEnd::none, false},
                      closeCase{"NoCloses", 3, ui::idNo, saveEnd::none, true},
                      closeCase{"YesSavesThenCloses", 3, ui::idYes, saveEnd::written, true},
                      closeCase{"OneReadingIsAsked", 1, ui::idYes, saveEnd::written, true},
                      closeCase{"YesWithTheSaveCancelledStays", 3, ui::idYes, saveEnd::cancelled, false},
                      closeCase{"YesWithTheSaveFailedStays", 3, ui::idYes, saveEnd::failed, false}),
    uitest::caseName<closeCase>);

TEST_F(HostedScreen, ReadingsSavedSinceTheyCameCloseWithoutAQuestion) {
    readingsCome(4);
    {
        const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(scratch_.text("saved.telmoOne")), 1}};
        ASSERT_TRUE(screen().actFileSaveGrid_->execute());
    }
    EXPECT_TRUE(window().close());
}

TEST_F(HostedScreen, AReadingAfterTheSaveIsUnsavedAgain) {
    readingsCome(4);
    {
        const uitest::ScriptedFileDialogs dialogs{{true, ui::qt(scratch_.text("saved.telmoOne")), 1}};
        ASSERT_TRUE(screen().actFileSaveGrid_->execute());
    }
    readingsCome(1);
    const uitest::ScriptedBoxes boxes{ui::idCancel};
    EXPECT_FALSE(window().close());
    ASSERT_EQ(boxes.asked().size(), 1);
    questionCheck(boxes.asked().first());
}

TEST_F(HostedScreen, AFilesTableNotAddedToClosesWithoutAQuestion) {
    ASSERT_NO_FATAL_FAILURE(fileOpen());
    EXPECT_TRUE(window().close());
}

TEST_F(HostedScreen, AFilesTableWithReadingsAddedIsAsked) {
    ASSERT_NO_FATAL_FAILURE(fileOpen());
    readingsCome(1);
    const uitest::ScriptedBoxes boxes{ui::idNo};
    EXPECT_TRUE(window().close());
    ASSERT_EQ(boxes.asked().size(), 1);
    questionCheck(boxes.asked().first());
}

struct openCase {
    const char* name;
    // After the question: the save dialog, when Yes, then the open dialog.
    int answer;
    std::vector<ui::FileDialogAnswer> dialogs;
    bool replaced;
};

void PrintTo(const openCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedReadingsFileOpen : public HostedScreen, public ::testing::WithParamInterface<openCase> {};

// The open dialog comes only once the readings on show may go.
TEST_P(UnsavedReadingsFileOpen, AskedBeforeTheOpenDialog) {
    const openCase& c = GetParam();
    // A file of three readings to open over the session of five.
    const QString file = ui::qt(scratch_.text("one.telmoOne"));
    readingsCome(3);
    {
        const uitest::ScriptedFileDialogs saved{{true, file, 1}};
        ASSERT_TRUE(screen().actFileSaveGrid_->execute());
    }
    screen().actBtnClear_->execute();
    readingsCome(5);
    std::vector<ui::FileDialogAnswer> dialogs = c.dialogs;
    for (ui::FileDialogAnswer& dialog : dialogs) {
        if (dialog.fileName == QStringLiteral("one")) {
            dialog.fileName = file;
        } else if (dialog.fileName == QStringLiteral("session")) {
            dialog.fileName = ui::qt(scratch_.text("session.telmoOne"));
        }
    }
    {
        const uitest::ScriptedBoxes boxes{c.answer};
        const uitest::ScriptedFileDialogs shown(dialogs);
        ASSERT_TRUE(screen().actFileImportGrid_->execute());
        ASSERT_EQ(boxes.asked().size(), 1);
        questionCheck(boxes.asked().first());
    }
    EXPECT_EQ(rowCount(), c.replaced ? 4 : 6);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedReadingsFileOpen,
    ::testing::Values(openCase{"CancelOpensNothing", ui::idCancel, {}, false},
                      openCase{"NoOpensTheFile", ui::idNo, {{true, QStringLiteral("one"), 1}}, true},
                      openCase{"YesSavesThenOpens", ui::idYes,
                               {{true, QStringLiteral("session"), 1}, {true, QStringLiteral("one"), 1}}, true},
                      openCase{"YesWithTheSaveCancelledOpensNothing", ui::idYes, {{false, QString(), 1}}, false}),
    uitest::caseName<openCase>);

struct instrumentCase {
    const char* name;
    int answer;
    bool dropped;
};

void PrintTo(const instrumentCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedReadingsOtherInstrument : public HostedScreen, public ::testing::WithParamInterface<instrumentCase> {};

// Another instrument than the one the readings came from starts a session of its own.
TEST_P(UnsavedReadingsOtherInstrument, AskedBeforeItsSessionStarts) {
    const instrumentCase& c = GetParam();
    readingsCome(3);
    const uitest::ScriptedBoxes boxes{c.answer};
    if (c.dropped) {
        ScreenFixture::connectedPost(false);
    } else {
        ScreenFixture::post(static_cast<std::uint32_t>(telmoOneEvent::connected), OvVariant(false));
    }
    ASSERT_EQ(boxes.asked().size(), 1);
    questionCheck(boxes.asked().first());
    EXPECT_EQ(rowCount(), c.dropped ? 1 : 4);
    if (!c.dropped) {
        EXPECT_NE(screen().workerGet().stateGet(), OvThread::running)
            << "the other instrument's readings would join the kept ones";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedReadingsOtherInstrument,
                         ::testing::Values(instrumentCase{"NoStartsAfresh", ui::idNo, true},
                                           instrumentCase{"CancelKeepsTheReadings", ui::idCancel, false}),
                         uitest::caseName<instrumentCase>);

struct continueCase {
    const char* name;
    saveEnd save;
};

void PrintTo(const continueCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedReadingsContinueRoad : public HostedScreen, public ::testing::WithParamInterface<continueCase> {};

// The instrument the readings came from is back, and the user drops them after saving them:
// a save that did not write keeps them, and the flow stays stopped, as on every other road.
TEST_P(UnsavedReadingsContinueRoad, ASaveThatDidNotWriteKeepsThem) {
    readingsCome(3);
    std::vector<int> answers{ui::idNo, ui::idYes};
    const std::vector<ui::FileDialogAnswer> saveAs = saveAsScript(GetParam().save, answers);
    {
        const uitest::ScriptedBoxes boxes(answers);
        const uitest::ScriptedFileDialogs dialogs(saveAs);
        ScreenFixture::post(static_cast<std::uint32_t>(telmoOneEvent::connected), OvVariant(true));
        ASSERT_GE(boxes.asked().size(), 2);
        EXPECT_EQ(boxes.asked()[0].text, QStringLiteral("Do you want to continiue the previous session?"));
        EXPECT_EQ(boxes.asked()[1].text, question);
    }
    EXPECT_EQ(rowCount(), 4) << "the readings were dropped";
    EXPECT_NE(screen().workerGet().stateGet(), OvThread::running) << "the flow went on";
}

INSTANTIATE_TEST_SUITE_P(Saves, UnsavedReadingsContinueRoad,
                         ::testing::Values(continueCase{"Cancelled", saveEnd::cancelled},
                                           continueCase{"Failed", saveEnd::failed}),
                         uitest::caseName<continueCase>);

} // namespace
