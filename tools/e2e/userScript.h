#pragma once
// The user's side of everything the program asks: boxes, file dialogs, popup menus, the
// firmware forms and the shell. Each answer is queued by the step that expects the question;
// a question nobody queued an answer for fails the running step and gets its default, so the
// run never waits for a click nobody makes. Answers left over fail the step at its end.
//
//   script.boxAnswer(ui::idOk);
//   QTest::mouseClick(button, Qt::LeftButton);
//   QTRY_COMPARE(script.boxesAsked().size(), 1);

#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <functional>

namespace ui {
class Form;
class MenuItem;
class PopupMenu;
}

namespace e2e {

class UserScript {
public:
    using MenuPick = std::function<ui::MenuItem*(ui::PopupMenu& menu)>;
    using FormStep = std::function<void(ui::Form& form)>;

    // Installs the answering hooks for its lifetime.
    UserScript();
    ~UserScript();
    UserScript(const UserScript&) = delete;
    UserScript& operator=(const UserScript&) = delete;

    void boxAnswer(int result) { boxes_.push_back(result); }
    void fileAnswer(const QString& path) { files_.push_back({true, path, 1}); }
    void menuPick(MenuPick pick) { menus_.push_back(std::move(pick)); }
    // Picks the popup menu's item of that object name, or the first child of an item whose tag
    // starts with the name ("ru" picks the Russian language).
    void menuPick(const QString& itemName);
    void formStep(FormStep step) { forms_.push_back(std::move(step)); }
    // The next shell request is expected and reported done.
    void shellAllow() { ++shellAllowed_; }

    const QList<ui::BoxRequest>& boxesAsked() const { return boxesAsked_; }
    const QList<ui::FileDialogRequest>& filesAsked() const { return filesAsked_; }
    const QList<QUrl>& shellOpened() const { return shellOpened_; }
    // The answers not used yet; a finished step has none.
    int pendingGet() const;
    // Forgets what was asked and drops every answer left.
    void reset();

private:
    void modalWatch();

    std::deque<int> boxes_;
    std::deque<ui::FileDialogAnswer> files_;
    std::deque<MenuPick> menus_;
    std::deque<FormStep> forms_;
    int shellAllowed_ = 0;
    QList<ui::BoxRequest> boxesAsked_;
    QList<ui::FileDialogRequest> filesAsked_;
    QList<QUrl> shellOpened_;
    QTimer modalTimer_;
    QPointer<QWidget> modalSeen_;
    QElapsedTimer modalUp_;
};

} // namespace e2e
