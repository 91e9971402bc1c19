// OvFile::contentsReplace: a whole-file save that never leaves a partly written file behind.

#include "framework/core/OvException.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvSystemCall.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A new file beside the target, created with the mode a plain create would get (the umask
// applies); its name goes to temporary. Returns the descriptor, or -1 with errno set.
int temporaryCreate(const std::string& target, std::string& temporary) {
    static std::atomic<unsigned> serial{0};
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        temporary =
            target + "." + std::to_string(::getpid()) + "." + std::to_string(serial++) + ".tmp";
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
    const std::string target = OvSystemCall::pathBytesGet(path);
    TemporaryFile temporary(target);
    temporary.modeCopy(target);
    temporary.contentsWrite(bytes);
    temporary.commit(target);
}
