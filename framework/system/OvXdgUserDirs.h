#pragma once
// Reads the folder of one key from the text of an XDG "user-dirs.dirs" file: lines of the
// form XDG_DOCUMENTS_DIR="$HOME/Documents", where the value is "$HOME" followed by a
// sub-path or an absolute path, in shell double quotes with backslash escapes.

#include "framework/core/OvString.h"

namespace OvXdgUserDirs {

// The folder of the key (such as "XDG_DOCUMENTS_DIR"), "$HOME" replaced by home; the empty
// text when the key is absent or its value is neither form. The last line of the key counts.
OvString folderFind(const OvString& fileText, const OvString& key, const OvString& home);

} // namespace OvXdgUserDirs
