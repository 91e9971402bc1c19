#include "platform/ui/Form.h"

#include "platform/ui/AlignLayout.h"
#include "platform/ui/Button.h"
#include "platform/uicore/OvMainThread.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>

namespace ui {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    new AlignLayout(this);
}

Form::~Form() {
    if (loop_ != nullptr) {
        loop_->exit();
    }
}

int Form::showModal() {
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    const QPointer<Form> alive(this);
    loop.exec(QEventLoop::DialogExec);
    if (!alive) {
        return mrCancel;
    }
    loop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::modalResultSet(int result) {
    if (!OvMainThread::isCurrent()) {
        OvMainThread::post(mainThread_, [this, result] { modalResultSet(result); });
        return;
    }
    modalResult_ = result;
    if (result != mrNone && loop_ != nullptr) {
        // Checked again once the handler that set it has returned: it may take it back.
        OvMainThread::post(mainThread_, [this] { modalEndCheck(); });
    }
}

void Form::modalEndCheck() {
    if (loop_ != nullptr && modalResult_ != mrNone) {
        loop_->exit();
    }
}

WindowState Form::windowStateGet() const {
    const Qt::WindowStates states = windowState();
    if (states.testFlag(Qt::WindowMinimized)) {
        return WindowState::Minimized;
    }
    return states.testFlag(Qt::WindowMaximized) ? WindowState::Maximized : WindowState::Normal;
}

void Form::windowStateSet(WindowState state) {
    switch (state) {
    case WindowState::Normal:
        setWindowState(Qt::WindowNoState);
        break;
    case WindowState::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case WindowState::Maximized:
        setWindowState(Qt::WindowMaximized);
        break;
    }
}

void Form::windowFlagChange(Qt::WindowType flag, bool on) {
    if (windowFlags().testFlag(flag) == on) {
        return;
    }
    const bool shown = isVisible();
    setWindowFlag(flag, on);
    if (shown) {
        show();
    }
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        blocked_ = event->type() == QEvent::WindowBlocked;
    }
    const bool handled = QWidget::event(event);
    normalBoundsFollow(*event);
    return handled;
}

QRect Form::normalBoundsGet() const {
    if (windowStateGet() == WindowState::Normal) {
        return geometry();
    }
    return normalBounds_.isValid() ? normalBounds_ : normalGeometry();
}

void Form::normalBoundsFollow(const QEvent& event) {
    // Qt sends a hidden window's moves as it shows it, before it is visible.
    const bool placed = event.type() == QEvent::Move || event.type() == QEvent::Resize || event.type() == QEvent::Show;
    if (placed && isVisible() && windowState() == Qt::WindowNoState && geometry() != normalBounds_) {
        earlierNormalBounds_ = normalBounds_;
        normalBounds_ = geometry();
    }
    // Maximised by the window manager as it stood: the bounds it took as normal were the maximised ones.
    if (event.type() == QEvent::WindowStateChange && windowStateGet() == WindowState::Maximized &&
        normalBounds_ == geometry() && earlierNormalBounds_.isValid()) {
        normalBounds_ = earlierNormalBounds_;
    }
}

void Form::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (loop_ != nullptr) {
        if (modalResult_ == mrNone) {
            modalResult_ = mrCancel;
        }
        modalEndCheck();
    }
    emit closed();
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (Button* button : findChildren<Button*>()) {
            if (button->cancelGet() && button->isVisible() && button->isEnabled() && button->window() == this) {
                button->click();
                return;
            }
        }
        if (escapeCloses_) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
