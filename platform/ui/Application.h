#pragma once
// The application object: Qt's, with the Fusion style every form is designed for, and a main
// form whose closing ends run(). Qt's own command-line options (-style, -platform, …) are
// taken out of argc, argv and arguments(), so the program sees only its own.
//
//   ui::Application application(argc, argv);
//   application.mainFormSet(mainWindow);
//   return application.run();

#include "platform/ui/Form.h"
#include "platform/uicore/OvGuardedCall.h"

#include <QApplication>
#include <QPointer>

namespace ui {

class Application : public QApplication {
    Q_OBJECT

public:
    // What a guarded handler throws is shown in an error box from now on.
    Application(int& argc, char** argv);
    ~Application() override;

    // The application object; null when there is none or it is not ours.
    static Application* instanceGet();

    Form* mainFormGet() const { return mainForm_; }
    void mainFormSet(Form* form);

    // Runs the main loop until the main form is closed or the application quits.
    int run();

private:
    QPointer<Form> mainForm_;
    OvGuardedCallReporter previousReporter_;
    QMetaObject::Connection mainFormClosed_;
};

} // namespace ui
