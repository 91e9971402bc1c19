// The form's own modal loop: what ends it (a modal result posted from a worker, a button, a
// close, Escape on a Cancel button) and when (after the handler that set the result); and the
// main form whose closing ends the application's run.

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Make.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <thread>

namespace {

class FormTest : public ::testing::Test {
protected:
    // Runs the work once the modal loop is running.
    void whenModal(std::function<void()> work) { QTimer::singleShot(0, &form_, std::move(work)); }

    ui::Button* button(const char* name, int modalResult, bool cancel = false) {
        auto* made = ui::make<ui::Button>(&form_, name, {.align = ui::Align::Bottom, .height = 24});
        made->modalResultSet(modalResult);
        made->cancelSet(cancel);
        return made;
    }

    ui::Form form_;
};

TEST_F(FormTest, ModalResultPostedFromAWorkerEndsTheLoop) {
    std::thread worker;
    whenModal([&] { worker = std::thread([&] { form_.modalResultSet(5); }); });
    EXPECT_EQ(form_.showModal(), 5);
    worker.join();
    EXPECT_FALSE(form_.isVisible());
    EXPECT_FALSE(form_.isModal());
}

TEST_F(FormTest, ButtonModalResultEndsTheLoopAfterItsHandler) {
    ui::Button* ok = button("btnOK_", ui::mrOk);
    bool stillModalInHandler = false;
    ok->onClick = [&] { stillModalInHandler = form_.isModal() && form_.modalResultGet() == ui::mrOk; };
    whenModal([&] { ok->click(); });
    EXPECT_EQ(form_.showModal(), ui::mrOk);
    EXPECT_TRUE(stillModalInHandler);
}

TEST_F(FormTest, AHandlerThatTakesTheResultBackKeepsTheFormOpen) {
    ui::Button* ok = button("btnOK_", ui::mrOk);
    ok->onClick = [&] {
        form_.modalResultSet(ui::mrNone);
        QTimer::singleShot(0, &form_, [&] { form_.modalResultSet(7); });
    };
    whenModal([&] { ok->click(); });
    EXPECT_EQ(form_.showModal(), 7);
}

TEST_F(FormTest, AThrowingHandlerIsShownInAnErrorBoxAndStillEndsTheLoopWithTheButtonsResult) {
    uitest::ScriptedBoxes boxes{ui::idOk};
    ui::Button* ok = button("btnOK_", ui::mrOk);
    ok->onClick = [] { throw std::runtime_error("handler failed"); };
    whenModal([&] { ok->click(); });
    EXPECT_EQ(form_.showModal(), ui::mrOk);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text, QStringLiteral("handler failed"));
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
}

TEST_F(FormTest, ClosingAModalFormGivesCancel) {
    whenModal([&] { form_.close(); });
    EXPECT_EQ(form_.showModal(), ui::mrCancel);
}

TEST_F(FormTest, ASecondShowModalStartsFromNoResult) {
    whenModal([&] { form_.modalResultSet(6); });
    EXPECT_EQ(form_.showModal(), 6);
    whenModal([&] {
        EXPECT_EQ(form_.modalResultGet(), ui::mrNone);
        form_.modalResultSet(7);
    });
    EXPECT_EQ(form_.showModal(), 7);
}

struct EscapeCase {
    const char* name;
    bool cancelButton;
    bool cancelVisible;
    // The result Escape gives; 0 when it leaves the form open.
    int result;
};

class EscapeTest : public FormTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, ClicksOnlyAVisibleCancelButton) {
    const EscapeCase& c = GetParam();
    ui::Button* ok = button("btnOK_", ui::mrOk);
    ui::Button* cancel = button("btnCancel_", 3, c.cancelButton);
    cancel->setVisible(c.cancelVisible);
    constexpr int leftOpen = 9;
    whenModal([&] {
        // Sent to a child: a button passes Escape on to its form.
        QTest::keyClick(ok, Qt::Key_Escape);
        QTimer::singleShot(0, &form_, [&] {
            if (form_.isModal() && form_.modalResultGet() == ui::mrNone) {
                form_.modalResultSet(leftOpen);
            }
        });
    });
    EXPECT_EQ(form_.showModal(), c.result == 0 ? leftOpen : c.result);
}

const EscapeCase escapeCases[] = {
    {"CancelButtonClicked", true, true, 3},
    {"NoCancelButtonNothing", false, true, 0},
    {"HiddenCancelButtonNothing", true, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, EscapeTest, ::testing::ValuesIn(escapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, CaptionIsTheWindowTitle) {
    form_.setProperty("Caption", QStringLiteral("Settings"));
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Settings"));
    form_.setWindowTitle(QStringLiteral("Other"));
    EXPECT_EQ(form_.property("Caption").toString(), QStringLiteral("Other"));
}

TEST_F(FormTest, ClosingTheMainFormEndsRun) {
    ui::Application* application = ui::Application::instanceGet();
    ASSERT_NE(application, nullptr);
    ui::Form other;
    application->mainFormSet(&form_);
    form_.show();
    other.show();
    QTimer::singleShot(0, &form_, [&] {
        // Closing another window, even if it were the last, keeps the program running.
        other.close();
        QTimer::singleShot(0, &form_, [&] { form_.close(); });
    });
    EXPECT_EQ(application->run(), 0);
    EXPECT_FALSE(form_.isVisible());
    application->mainFormSet(nullptr);
}

} // namespace
