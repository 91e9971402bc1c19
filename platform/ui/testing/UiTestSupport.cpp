#include "platform/ui/testing/UiTestSupport.h"

#include "platform/ui/Rtti.h"
#include "platform/ui/WindowManagerClose.h"
#include "platform/uicore/OvEventTicker.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <utility>

namespace uitest {

ScriptedBoxes::ScriptedBoxes(std::initializer_list<int> answers, boxLoop loop)
    : ScriptedBoxes(std::vector<int>(answers), loop) {}

ScriptedBoxes::ScriptedBoxes(const std::vector<int>& answers, boxLoop loop) : answers_(answers.begin(), answers.end()) {
    previous_ = ui::messageBoxScriptSet([this, loop](const ui::BoxRequest& request) {
        asked_.append(request);
        if (answers_.empty()) {
            ADD_FAILURE() << "A message box beyond the script: " << request.text.toStdString();
            return request.defaultResult;
        }
        // Taken as the box is asked: a box raised over this one while it is up has the next.
        const int answer = answers_.front();
        answers_.pop_front();
        if (loop == boxLoop::queueDelivered) {
            while (OvEventTicker::tick()) {
            }
        }
        return answer;
    });
}

ScriptedBoxes::~ScriptedBoxes() {
    ui::messageBoxScriptSet(std::move(previous_));
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted box answers left unused";
}

ScriptedFileDialogs::ScriptedFileDialogs(std::initializer_list<ui::FileDialogAnswer> answers,
                                         std::function<void()> whileUp)
    : ScriptedFileDialogs(std::vector<ui::FileDialogAnswer>(answers), std::move(whileUp)) {}

ScriptedFileDialogs::ScriptedFileDialogs(const std::vector<ui::FileDialogAnswer>& answers,
                                         std::function<void()> whileUp)
    : answers_(answers.begin(), answers.end()) {
    previous_ = ui::fileDialogScriptSet([this, whileUp = std::move(whileUp)](const ui::FileDialogRequest& request) {
        asked_.append(request);
        if (answers_.empty()) {
            ADD_FAILURE() << "A file dialog beyond the script: " << request.filter.toStdString();
            return ui::FileDialogAnswer{};
        }
        const ui::FileDialogAnswer answer = answers_.front();
        answers_.pop_front();
        if (whileUp) {
            whileUp();
        }
        return answer;
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    ui::fileDialogScriptSet(std::move(previous_));
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted file dialog answers left unused";
}

ShellRecorder::ShellRecorder() {
    previous_ = ui::Shell::hookSet([this](const QUrl& url) {
        opened_.append(url);
        return true;
    });
}

ShellRecorder::~ShellRecorder() {
    ui::Shell::hookSet(std::move(previous_));
}

MenuPicks::MenuPicks(const char* pick) : pick_(QString::fromLatin1(pick)) {
    previous_ = ui::PopupMenu::scriptSet([this](ui::PopupMenu& menu, QPoint at) -> ui::MenuItem* {
        openedAt_.append(at);
        return ui::find<ui::MenuItem>(&menu, pick_);
    });
}

MenuPicks::~MenuPicks() {
    ui::PopupMenu::scriptSet(std::move(previous_));
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

namespace {

bool isBlocked(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != window.window() && !modal->isAncestorOf(&window);
}

} // namespace

void windowManagerCloseSend(QWidget& window, std::uint32_t protocol) {
    const ui::windowCloseAtoms atoms = ui::windowManagerCloseAtomsGet();
    const std::uint32_t sent = protocol != 0 ? protocol : atoms.deleteWindow;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atoms.protocols;
    message.data.data32[0] = sent;
    qintptr result = 0;
    if (QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &message, &result)) {
        return;
    }
    if (sent == atoms.deleteWindow && !isBlocked(window)) {
        // What Qt makes of the request: a close event the window system sent, to the window's
        // own QWindow, which hands it to the widget.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::instance()->notify(window.windowHandle(), &close);
    }
}

namespace {

// As QTest's calls on a window hand it over, without the turn of the main loop they add: the
// display hands its input over, the program takes it up when it is back in its loop.
void displayMouse(QWidget& widget, QEvent::Type type, QPoint offCentre = {}) {
    QWindow* window = widget.window()->windowHandle();
    const QPointF at = widget.mapTo(widget.window(), widget.rect().center() + offCentre);
    // Far enough apart that no two presses make a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    const bool moved = type == QEvent::MouseMove;
    if (!moved) {
        QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, type == QEvent::MouseButtonPress);
    }
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), QTestPrivate::qtestMouseButtons,
                        moved ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier, QTest::lastMouseTimestamp);
}

} // namespace

void displayPress(QWidget& widget) {
    displayMouse(widget, QEvent::MouseButtonPress);
}

void displayRelease(QWidget& widget) {
    displayMouse(widget, QEvent::MouseButtonRelease);
}

void displayMove(QWidget& widget) {
    displayMouse(widget, QEvent::MouseMove, {1, 1});
}

void displayClick(QWidget& widget) {
    displayPress(widget);
    displayRelease(widget);
}

void displayKeyClick(QWidget& window, Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
}

} // namespace uitest
