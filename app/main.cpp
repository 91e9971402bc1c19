// Program entry: the HTTP library set up before any thread starts, the framework's classes
// registered, the application object made, the two data modules created, and the main loop
// runs until the main window closes. The main data module's start-up steps bring the program
// up from inside the loop.

#include "app/program/programParts.h"
#include "platform/net/HttpLibrary.h"
#include "platform/ui/Application.h"
#include "platform/uicore/OvGuardedCall.h"

int main(int argc, char** argv) {
    const net::HttpLibrary httpLibrary;
    programClassesRegister();
    ui::Application application(argc, argv);
    ovGuardedCall([&] {
        const programModules modules(application);
        application.run();
    });
    return 0;
}
