#include "framework/system/OvFile.h"

#include "framework/core/OvException.h"
#include "framework/core/OvOsErrorText.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvSystemCall.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using OvReflection::OvFileFlag;

namespace {

// The descriptor of a just-opened file made ready per the flags, or the errno that refused
// it; the descriptor is closed when it is refused.
int openedPrepare(int fd, std::uint32_t flags, bool truncate) {
    struct stat status {};
    int error = 0;
    if (::fstat(fd, &status) != 0) {
        error = errno;
    } else if (S_ISDIR(status.st_mode)) {
        error = EISDIR;
    } else if (::flock(fd, ((flags & OvFileFlag::Exclusive) ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        error = errno;
    } else if (truncate && S_ISREG(status.st_mode) && ::ftruncate(fd, 0) != 0) {
        // The truncation waits for the lock, so a refused opener never empties the file.
        error = errno;
    } else if ((flags & OvFileFlag::Append) && ::lseek(fd, 0, SEEK_END) < 0) {
        error = errno;
    } else if (const int mode = ::fcntl(fd, F_GETFL);
               mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0) {
        // Opened without waiting; transfers wait as they always did.
        error = errno;
    }
    if (error != 0) {
        ::close(fd);
    }
    return error;
}

} // namespace

OvFile::OvFile(const OvString& name, std::uint32_t flags) : flags_(flags) {
    classInfoGetStatic().propertiesResetToDefault(this);
    if (flags_ & OvFileFlag::Append) {
        flags_ |= OvFileFlag::Write;
    }
    name_ = name;
}

OvFile::~OvFile() {
    try {
        close();
    } catch (const OvException&) {
        // The exception has posted its log line; a destructor must not raise.
    }
}

OvBaseIntfPtr OvFile::create(const OvString& name, std::uint32_t flags) {
    return ovCreate<OvBaseIntf, OvFile>(name, flags);
}

bool OvFile::open() {
    if (fd_ >= 0) {
        return true;
    }
    recentError_ = 0;
    eof_ = false;
    const bool reading = flags_ & OvFileFlag::Read;
    const bool writing = flags_ & OvFileFlag::Write;
    if (!reading && !writing) {
        recentError_ = EINVAL;
        return false;
    }
    std::string path;
    try {
        path = OvSystemCall::pathBytesGet(name_);
    } catch (const OvException&) {
        recentError_ = EINVAL;
        return false;
    }
    const bool existing = reading || (flags_ & OvFileFlag::Append);
    const int access = reading && writing ? O_RDWR : reading ? O_RDONLY : O_WRONLY;
    // Never waits in open: a FIFO without its other end would hold the caller for ever.
    const int fd =
        ::open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK | (existing ? 0 : O_CREAT), 0666);
    if (fd < 0) {
        recentError_ = static_cast<std::uint32_t>(errno);
        return false;
    }
    if (const int error = openedPrepare(fd, flags_, !existing); error != 0) {
        recentError_ = static_cast<std::uint32_t>(error);
        return false;
    }
    fd_ = fd;
    return true;
}

void OvFile::close() {
    if (fd_ < 0) {
        return;
    }
    // The descriptor is gone after close whatever it answers, so it is never retried.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        osFailureThrow();
    }
    recentError_ = 0;
}

std::int64_t OvFile::seek(std::uint64_t offset) {
    return positionMove(static_cast<std::int64_t>(offset), SEEK_SET);
}

std::int64_t OvFile::seekRelative(std::int64_t delta) {
    return positionMove(delta, SEEK_CUR);
}

std::int64_t OvFile::seekEnd(std::uint64_t distance) {
    return positionMove(static_cast<std::int64_t>(distance), SEEK_END);
}

void OvFile::remove() {
    closedCheck();
    OvPath::fileRemove(name_);
}

void OvFile::remove(const OvString& path) {
    OvPath::fileRemove(path);
}

OvString OvFile::nameExtGet(const OvString& path) {
    return OvPath::createFromFilePath(path).fileNameExtGet();
}

OvString OvFile::nameGet(const OvString& path) {
    return OvPath::createFromFilePath(path).fileNameGet();
}

OvString OvFile::extGet(const OvString& path) {
    return OvPath::createFromFilePath(path).fileExtGet();
}

OvString OvFile::nameGet() const {
    return name_;
}

void OvFile::nameSet(const OvString& name) {
    closedCheck();
    name_ = name;
}

bool OvFile::openedGet() const {
    return fd_ >= 0;
}

bool OvFile::eofGet() const {
    openCheck();
    return eof_;
}

bool OvFile::regularGet() const {
    openCheck();
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        osFailureThrow();
    }
    return S_ISREG(status.st_mode);
}

std::uint64_t OvFile::lengthGet() const {
    openCheck();
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        osFailureThrow();
    }
    return static_cast<std::uint64_t>(status.st_size);
}

void OvFile::lengthSet(const std::uint64_t& length) {
    openCheck();
    if (!(flags_ & OvFileFlag::Write)) {
        OvException::Throw(u"Requested file operation requires write access");
    }
    positionMove(static_cast<std::int64_t>(length), SEEK_SET);
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
        osFailureThrow();
    }
}

std::int64_t OvFile::offsetGet() const {
    openCheck();
    const off_t position = ::lseek(fd_, 0, SEEK_CUR);
    if (position < 0) {
        osFailureThrow();
    }
    return position;
}

OvString OvFile::recentErrorStringGet() const {
    return OvString::format(OvLocale::defaultGet(), u"'%s': %s", name_,
                            osErrorStringGet(recentError_));
}

std::uint32_t OvFile::flagsGet() const {
    return flags_;
}

void OvFile::flagsSet(const std::uint32_t& flags) {
    closedCheck();
    flags_ = flags;
}

OvString OvFile::delimitersGet() const {
    return delimiters_;
}

void OvFile::delimitersSet(const OvString& delimiters) {
    closedCheck();
    delimiters_ = delimiters;
}

void OvFile::openCheck() const {
    if (fd_ < 0) {
        OvException::Throw(u"File '%s' is not open", name_);
    }
}

void OvFile::closedCheck() const {
    if (fd_ >= 0) {
        OvException::Throw(u"File '%s' must be closed", name_);
    }
}

bool OvFile::isText() const {
    return flags_ & OvFileFlag::Text;
}

void OvFile::osFailureThrow() const {
    recentError_ = static_cast<std::uint32_t>(errno);
    OvException::ThrowOsError(recentError_, OvString());
}

std::int64_t OvFile::positionMove(std::int64_t distance, int whence) {
    openCheck();
    const off_t position = ::lseek(fd_, distance, whence);
    if (position < 0) {
        osFailureThrow();
    }
    return position;
}
