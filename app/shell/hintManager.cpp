// The hint manager's states: off, idle (polling, no hint) and shown (polling faster, the popup
// open), driven by the poll timer, the hide timer and the popup's closes.

#include "app/shell/hintManager.h"

#include "platform/ui/Action.h"
#include "platform/ui/Form.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Screen.h"

#include <QLabel>

#include <optional>

namespace {

constexpr std::uint32_t firstPollInterval = 100;
constexpr std::uint32_t idlePollInterval = 250;
constexpr std::uint32_t shownPollInterval = 50;

// The control of the form under the global point, as the form's own hit test reports it:
// none outside the form, under another window and over the form's bare background, which is
// no control.
std::optional<QWidget*> controlOfFormAt(const ui::Form& form, QPoint globalPoint) {
    QWidget* control = ui::Screen::controlAt(form, globalPoint);
    if (control == nullptr || control == &form) {
        return std::nullopt;
    }
    return control;
}

} // namespace

hintManager::hintManager(QObject* owner) : QObject(owner), ownerForm_(qobject_cast<ui::Form*>(owner)) {
    popupBuild();
    showTimer_.onTimerSet([this] { showTimerTick(); });
    pollTimer_.intervalSet(firstPollInterval);
    pollTimer_.onTimerSet([this] { pollTimerTick(); });
}

hintManager::~hintManager() {
    // The popup goes first, so that its last close no longer reaches this half-destroyed
    // manager.
    popup_->onClosePopup = nullptr;
    delete popup_;
}

void hintManager::enabledSet(bool on) {
    if (on && state_ == State::Off) {
        pollTimer_.enabledSet(true);
        state_ = State::Idle;
    } else if (!on && state_ != State::Off) {
        pollTimer_.enabledSet(false);
        showTimer_.enabledSet(false);
        popupHide();
        state_ = State::Off;
    }
}

void hintManager::pollTimerTick() {
    pollTimer_.enabledSet(false);
    if (state_ == State::Shown && ui::Screen::popupOpen()) {
        // A menu opened over the hint (a click, which closes a popup): the menu is what the
        // user looks at now.
        popupHide();
    } else if (state_ != State::Off && ownerForm_ != nullptr) {
        const QPoint globalPoint = ui::Screen::mousePos();
        // Nothing found changes nothing: a shown hint stays until its time is up.
        if (const std::optional<QWidget*> control = controlOfFormAt(*ownerForm_, globalPoint)) {
            controlHover(*control, QPointF(ownerForm_->mapFromGlobal(globalPoint)));
        }
        pollTimer_.intervalSet(state_ == State::Shown ? shownPollInterval : idlePollInterval);
    }
    pollTimer_.enabledSet(true);
}

void hintManager::controlHover(QWidget* control, QPointF point) {
    if (control == control_) {
        pointerMove(point);
        return;
    }
    control_ = control;
    textsFromControl();
    if (control_ == nullptr) {
        // No hint: nothing to lay out.
        return;
    }
    // Laid out for the new texts even when the pointer has not moved (the control changed
    // under a resting pointer).
    pointer_ = point;
    popupLayout();
    showStart();
}

void hintManager::textsFromControl() {
    QString title = ui::rtti::propertyGet(control_, QStringLiteral("Text")).toString();
    QString body = ui::rtti::propertyGet(control_, QStringLiteral("Hint")).toString();
    if (body.isEmpty()) {
        if (const ui::Action* action = ui::actionOf(control_)) {
            if (title.isEmpty()) {
                title = action->textGet();
            }
            body = action->hintGet();
        }
    }
    title_->setText(title);
    body_->setText(body);
    titleMeasure();
    bodyMeasure();
    if (body.isEmpty()) {
        popupHide();
        // Examined again at the next poll: its hint may come later.
        control_ = nullptr;
    }
}

void hintManager::pointerMove(QPointF point) {
    if (point == pointer_) {
        return;
    }
    pointer_ = point;
    popupLayout();
}

void hintManager::showStart() {
    if (state_ == State::Off || state_ == State::Shown || body_->text().isEmpty()) {
        return;
    }
    popupShow();
}

void hintManager::popupShow() {
    // Over an open menu or drop-down list a hint would hide what the user is choosing from.
    if (!popup_->isOpen() && ui::Screen::popupOpen()) {
        return;
    }
    state_ = State::Shown;
    popup_->open();
    showTimer_.enabledSet(false);
    if (hideDelay_ > 0) {
        showTimer_.intervalSet(static_cast<std::uint32_t>(hideDelay_));
        showTimer_.enabledSet(true);
    }
}

void hintManager::popupHide() {
    showTimer_.enabledSet(false);
    if (state_ != State::Off && popup_->isOpen()) {
        popup_->close();
        state_ = State::Idle;
    }
}

void hintManager::showTimerTick() {
    showTimer_.enabledSet(false);
    if (state_ == State::Shown) {
        popupHide();
    }
}

void hintManager::popupClosed() {
    state_ = State::Idle;
}
