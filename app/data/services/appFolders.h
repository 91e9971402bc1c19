#pragma once
// The program's folders. Its data folder holds the catalogues ("locale"), the manuals and the
// example and sample files: <prefix>/share/telmolab once installed, the executable's own folder
// in the build tree. The per-user data folder (the XDG configuration folder, then the maker's
// and the program's folder) holds its settings files.
//
//   const OvString catalogues = programDataFolderGet() + u"locale";
//   const OvString settings = userDataXmlPathGet(u"appSettings");

#include "framework/core/OvString.h"

// The executable's folder with a trailing separator; empty when the system does not say.
OvString exeFolderGet();

// The program's data folder with a trailing separator: the installed one when it lies where
// the install puts it relative to the executable, else the executable's folder.
OvString programDataFolderGet();

// The file of the name and extension (without its dot) in the per-user data folder, which is
// made when it is missing; the file itself is neither made nor tested.
OvString userDataPathGet(const OvString& name, const OvString& extension);
OvString userDataXmlPathGet(const OvString& name);
