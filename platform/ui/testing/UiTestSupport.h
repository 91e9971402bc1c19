#pragma once
// Helpers of the widget tests. The test program's main (UiTestMain.cpp) fails any box or
// shell request that a test did not script; these scripts answer or record them.

#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Shell.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace uitest {

// What a scripted box does while it is up, before its answer: what the main loop's event
// ticker does inside a real box's own loop, every queued event delivered (a handler may then
// raise another box over it, as with a real one); or nothing, for a test that holds the
// queue itself.
enum class boxLoop { none, queueDelivered };

// Answers the boxes of its lifetime, in order asked, with the given results and keeps what
// was asked. A box beyond the answers, or an answer left unused, fails the test.
class ScriptedBoxes {
public:
    ScriptedBoxes(std::initializer_list<int> answers, boxLoop loop = boxLoop::queueDelivered);
    explicit ScriptedBoxes(const std::vector<int>& answers, boxLoop loop = boxLoop::queueDelivered);
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    const QList<ui::BoxRequest>& asked() const { return asked_; }

private:
    std::deque<int> answers_;
    QList<ui::BoxRequest> asked_;
    ui::BoxScript previous_;
};

// Answers the file dialogs of its lifetime, in order, and keeps what they showed. A dialog
// beyond the answers, or an answer left unused, fails the test. While each is up, before its
// answer, runs what the test gives for the dialog's own loop (the queue's events delivered, as
// a real dialog's event ticker does), if anything.
class ScriptedFileDialogs {
public:
    ScriptedFileDialogs(std::initializer_list<ui::FileDialogAnswer> answers, std::function<void()> whileUp = {});
    explicit ScriptedFileDialogs(const std::vector<ui::FileDialogAnswer>& answers, std::function<void()> whileUp = {});
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    const QList<ui::FileDialogRequest>& asked() const { return asked_; }

private:
    std::deque<ui::FileDialogAnswer> answers_;
    QList<ui::FileDialogRequest> asked_;
    ui::FileDialogScript previous_;
};

// Answers the popup menus of its lifetime: records where each opens and picks the item of the
// name given, or none (the menu is dismissed).
class MenuPicks {
public:
    explicit MenuPicks(const char* pick = nullptr);
    ~MenuPicks();
    MenuPicks(const MenuPicks&) = delete;
    MenuPicks& operator=(const MenuPicks&) = delete;

    const QList<QPoint>& openedAt() const { return openedAt_; }

private:
    QString pick_;
    QList<QPoint> openedAt_;
    ui::PopupMenu::Script previous_;
};

// Records the URLs handed to the desktop during its lifetime and reports them opened.
class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    const QList<QUrl>& opened() const { return opened_; }

private:
    QList<QUrl> opened_;
    ui::Shell::Hook previous_;
};

// Runs posted work and pending layout passes.
void settle();

// The close box of the window's title bar as X11 brings it: the window manager's message
// through the application's native filters, then to the window as Qt hands it on, a close
// event that the window system sent, unless a modal form blocks the window, when Qt drops it.
// Another protocol than WM_DELETE_WINDOW's atom is no close, and Qt does nothing with it here.
void windowManagerCloseSend(QWidget& window, std::uint32_t protocol = 0);

// The user's mouse on the widget as the display brings it: to the widget's window, shown, at
// the widget's centre, through Qt's delivery of the window system's input (a QTest call on the
// widget itself skips the window and its grabs).
void displayPress(QWidget& widget);
void displayRelease(QWidget& widget);
// The mouse moved a pixel off the widget's centre, its button held or not as it was.
void displayMove(QWidget& widget);
void displayClick(QWidget& widget);
// A key typed on the window, as the display brings it: to the widget with the focus there.
void displayKeyClick(QWidget& window, Qt::Key key);

// The texts as std::strings, to compare any list of texts with a braced list of them. The
// default type takes a braced list, from which nothing is deduced.
template <class Texts = std::initializer_list<QString>>
std::vector<std::string> plainTexts(const Texts& texts) {
    std::vector<std::string> plain;
    for (const QString& text : texts) {
        plain.push_back(text.toStdString());
    }
    return plain;
}

// Names the tests of a table after its rows' name fields.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace uitest
