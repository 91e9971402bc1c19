#include "platform/appupdate/UpdateNotice.h"

#include "platform/appupdate/NoticePlace.h"
#include "platform/appupdate/UpdateTexts.h"
#include "platform/ui/Shell.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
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

QPointer<QWidget>& owner() {
    static QPointer<QWidget> window;
    return window;
}

// It comes while the user works in the program's windows: in front of them, in view, and the
// keyboard stays where the user has it, or one Return would press the page button.
void windowPresent(QDialog* window) {
    noticeFirstPlace(*window);
    window->show();
    window->raise();
}

// Presents a notice once its hidden owner has shown; goes with the notice.
class OwnerShowWait : public QObject {
public:
    OwnerShowWait(QDialog* notice, QWidget* owner) : QObject(notice), notice_(notice), owner_(owner) {
        owner->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // Not at the owner's show event: its window is mapped only after that event, and a notice
        // mapped before its owner is kept above nothing by the window manager. ShowToParent
        // comes once the owner's window is shown.
        if (event->type() == QEvent::ShowToParent) {
            owner_->removeEventFilter(this);
            windowPresent(notice_);
        }
        return false;
    }

private:
    QDialog* notice_;
    QWidget* owner_;
};

void windowShow(const UpdateNoticeRequest& request) {
    // A child of the owner's: Qt keeps it above the owner's window.
    auto* window = new QDialog(owner());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    noticeKeptClear(*window);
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
    if (owner() != nullptr && !owner()->isVisible()) {
        new OwnerShowWait(window, owner());
    } else {
        windowPresent(window);
    }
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

void updateNoticeOwnerSet(QWidget* window) {
    owner() = window;
}

UpdateNoticeScript updateNoticeScriptSet(UpdateNoticeScript replacement) {
    return std::exchange(script(), std::move(replacement));
}

} // namespace appupdate
