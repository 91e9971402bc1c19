#include "tools/e2e/userScript.h"

#include "app/update/dialog/TFrmFirmwareUpdtModal.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QTest>

namespace e2e {

namespace {

// Longer than any scripted window needs to be answered.
constexpr qint64 modalPatienceMs = 5000;

// Marks the running step failed without leaving it: the program is inside its own call here.
void unasked(const QString& what) {
    QTest::qFail(qPrintable(QStringLiteral("unscripted ") + what), __FILE__, __LINE__);
}

template <class T> T nextOf(std::deque<T>& queue) {
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

// The item among the menu's items by object name, else the first child of an item whose tag
// starts with the name (a language item by its language: "ru" picks "ru_RU").
ui::MenuItem* itemFind(ui::PopupMenu& menu, const QString& name) {
    if (auto* item = ui::find<ui::MenuItem>(&menu, name)) {
        return item;
    }
    for (ui::MenuItem* item : menu.itemsGet()) {
        for (ui::MenuItem* child : item->itemsGet()) {
            if (child->tagStringGet().startsWith(name)) {
                return child;
            }
        }
    }
    return nullptr;
}

} // namespace

UserScript::UserScript() {
    ui::messageBoxScriptSet([this](const ui::BoxRequest& request) {
        boxesAsked_.append(request);
        if (boxes_.empty()) {
            unasked(QStringLiteral("box \"%1\": %2").arg(request.caption, request.text));
            return request.defaultResult;
        }
        return nextOf(boxes_);
    });
    ui::fileDialogScriptSet([this](const ui::FileDialogRequest& request) {
        filesAsked_.append(request);
        if (files_.empty()) {
            unasked(QStringLiteral("file dialog ") + request.filter);
            return ui::FileDialogAnswer{};
        }
        return nextOf(files_);
    });
    ui::PopupMenu::scriptSet([this](ui::PopupMenu& menu, QPoint) -> ui::MenuItem* {
        if (menus_.empty()) {
            unasked(QStringLiteral("popup menu ") + menu.objectName());
            return nullptr;
        }
        return nextOf(menus_)(menu);
    });
    firmwareFormScriptSet([this](ui::Form& form) {
        if (forms_.empty()) {
            unasked(QStringLiteral("form ") + form.objectName());
            form.close();
            return;
        }
        nextOf(forms_)(form);
    });
    ui::Shell::hookSet([this](const QUrl& url) {
        shellOpened_.append(url);
        if (shellAllowed_ == 0) {
            unasked(QStringLiteral("shell open of ") + url.toString());
            return false;
        }
        --shellAllowed_;
        return true;
    });
    modalTimer_.setInterval(100);
    QObject::connect(&modalTimer_, &QTimer::timeout, [this] { modalWatch(); });
    modalTimer_.start();
}

void UserScript::modalWatch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != modalSeen_) {
        modalSeen_ = modal;
        modalUp_.start();
        return;
    }
    if (modal == nullptr || !modalUp_.hasExpired(modalPatienceMs)) {
        return;
    }
    unasked(QStringLiteral("modal window ") + modal->objectName());
    if (auto* form = qobject_cast<ui::Form*>(modal)) {
        form->modalResultSet(ui::mrCancel);
    } else {
        modal->close();
    }
    modalSeen_ = nullptr;
}

UserScript::~UserScript() {
    ui::messageBoxScriptSet({});
    ui::fileDialogScriptSet({});
    ui::PopupMenu::scriptSet({});
    firmwareFormScriptSet({});
    ui::Shell::hookSet({});
}

void UserScript::menuPick(const QString& itemName) {
    menuPick([itemName](ui::PopupMenu& menu) {
        ui::MenuItem* item = itemFind(menu, itemName);
        if (item == nullptr) {
            unasked(QStringLiteral("menu item ") + itemName);
        }
        return item;
    });
}

int UserScript::pendingGet() const {
    return static_cast<int>(boxes_.size() + files_.size() + menus_.size() + forms_.size()) + shellAllowed_;
}

void UserScript::reset() {
    boxes_.clear();
    files_.clear();
    menus_.clear();
    forms_.clear();
    shellAllowed_ = 0;
    boxesAsked_.clear();
    filesAsked_.clear();
    shellOpened_.clear();
}

} // namespace e2e
