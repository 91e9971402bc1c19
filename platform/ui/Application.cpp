#include "platform/ui/Application.h"

#include "platform/ui/Form.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(QStringLiteral("Fusion"));
    // Closing a splash or a dialog, even the last one shown, never ends the program.
    setQuitOnLastWindowClosed(false);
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
