#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvMainForm.h"

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <QGuiApplication>

#include <cmath>

namespace OvCoreGuiUtilities {

namespace {

// The rectangle the form is centred on.
QRect referenceGet(const ui::Form& form, const QRect& screen) {
    const auto mainForm = [&] {
        const ui::Form* main = ovMainFormGet();
        return main != nullptr ? main->geometry() : screen;
    };
    switch (form.windowPositionGet()) {
    case ui::WindowPosition::OwnerFormCenter: {
        if (form.parent() == nullptr) {
            return mainForm();
        }
        const ui::Form* owner = qobject_cast<const ui::Form*>(form.parent());
        if (owner == nullptr) {
            owner = ovMainFormGet();
        }
        return owner != nullptr ? owner->geometry() : QRect(0, 0, 0, 0);
    }
    case ui::WindowPosition::MainFormCenter:
        return mainForm();
    case ui::WindowPosition::ScreenCenter:
        return screen;
    default:
        return QRect(0, 0, 0, 0);
    }
}

void centreOn(ui::Form& form, const QRect& screen) {
    const QRect reference = referenceGet(form, screen);
    QRect bounds = form.geometry();
    // Integer halves, truncated toward zero, of the sizes from before the move.
    bounds.moveTo(reference.x() + (reference.width() - bounds.width()) / 2,
                  reference.y() + (reference.height() - bounds.height()) / 2);
    form.setGeometry(bounds);
}

} // namespace

void formCenter(ui::Form& form, const QSizeF& screenSize) {
    centreOn(form, QRect(0, 0, int(std::floor(screenSize.width() + 0.5)), int(std::floor(screenSize.height() + 0.5))));
}

void formCenter(ui::Form& form) {
    // Where the desktop has several screens, the primary one; clear of the panels at its edges.
    centreOn(form, ui::Screen::availableGet(QGuiApplication::primaryScreen()));
}

QSizeF screenSizeGet() {
    return ui::Screen::sizeGet();
}

} // namespace OvCoreGuiUtilities
