#include "platform/ui/Application.h"

#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiString.h"
#include "platform/ui/WindowBaseSize.h"
#include "platform/ui/WindowManagerClose.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(QStringLiteral("Fusion"));
    // Closing a splash or a dialog, even the last one shown, never ends the program.
    setQuitOnLastWindowClosed(false);
    // A form blocked by a modal one still hears its close box.
    windowManagerCloseWatch();
    // Scaled, no window manager blows a window up to the largest size X allows.
    windowBaseSizeWatch();
    // What a handler throws is shown to the user, as the main loop of the screens' design does.
    previousReporter_ = ovGuardedCallReporterSet([](const OvString& message) {
        messageBox(qt(message), applicationDisplayName(), BoxButtons::ok, BoxIcon::error, idOk);
    });
}

Application::~Application() {
    ovGuardedCallReporterSet(std::move(previousReporter_));
}

Application* Application::instanceGet() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::mainFormSet(Form* form) {
    disconnect(mainFormClosed_);
    mainForm_ = form;
    if (form != nullptr) {
        mainFormClosed_ = connect(form, &Form::closed, this, &QCoreApplication::quit);
    }
}

int Application::run() {
    return exec();
}

} // namespace ui
