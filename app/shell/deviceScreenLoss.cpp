// The box that tells the user the instrument is lost, shared by the instrument screens.

#include "app/shell/deviceScreen.h"

#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/MessageBox.h"

#include <QString>

void deviceScreen::lossTell(bool linked) {
    if (lossTold_ && !linked) {
        return;
    }
    lossTold_ = true;
    ui::messageBox(ovUiTranslated(u"The device has been disconnected"), QString(), ui::BoxButtons::ok,
                   ui::BoxIcon::none, ui::idOk);
}
