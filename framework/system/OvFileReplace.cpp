// OvFile::contentsReplace: a whole-file save that never leaves a partly written file behind.

#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvOsErrorText.h"
#include "framework/reflection/OvVariant.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvSystemCall.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::int32_t logLevelError = 2;
// As the kernel's own limit on links followed in one path.
constexpr int linksFollowedMax = 40;

// The folder part of a path, with its slash ("" for a bare name), and the name after it.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The file a save of the path must replace: the path itself, or the file that its chain of
// symbolic links ends at (which need not exist yet), so the links stay links.
std::string linkTargetResolve(std::string path) {
    for (int followed = 0; followed < linksFollowedMax; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) {
            OvSystemCall::lastErrorThrow();
        }
        if (static_cast<std::size_t>(length) == link.size()) {
            errno = ENAMETOOLONG;
            OvSystemCall::lastErrorThrow();
        }
        link.resize(static_cast<std::size_t>(length));
        path = link.starts_with('/') ? link : folderOf(path) + link;
    }
    errno = ELOOP;
    OvSystemCall::lastErrorThrow();
}

// Temporary names are "<target>.<process id>.<serial>.tmp".
std::string temporaryName(const std::string& target, unsigned serial) {
    return target + "." + std::to_string(::getpid()) + "." + std::to_string(serial) +
           std::string(temporarySuffix);
}

// The process that wrote a temporary of the target's name, or 0 for any other name.
pid_t temporaryOwner(std::string_view entry, std::string_view target) {
    if (entry.size() < target.size() + temporarySuffix.size() || !entry.starts_with(target) ||
        !entry.ends_with(temporarySuffix)) {
        return 0;
    }
    // What is left must be ".<process id>.<serial>".
    const std::string_view numbers =
        entry.substr(target.size(), entry.size() - target.size() - temporarySuffix.size());
    if (!numbers.starts_with('.')) {
        return 0;
    }
    const char* const end = numbers.data() + numbers.size();
    pid_t owner = 0;
    const auto [afterOwner, ownerError] = std::from_chars(numbers.data() + 1, end, owner);
    if (ownerError != std::errc() || afterOwner == end || *afterOwner != '.') {
        return 0;
    }
    unsigned serial = 0;
    const auto [afterSerial, serialError] = std::from_chars(afterOwner + 1, end, serial);
    return serialError == std::errc() && afterSerial == end ? owner : 0;
}

// Removes the temporaries of the target left by saves that were killed on the way: those of
// processes that are gone. A save still running in another process or thread keeps its own.
void staleTemporariesRemove(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(
        ::opendir(folder.empty() ? "." : folder.c_str()), &::closedir);
    if (!entries) {
        return;
    }
    const std::string name = nameOf(target);
    while (const dirent* entry = ::readdir(entries.get())) {
        const pid_t owner = temporaryOwner(entry->d_name, name);
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) {
            // Best effort: a temporary that stays costs room, not the save.
            ::unlinkat(::dirfd(entries.get()), entry->d_name, 0);
        }
    }
}

// Makes the rename durable: the folder's entry is flushed as the file's contents were.
// Returns 0, or the errno of the failure.
int folderSync(const std::string& target) {
    const std::string folder = folderOf(target);
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // Some file systems cannot sync a folder at all (EINVAL); the rename stands there anyway.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// The new contents are in place once renamed: a folder that cannot be flushed is noted, the
// save stands.
void folderSyncFailureLog(const std::string& target, int error) {
    OvCoreHooks::logPost(logLevelError,
                         OvString::format(OvLocale::defaultGet(),
                                          u"Folder of '%s' not flushed after the save: %s",
                                          OvString::fromUtf8(target),
                                          osErrorStringGet(static_cast<std::uint32_t>(error))),
                         OvVariant());
}

// A new file beside the target, created with the mode a plain create would get (the umask
// applies); its name goes to temporary. Returns the descriptor, or -1 with errno set.
int temporaryCreate(const std::string& target, std::string& temporary) {
    static std::atomic<unsigned> serial{0};
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        temporary = temporaryName(target, serial++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The temporary file until it has been renamed: removed when the save fails on the way.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : fd_(temporaryCreate(target, name_)) {
        if (fd_ < 0) {
            OvSystemCall::lastErrorThrow();
        }
    }
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!renamed_) {
            ::unlink(name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void contentsWrite(const OvBinBuffer& bytes) {
        std::uint64_t done = 0;
        if (const int error = OvSystemCall::bytesWrite(fd_, bytes.data(), bytes.length(), done)) {
            OvException::ThrowOsError(static_cast<std::uint32_t>(error), OvString());
        }
    }

    // An existing target keeps its permission bits.
    void modeCopy(const std::string& target) {
        struct stat status {};
        if (::stat(target.c_str(), &status) == 0 && ::fchmod(fd_, status.st_mode & 07777) != 0) {
            OvSystemCall::lastErrorThrow();
        }
    }

    void commit(const std::string& target) {
        if (::fsync(fd_) != 0) {
            OvSystemCall::lastErrorThrow();
        }
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 || ::rename(name_.c_str(), target.c_str()) != 0) {
            OvSystemCall::lastErrorThrow();
        }
        renamed_ = true;
    }

private:
    std::string name_;
    int fd_;
    bool renamed_ = false;
};

} // namespace

void OvFile::contentsReplace(const OvString& path, const OvBinBuffer& bytes) {
    const std::string target = linkTargetResolve(OvSystemCall::pathBytesGet(path));
    staleTemporariesRemove(target);
    TemporaryFile temporary(target);
    temporary.modeCopy(target);
    temporary.contentsWrite(bytes);
    temporary.commit(target);
    if (const int error = folderSync(target); error != 0) {
        folderSyncFailureLog(target, error);
    }
}
