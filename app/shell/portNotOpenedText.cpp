#include "app/shell/portNotOpenedText.h"

#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/UiString.h"

QString portNotOpenedText(const OvString& port, bool refused,
                          const std::optional<OvPortGroup>& owner) {
    if (!refused) {
        return ovUiTranslated(
                   u"The port %1 could not be opened. It may be in use by another program.")
            .arg(ui::qt(port));
    }
    if (!owner || ovPortGroupIsPrivileged(*owner)) {
        return ovUiTranslated(u"Access to %1 was refused.").arg(ui::qt(port));
    }
    return ovUiTranslated(u"Access to %1 was refused. Add your user to the group \"%2\" "
                          u"(sudo usermod -aG %2 $USER) and log in again.")
        .arg(ui::qt(port), ui::qt(owner->name));
}
