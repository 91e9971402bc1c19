#pragma once
// The notices' texts, in English, looked up through Qt's translators under the context
// "appupdate": the program that loads the library installs one that hands them to its own
// catalogue. Main thread only, so the lookup follows the program's current language.

#include <QString>

namespace appupdate {

QString updateText(const char* english);

} // namespace appupdate
