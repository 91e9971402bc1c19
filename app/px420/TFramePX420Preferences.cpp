// The screen's view preferences (chart scrolling and scale, marks, table or chart, the series'
// colours), read from the user's "px420Settings" file when the screen is built and stored
// when it goes. A damaged file never stops the screen: it starts from its own view.

#include "app/px420/TFramePX420.h"

#include "app/data/services/appFolders.h"
#include "app/px420/px420Preferences.h"

void TFramePX420::preferencesLoad() {
    prefsPath_ = userDataXmlPathGet(u"px420Settings");
    prefsStream_ = px420PreferencesLoad(prefsPath_, {*axisHelper_, *marks_, *dataGrid_, *chart_, viewMode_});
}

void TFramePX420::preferencesSave() {
    if (prefsStream_.isNull()) {
        return;
    }
    px420PreferencesSave(prefsStream_, {*axisHelper_, *marks_, *dataGrid_, *chart_, viewMode_});
}
