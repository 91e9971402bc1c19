#include "app/data/services/platformServices.h"

#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "platform/ui/Shell.h"
#include "platform/ui/UiString.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

void shellOpen(const OvString& target) {
    ui::Shell::open(ui::qt(target));
}

void clipboardCopy(const OvString& text) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(ui::qt(text));
    }
}

float textWidthGet(const QFont& font, const OvString& text) {
    return static_cast<float>(OvCoreGuiUtilities::fontTextRectGet(font, text, false, QRectF()).width());
}

float textControlWidthGet(const QLabel& control) {
    return textWidthGet(control.font(), ui::ov(control.text()));
}

float max2(float a, float b) {
    return a > b ? a : b;
}

float max3(float a, float b, float c) {
    const float m = max2(a, b);
    return m > c ? m : c;
}

float min3(float a, float b, float c) {
    const float m = b > a ? a : b;
    return c > m ? m : c;
}
