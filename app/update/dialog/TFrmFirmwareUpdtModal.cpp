#include "app/update/dialog/TFrmFirmwareUpdtModal.h"

#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "platform/ui/Form.h"
#include "platform/ui/Placement.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

firmwareFormScript& currentScript() {
    static firmwareFormScript script;
    return script;
}

} // namespace

firmwareFormScript firmwareFormScriptSet(firmwareFormScript script) {
    return std::exchange(currentScript(), std::move(script));
}

void firmwareFormFrameSet(ui::Form& form, int width, int height) {
    form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form.windowPositionSet(ui::WindowPosition::MainFormCenter);
    ui::sizeSet(&form, static_cast<float>(width), static_cast<float>(height));
    form.setFixedSize(width, height);
}

int firmwareFormModalRun(ui::Form& form) {
    OvCoreGuiUtilities::formCenter(form);
    if (currentScript()) {
        QTimer::singleShot(0, &form, [&form] {
            // A copy: the script may replace itself.
            const firmwareFormScript script = currentScript();
            if (script && form.isModal()) {
                script(form);
            }
        });
    }
    // Once the form is gone, the window manager may hand the keyboard to any window of the
    // program, a notice with a default button among them: it goes back where the user had it.
    const QPointer<QWidget> userWasIn = QApplication::activeWindow();
    const int result = form.showModal();
    if (userWasIn != nullptr && userWasIn->isVisible()) {
        userWasIn->activateWindow();
    }
    return result;
}
