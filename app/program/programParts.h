#pragma once
// The program's own set-up, shared by its main and by the end-to-end test program, which
// drives the same program in-process:
//
//   programClassesRegister();
//   ui::Application application(argc, argv);
//   programModules modules(application);   // the start-up runs from the main loop
//   application.run();

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"

namespace ui {
class Application;
}

// The framework's classes and the instrument screens' makers; before the application object.
void programClassesRegister();

// The application's title and the program's two data modules for the run. The main data
// module's start-up steps bring the program up once the main loop delivers its events.
class programModules {
public:
    explicit programModules(ui::Application& application);

private:
    TDmMain dmMain_;
    TDmResources dmResources_;
};
