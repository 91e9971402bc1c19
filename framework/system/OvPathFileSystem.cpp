// File-system operations on path values and texts, and the current folder.

#include "framework/core/OvException.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvPathFlag.h"
#include "framework/system/OvSystemCall.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The status of the entry at the text, or false when nothing is there; other failures raise.
bool statusGet(const OvString& text, struct stat& status) {
    if (::stat(OvSystemCall::pathBytesGet(text).c_str(), &status) == 0) {
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return false;
    }
    OvSystemCall::lastErrorThrow();
}

// Makes one folder; one that is already there, made by anyone, is fine, anything else is not.
void folderMake(const OvString& text) {
    const std::string bytes = OvSystemCall::pathBytesGet(text);
    if (::mkdir(bytes.c_str(), 0777) == 0) {
        return;
    }
    if (errno != EEXIST) {
        OvSystemCall::lastErrorThrow();
    }
    struct stat status {};
    if (::stat(bytes.c_str(), &status) != 0) {
        OvException::ThrowOsError(EEXIST, OvString());
    }
    if (!S_ISDIR(status.st_mode)) {
        OvException::ThrowOsError(ENOTDIR, OvString());
    }
}

} // namespace

OvString OvPath::systemTextGet(const OvString& base) const {
    return pathGet(OvReflection::OvPathFlag::Default, base);
}

bool OvPath::exists(const OvString& base) const {
    struct stat status {};
    return statusGet(systemTextGet(base), status);
}

bool OvPath::fileExists(const OvString& base) const {
    if (!isFile()) {
        return false;
    }
    struct stat status {};
    return statusGet(systemTextGet(base), status) && !S_ISDIR(status.st_mode);
}

bool OvPath::dirExists(const OvString& base) const {
    if (isFile()) {
        return false;
    }
    struct stat status {};
    return statusGet(systemTextGet(base), status) && S_ISDIR(status.st_mode);
}

void OvPath::pathCreate(const OvString& base) const {
    // Every component counts as a folder here, the file part included.
    const OvPath folders = createFromPath(systemTextGet(base), dialect_);
    const char16_t separator = separatorGet(dialect_);
    OvString text = folders.rootGet();
    for (std::size_t i = 0; i < folders.dirs_.size(); ++i) {
        if (folders.isAbsolute() || i > 0) {
            folders.separatorJoin(text, separator);
        }
        text += folders.dirs_[i];
        folderMake(text);
    }
}

bool OvPath::exists(const OvString& path, const OvString& base) {
    return createFromPath(path).exists(base);
}

bool OvPath::fileExists(const OvString& path, const OvString& base) {
    return createFromFilePath(path).fileExists(base);
}

bool OvPath::dirExists(const OvString& path, const OvString& base) {
    return createFromPath(path).dirExists(base);
}

void OvPath::pathCreate(const OvString& path, const OvString& base) {
    createFromPath(path).pathCreate(base);
}

void OvPath::fileRemove(const OvString& path) {
    if (::unlink(OvSystemCall::pathBytesGet(path).c_str()) != 0) {
        OvSystemCall::lastErrorThrow();
    }
}

void OvPath::dirRemove(const OvString& path) {
    if (::rmdir(OvSystemCall::pathBytesGet(path).c_str()) != 0) {
        OvSystemCall::lastErrorThrow();
    }
}

OvString OvPath::cwdGet() {
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            OvSystemCall::lastErrorThrow();
        }
        buffer.resize(buffer.size() * 2);
    }
    return OvSystemCall::textFromBytes(buffer.c_str());
}

void OvPath::cwdSet(const OvString& folder) {
    if (::chdir(OvSystemCall::pathBytesGet(folder).c_str()) != 0) {
        OvSystemCall::lastErrorThrow();
    }
}
