#include "platform/appupdate/UpdateNotice.h"

#include "platform/appupdate/UpdateTexts.h"
#include "platform/ui/Shell.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace appupdate {

namespace {

UpdateNoticeScript& script() {
    static UpdateNoticeScript current;
    return current;
}

// Every notice window made, until it is destroyed (its pointer then reads null).
std::vector<QPointer<QDialog>>& windowsMade() {
    static std::vector<QPointer<QDialog>> windows;
    return windows;
}

void windowShow(const UpdateNoticeRequest& request) {
    auto* window = new QDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    std::erase_if(windowsMade(), [](const QPointer<QDialog>& made) { return made.isNull(); });
    windowsMade().emplace_back(window);
    window->setWindowTitle(updateText("Program update"));
    auto* layout = new QVBoxLayout(window);
    auto* text = new QLabel(request.text, window);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(window);
    // Our own "Close": a standard button would take Qt's wording, not the program's language.
    buttons->addButton(updateText("Close"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    if (!request.page.isEmpty()) {
        QPushButton* open =
            buttons->addButton(updateText("Open the download page"), QDialogButtonBox::AcceptRole);
        const QString page = request.page;
        QObject::connect(open, &QPushButton::clicked, window, [window, page] {
            ui::Shell::open(page);
            window->close();
        });
    }
    layout->addWidget(buttons);
    window->show();
    // It comes while the user works in the program's windows: in front of them.
    window->raise();
    window->activateWindow();
}

} // namespace

void updateNoticeShow(const UpdateNoticeRequest& request) {
    if (!script()) {
        windowShow(request);
    } else if (script()(request) && !request.page.isEmpty()) {
        ui::Shell::open(request.page);
    }
}

void updateNoticesDestroy() {
    for (const QPointer<QDialog>& window : std::exchange(windowsMade(), {})) {
        // Not deleteLater: the deletion must not wait for an event loop the library has left.
        delete window.data();
    }
}

UpdateNoticeScript updateNoticeScriptSet(UpdateNoticeScript replacement) {
    return std::exchange(script(), std::move(replacement));
}

} // namespace appupdate
