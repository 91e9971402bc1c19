#pragma once
// The program's two folders. Beside the executable lie its catalogues ("locale") and sample
// files ("samples"); the per-user data folder (the XDG configuration folder, then the maker's
// and the program's folder) holds its settings files.
//
//   const OvString catalogues = exeFolderGet() + u"locale";
//   const OvString settings = userDataXmlPathGet(u"appSettings");

#include "framework/core/OvString.h"

// The executable's folder with a trailing separator; empty when the system does not say.
OvString exeFolderGet();

// The file of the name and extension (without its dot) in the per-user data folder, which is
// made when it is missing; the file itself is neither made nor tested.
OvString userDataPathGet(const OvString& name, const OvString& extension);
OvString userDataXmlPathGet(const OvString& name);
