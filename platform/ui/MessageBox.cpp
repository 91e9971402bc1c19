#include "platform/ui/MessageBox.h"

#include "framework/codecs/OvAppLog.h"
#include "framework/core/Exception.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/UiString.h"
#include "platform/uicore/OvMainThread.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

BoxScript& script() {
    static BoxScript current;
    return current;
}

QMessageBox::StandardButtons standardButtons(BoxButtons buttons) {
    switch (buttons) {
    case BoxButtons::okCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxButtons::yesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case BoxButtons::yesNoCancel:
        // Qt takes Cancel for the box's Escape.
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BoxButtons::ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::information:
        return QMessageBox::Information;
    case BoxIcon::warning:
        return QMessageBox::Warning;
    case BoxIcon::error:
        return QMessageBox::Critical;
    case BoxIcon::question:
        return QMessageBox::Question;
    case BoxIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButton(int result) {
    switch (result) {
    case idCancel:
        return QMessageBox::Cancel;
    case idYes:
        return QMessageBox::Yes;
    case idNo:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int resultOf(int standard) {
    switch (standard) {
    case QMessageBox::Cancel:
        return idCancel;
    case QMessageBox::Yes:
        return idYes;
    case QMessageBox::No:
        return idNo;
    default:
        return idOk;
    }
}

int boxShow(const BoxRequest& request) {
    if (OvMainThread::interactiveGivenUp()) {
        // The asker is being stopped: nobody is to answer, but the text is kept.
        appLogLevel1Post(ov(request.text), OvVariant(ov(request.caption)));
        return request.defaultResult;
    }
    if (script()) {
        return script()(request);
    }
    QMessageBox box(standardIcon(request.icon), request.caption, request.text, standardButtons(request.buttons),
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(standardButton(request.defaultResult));
    return resultOf(box.exec());
}

} // namespace

int messageBox(const QString& text, const QString& caption, BoxButtons buttons, BoxIcon icon, int defaultResult) {
    const BoxRequest request{text, caption, buttons, icon, defaultResult};
    try {
        return OvMainThread::call([&] { return boxShow(request); });
    } catch (const Exception&) {
        // No main loop serves the worker's box any more.
        return defaultResult;
    }
}

BoxScript messageBoxScriptSet(BoxScript replacement) {
    BoxScript previous = std::move(script());
    script() = std::move(replacement);
    return previous;
}

} // namespace ui
