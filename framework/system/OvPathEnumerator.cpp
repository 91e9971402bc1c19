#include "framework/system/OvPathEnumerator.h"

#include "framework/core/OvException.h"
#include "framework/system/OvPathEnumeratorFlag.h"
#include "framework/system/OvPathFlag.h"
#include "framework/system/OvSystemCall.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using OvReflection::OvPathEnumeratorFlag;

namespace {

// Room for the sub-folder names of one folder before the list grows.
constexpr std::size_t subFolderReserve = 16;

// Closes a folder listing on every way out.
class Listing {
public:
    explicit Listing(const std::string& folder) : dir_(::opendir(folder.c_str())) {}
    ~Listing() {
        if (dir_ != nullptr) {
            ::closedir(dir_);
        }
    }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    DIR* get() const noexcept { return dir_; }

private:
    DIR* dir_;
};

struct EntryKind {
    bool isDirectory = false;
    bool isLink = false;
};

// What the entry names; a link counts as what it leads to, a broken one as a file.
EntryKind entryKindGet(DIR* dir, const char* name) {
    EntryKind kind;
    struct stat status {};
    if (::fstatat(::dirfd(dir), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return kind;
    }
    kind.isLink = S_ISLNK(status.st_mode);
    if (kind.isLink && ::fstatat(::dirfd(dir), name, &status, 0) != 0) {
        return kind;
    }
    kind.isDirectory = S_ISDIR(status.st_mode);
    return kind;
}

bool isDotName(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

OvPathEnumerator::OvPathEnumerator(const OvString& folder, const OvString& mask)
    : path_(OvPath::createFromPath(folder)), mask_(mask) {}

void OvPathEnumerator::execute(std::uint32_t flags) {
    flags_ = flags;
    entered_.clear();
    onStart();
    dirWalk(OvString());
    onEnd();
}

bool OvPathEnumerator::dirWalk(const OvString& subDir) {
    struct Descent {
        OvPath& path;
        bool appended;
        ~Descent() {
            if (appended) {
                path.dirRemoveLast();
            }
        }
    };
    const Descent descent{path_, !subDir.empty()};
    if (descent.appended) {
        path_.dirAppend(subDir);
    }
    const std::uint32_t textFlags =
        OvReflection::OvPathFlag::ExpandEnvVars | OvReflection::OvPathFlag::NativeSeparator |
        OvReflection::OvPathFlag::AppendSeparator | OvReflection::OvPathFlag::ExcludeFile;
    const OvString folder = path_.pathGet(textFlags, OvString());
    std::vector<OvString> subFolders;
    subFolders.reserve(subFolderReserve);
    if (!folderList(folder, subFolders)) {
        return false;
    }
    for (const OvString& subFolder : subFolders) {
        if (!dirWalk(subFolder)) {
            return false;
        }
    }
    return true;
}

bool OvPathEnumerator::folderList(const OvString& folder, std::vector<OvString>& subFolders) {
    const Listing listing(OvSystemCall::pathBytesGet(folder));
    struct stat status {};
    if (listing.get() == nullptr || ::fstat(::dirfd(listing.get()), &status) != 0 ||
        !entered_.insert({status.st_dev, status.st_ino}).second) {
        return true;
    }
    const std::string mask = OvString::toUtf8(mask_);
    const bool recursive = flags_ & OvPathEnumeratorFlag::Recursive;
    const bool followLinks = flags_ & OvPathEnumeratorFlag::FollowSymlinks;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (::fnmatch(mask.c_str(), entry->d_name, 0) != 0) {
            continue;
        }
        OvString name;
        try {
            name = OvSystemCall::textFromBytes(entry->d_name);
        } catch (const OvException&) {
            // A name that is not UTF-8 cannot be named back to the system: passed over.
            continue;
        }
        const EntryKind kind = entryKindGet(listing.get(), entry->d_name);
        if (kind.isDirectory && recursive && !isDotName(entry->d_name) &&
            (!kind.isLink || followLinks)) {
            subFolders.push_back(name);
        }
        if (!onObject(folder, name, kind.isDirectory)) {
            return false;
        }
    }
    return true;
}
