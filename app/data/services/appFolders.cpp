#include "app/data/services/appFolders.h"

#include "framework/system/OvPath.h"
#include "framework/system/OvPathFlag.h"

namespace {

constexpr const char16_t* makerFolder = u"VELNIK-TOR";
constexpr const char16_t* programFolder = u"Telmovia";

} // namespace

OvString exeFolderGet() {
    const OvString executable = OvPath::stdAppPathGet();
    if (executable.empty()) {
        return OvString();
    }
    using OvReflection::OvPathFlag;
    return OvPath::createFromFilePath(executable)
        .pathGet(OvPathFlag::Default | OvPathFlag::ExcludeFile | OvPathFlag::AppendSeparator, OvString());
}

OvString userDataPathGet(const OvString& name, const OvString& extension) {
    OvPath path = OvPath::createFromPath(OvPath::stdAppDataGet());
    path.dirAppend(makerFolder);
    path.dirAppend(programFolder);
    if (!path.exists(OvString())) {
        OvPath::pathCreate(path.pathGet(OvReflection::OvPathFlag::Default, OvString()), OvString());
    }
    path.fileNameSet(name);
    path.fileExtSet(extension);
    return path.pathGet(OvReflection::OvPathFlag::Default, OvString());
}

OvString userDataXmlPathGet(const OvString& name) {
    return userDataPathGet(name, u"xml");
}
