#include "app/data/services/appFolders.h"

#include "framework/system/OvPath.h"
#include "framework/system/OvPathFlag.h"

#include <filesystem>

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

OvString programDataFolderGet() {
    const OvString exeFolder = exeFolderGet();
    if (exeFolder.empty()) {
        return exeFolder;
    }
    // The build system names the installed data folder relative to the installed executable.
    const std::filesystem::path installed =
        (std::filesystem::path(OvString::toUtf8(exeFolder)) / TELMOLAB_INSTALLED_DATA_FOLDER).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(installed, error)) {
        return exeFolder;
    }
    return OvString::fromUtf8((installed / "").string());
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
