// Boxes in tests: a script answers them and sees what was asked, from the main thread and
// from a worker, and delivers the queued events while a box is up when asked to; an
// unscripted box fails the test; without a script the real box maps Qt's buttons to the
// system's numbers.

#include "framework/events/OvEventDispatcher.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using ui::BoxButtons;
using ui::BoxIcon;

TEST(MessageBoxTest, AScriptAnswersAndSeesTheRequest) {
    uitest::ScriptedBoxes boxes{ui::idNo, ui::idOk};
    EXPECT_EQ(ui::messageBox(QStringLiteral("Delete?"), QStringLiteral("TelmoLab"), BoxButtons::yesNo,
                             BoxIcon::warning, ui::idNo),
              ui::idNo);
    EXPECT_EQ(ui::messageBox(QStringLiteral("Done"), QStringLiteral("TelmoLab"), BoxButtons::ok,
                             BoxIcon::information, ui::idOk),
              ui::idOk);
    ASSERT_EQ(boxes.asked().size(), 2);
    const ui::BoxRequest& first = boxes.asked().first();
    EXPECT_EQ(first.text, QStringLiteral("Delete?"));
    EXPECT_EQ(first.caption, QStringLiteral("TelmoLab"));
    EXPECT_EQ(first.buttons, BoxButtons::yesNo);
    EXPECT_EQ(first.icon, BoxIcon::warning);
    EXPECT_EQ(first.defaultResult, ui::idNo);
}

TEST(MessageBoxTest, AWorkersBoxIsAnsweredOnTheMainThread) {
    uitest::ScriptedBoxes boxes{ui::idYes};
    std::atomic<int> answer{0};
    std::thread worker([&] {
        answer = ui::messageBox(QStringLiteral("Flash?"), QString(), BoxButtons::yesNo, BoxIcon::question, ui::idNo);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer != 0; }, 5000));
    worker.join();
    EXPECT_EQ(answer, ui::idYes);
}

TEST(MessageBoxTest, AnUnscriptedBoxFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(ui::messageBox(QStringLiteral("Unexpected"), QStringLiteral("TelmoLab"), BoxButtons::okCancel,
                                           BoxIcon::none, ui::idCancel),
                            "Unscripted message box");
}

TEST(MessageBoxTest, ABoxBeyondTheScriptFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            uitest::ScriptedBoxes boxes{ui::idOk};
            ui::messageBox(QStringLiteral("first"), QString(), BoxButtons::ok, BoxIcon::none, ui::idOk);
            ui::messageBox(QStringLiteral("second"), QString(), BoxButtons::ok, BoxIcon::none, ui::idOk);
        },
        "beyond the script");
}

// Raises a box for each event of its category, as a handler that tells the user something.
class BoxRaiser : public OvEventSubscriber {
public:
    BoxRaiser() : OvEventSubscriber(u"boxLoop", 0) {}
    void notify(const OvEventIntfPtr& event) override {
        answers.push_back(ui::messageBox(QStringLiteral("second"), QString(), BoxButtons::yesNo, BoxIcon::none,
                                         ui::idNo));
        event->consume();
    }

    std::vector<int> answers;
};

struct BoxLoopCase {
    const char* name;
    uitest::boxLoop loop;
    // The queued event's box came over the first one, while it was up.
    bool deliveredWhileUp;
};

class ScriptedBoxLoopTest : public ::testing::TestWithParam<BoxLoopCase> {};

// Each box has the answer of its place in the order asked, also one raised over another.
TEST_P(ScriptedBoxLoopTest, DeliversTheQueueWhileUpOnlyWhenAsked) {
    const BoxLoopCase& c = GetParam();
    BoxRaiser raiser;
    const uitest::ScriptedBoxes boxes({ui::idYes, ui::idNo}, c.loop);
    OvEventDispatcher::eventPost(u"boxLoop", 0, OvVariant::nullGet());
    EXPECT_EQ(ui::messageBox(QStringLiteral("first"), QString(), BoxButtons::yesNo, BoxIcon::none, ui::idNo),
              ui::idYes);
    EXPECT_EQ(raiser.answers.size(), c.deliveredWhileUp ? 1U : 0U);
    while (OvEventDispatcher::eventProcess()) {
    }
    EXPECT_EQ(raiser.answers, std::vector<int>{ui::idNo});
    ASSERT_EQ(boxes.asked().size(), 2);
    EXPECT_EQ(boxes.asked().back().text, QStringLiteral("second"));
}

INSTANTIATE_TEST_SUITE_P(Loops, ScriptedBoxLoopTest,
                         ::testing::Values(BoxLoopCase{"AnsweredAtOnce", uitest::boxLoop::none, false},
                                           BoxLoopCase{"QueueDelivered", uitest::boxLoop::queueDelivered, true}),
                         uitest::caseName<BoxLoopCase>);

struct RealBoxCase {
    const char* name;
    BoxButtons buttons;
    int defaultResult;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton pressed;
    int result;
};

class RealBoxTest : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealBoxTest, MapsButtonsToSystemResults) {
    const RealBoxCase& c = GetParam();
    const ui::BoxScript failing = ui::messageBoxScriptSet(nullptr);
    QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
    Qt::TextFormat shownFormat = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownDefault = box->standardButton(box->defaultButton());
        shownFormat = box->textFormat();
        box->button(c.pressed)->click();
    });
    const int result = ui::messageBox(QStringLiteral("<b>text</b>"), QStringLiteral("caption"), c.buttons,
                                      BoxIcon::warning, c.defaultResult);
    ui::messageBoxScriptSet(failing);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(shownDefault, c.defaultButton);
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

const RealBoxCase realBoxCases[] = {
    {"OkIsOne", BoxButtons::ok, ui::idOk, QMessageBox::Ok, QMessageBox::Ok, ui::idOk},
    {"CancelIsTwo", BoxButtons::okCancel, ui::idOk, QMessageBox::Ok, QMessageBox::Cancel, ui::idCancel},
    {"YesIsSixWithNoDefault", BoxButtons::yesNo, ui::idNo, QMessageBox::No, QMessageBox::Yes, ui::idYes},
    {"NoIsSeven", BoxButtons::yesNo, ui::idNo, QMessageBox::No, QMessageBox::No, ui::idNo},
    {"YesOfThreeIsSix", BoxButtons::yesNoCancel, ui::idYes, QMessageBox::Yes, QMessageBox::Yes, ui::idYes},
    {"NoOfThreeIsSeven", BoxButtons::yesNoCancel, ui::idYes, QMessageBox::Yes, QMessageBox::No, ui::idNo},
    {"CancelOfThreeIsTwo", BoxButtons::yesNoCancel, ui::idYes, QMessageBox::Yes, QMessageBox::Cancel, ui::idCancel},
};

INSTANTIATE_TEST_SUITE_P(Table, RealBoxTest, ::testing::ValuesIn(realBoxCases), uitest::caseName<RealBoxCase>);

// Escape on a question that can be cancelled is its Cancel, never one of its answers.
TEST(MessageBoxTest, EscapeCancelsAQuestionOfThree) {
    const ui::BoxScript failing = ui::messageBoxScriptSet(nullptr);
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const int result = ui::messageBox(QStringLiteral("Save?"), QStringLiteral("caption"), BoxButtons::yesNoCancel,
                                      BoxIcon::question, ui::idYes);
    ui::messageBoxScriptSet(failing);
    EXPECT_EQ(result, ui::idCancel);
}

} // namespace
