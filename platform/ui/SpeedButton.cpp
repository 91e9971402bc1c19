#include "platform/ui/SpeedButton.h"

#include "platform/ui/Action.h"
#include "platform/ui/Hint.h"

#include <algorithm>

namespace ui {

namespace {

// Room between the picture and the button's edge.
constexpr int pictureInset = 4;

} // namespace

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    // Neither a click nor Tab gives it the keyboard: the focus stays where the user types, and
    // a typed space never presses a picture button.
    setFocusPolicy(Qt::NoFocus);
    // Sized by its placement, not by its picture.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(this, &QToolButton::clicked, this, [this] {
        if (Action* action = actionOf(this); action != nullptr) {
            action->execute();
        }
    });
}

void SpeedButton::actionSet(Action* action) {
    action->link(this, [this](const Action& linked) {
        hintSet(this, linked.hintGet());
        setEnabled(linked.enabledGet());
        setVisible(linked.visibleGet());
        setChecked(linked.checkedGet());
    });
}

void SpeedButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    const int side = std::max(0, std::min(width(), height()) - 2 * pictureInset);
    setIconSize(QSize(side, side));
}

} // namespace ui
