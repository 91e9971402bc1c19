// Every widget test program starts here: one application object on the offscreen platform
// with the Fusion style, and hooks that turn an unexpected box, file dialog, popup menu or
// shell request into a test failure instead of a window nobody answers.

#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WindowManagerClose.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>

namespace {

int unscriptedBoxFail(const ui::BoxRequest& request) {
    ADD_FAILURE() << "Unscripted message box \"" << request.caption.toStdString()
                  << "\": " << request.text.toStdString();
    return request.defaultResult;
}

ui::FileDialogAnswer unscriptedFileDialogFail(const ui::FileDialogRequest& request) {
    ADD_FAILURE() << "Unscripted file dialog with the filter " << request.filter.toStdString();
    return {};
}

bool unscriptedShellFail(const QUrl& url) {
    ADD_FAILURE() << "Unscripted shell open of " << url.toString().toStdString();
    return false;
}

ui::MenuItem* unscriptedPopupMenuFail(const ui::PopupMenu& menu, QPoint at) {
    ADD_FAILURE() << "Unscripted popup menu \"" << menu.objectName().toStdString() << "\" at " << at.x() << ", "
                  << at.y();
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ui::Application application(argc, argv);
    ui::messageBoxScriptSet(unscriptedBoxFail);
    ui::fileDialogScriptSet(unscriptedFileDialogFail);
    ui::Shell::hookSet(unscriptedShellFail);
    ui::PopupMenu::scriptSet(unscriptedPopupMenuFail);
    // No window manager offscreen: the tests hand its close requests in with atoms of their own.
    ui::windowManagerCloseWatch(ui::windowCloseAtoms{301, 302});
    const int result = RUN_ALL_TESTS();
    // Widgets handed to the loop for deletion by the last test go before the application.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
