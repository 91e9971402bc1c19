// Program entry: the HTTP library set up before any thread starts, the framework's classes
// registered, the application object made, the two data modules created, and the main loop
// runs until the main window closes. The main data module's start-up steps bring the program
// up from inside the loop.

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/px420/TFramePX420.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "app/shell/programIdentity.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "platform/net/HttpLibrary.h"
#include "platform/ui/Application.h"
#include "platform/ui/UiString.h"
#include "platform/uicore/OvGuardedCall.h"

int main(int argc, char** argv) {
    const net::HttpLibrary httpLibrary;
    ovCoreClassesRegister();
    ovCommClassesRegister();
    deviceScreenMakerSet(deviceFamily::px420, &TFramePX420::make);
    deviceScreenMakerSet(deviceFamily::telmoOne, &TFrameTelmoOne::make);
    ui::Application application(argc, argv);
    application.setApplicationDisplayName(ui::qt(programIdentity::title));
    ovGuardedCall([&] {
        TDmMain dmMain(&application);
        TDmResources dmResources(&application);
        application.run();
    });
    return 0;
}
