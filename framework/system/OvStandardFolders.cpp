// The standard folders of OvPath on Linux: the XDG base and user folders, the executable, the
// system root and the drive roots.

#include "framework/core/OvException.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvSystemCall.h"
#include "framework/system/OvXdgUserDirs.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

OvString variableGet(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? OvString() : OvSystemCall::textFromBytes(value);
}

// Without the trailing separators of a folder other than the root.
OvString folderTrim(const OvString& folder) {
    std::uint32_t length = folder.length();
    while (length > 1 && folder[length - 1] == u'/') {
        --length;
    }
    return folder.substr(0, length);
}

// $HOME, else the account's home folder.
OvString homeGet() {
    const OvString home = variableGet("HOME");
    if (!home.empty()) {
        return folderTrim(home);
    }
    std::vector<char> buffer(16384);
    passwd account{};
    passwd* found = nullptr;
    const int error = ::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found);
    if (found == nullptr || account.pw_dir == nullptr || account.pw_dir[0] == '\0') {
        OvException::ThrowOsError(error != 0 ? static_cast<std::uint32_t>(error) : ENOENT,
                                  OvString());
    }
    return folderTrim(OvSystemCall::textFromBytes(account.pw_dir));
}

// An XDG base folder: the variable when it holds an absolute path, else home and the fallback.
OvString baseFolderGet(const char* variable, const char16_t* fallback) {
    const OvString value = variableGet(variable);
    if (!value.empty() && value[0] == u'/') {
        return folderTrim(value);
    }
    return homeGet() + fallback;
}

OvString configHomeGet() {
    return baseFolderGet("XDG_CONFIG_HOME", u"/.config");
}

// An XDG user folder as "xdg-user-dir" finds it: from user-dirs.dirs, else home.
OvString userFolderGet(const char16_t* key) {
    const OvString home = homeGet();
    OvFile file(configHomeGet() + u"/user-dirs.dirs",
                OvReflection::OvFileFlag::Read | OvReflection::OvFileFlag::Text);
    if (file.open()) {
        const OvString folder = OvXdgUserDirs::folderFind(file.readAllAsString(), key, home);
        if (!folder.empty()) {
            return folderTrim(folder);
        }
    }
    return home;
}

} // namespace

OvString OvPath::stdAppPathGet() {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return OvString();
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return OvSystemCall::textFromBytes(buffer.c_str());
        }
        // The link may have been cut to the buffer: read it again with more room.
        buffer.resize(buffer.size() * 2);
    }
}

OvString OvPath::stdAppDataGet() {
    return configHomeGet();
}

OvString OvPath::stdLocalAppDataGet() {
    return baseFolderGet("XDG_DATA_HOME", u"/.local/share");
}

OvString OvPath::stdHomeGet() {
    return homeGet();
}

OvString OvPath::stdDocsGet() {
    return userFolderGet(u"XDG_DOCUMENTS_DIR");
}

OvString OvPath::stdPublicDocsGet() {
    return userFolderGet(u"XDG_PUBLICSHARE_DIR");
}

OvString OvPath::stdDownloadsGet() {
    return userFolderGet(u"XDG_DOWNLOAD_DIR");
}

OvString OvPath::stdPublicDownloadsGet() {
    return userFolderGet(u"XDG_PUBLICSHARE_DIR");
}

OvString OvPath::stdSysRootGet() {
    return u"/";
}

OvStringArray OvPath::stdDriveNamesGet() {
    return OvStringArray{OvString(u"/")};
}

OvStringArray OvPath::stdDataRootsGet() {
    return stdDriveNamesGet();
}
