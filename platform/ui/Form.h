#pragma once
// A top-level window with the class library's modal result. showModal runs the form's own
// loop until its modal result is not 0, checked when the handler that set it has returned;
// a button with a modal result sets it when clicked, closing the form gives 2 (Cancel), and
// Escape clicks the form's Cancel button, if it has one, and does nothing else.
//
//   Settings dialog(mainForm);
//   if (dialog.showModal() == ui::mrOk) { ... }

#include "platform/uicore/OvMainThreadContext.h"

#include <QString>
#include <QWidget>

#include <atomic>

class QEventLoop;

namespace ui {

// The modal results the screens use.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class Form : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ captionGet WRITE captionSet)

public:
    // A window of its own; with a parent it stays above the parent's window.
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The window title.
    QString captionGet() const { return windowTitle(); }
    void captionSet(const QString& caption) { setWindowTitle(caption); }

    // Shows the form modal to the whole application and returns its modal result once it is
    // not 0; the form is hidden then. 0 when the application quits meanwhile.
    int showModal();
    bool isModal() const { return loop_ != nullptr; }

    int modalResultGet() const { return modalResult_; }
    // From any thread; from another than the main thread it is posted there.
    void modalResultSet(int result);

signals:
    // The form was closed (by the user or by close()) and is hidden now.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void modalEndCheck();

    std::atomic<int> modalResult_{mrNone};
    QEventLoop* loop_ = nullptr;
    // Last, so that posted work is dropped before the rest of the form goes.
    OvMainThreadContext mainThread_;
};

} // namespace ui
