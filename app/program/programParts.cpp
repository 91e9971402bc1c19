#include "app/program/programParts.h"

#include "app/px420/TFramePX420.h"
#include "app/shell/programIdentity.h"
#include "app/telmoone/TFrameTelmoOne.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "platform/ui/Application.h"
#include "platform/ui/UiString.h"

namespace {

// Named before the data modules make any form.
QObject* titled(ui::Application& application) {
    application.setApplicationDisplayName(ui::qt(programIdentity::title));
    return &application;
}

} // namespace

void programClassesRegister() {
    ovCoreClassesRegister();
    ovCommClassesRegister();
    deviceScreenMakerSet(deviceFamily::px420, &TFramePX420::make);
    deviceScreenMakerSet(deviceFamily::telmoOne, &TFrameTelmoOne::make);
}

programModules::programModules(ui::Application& application)
    : dmMain_(titled(application)), dmResources_(&application) {}
