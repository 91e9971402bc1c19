#include "framework/system/OvSystemCall.h"

#include "framework/core/OvException.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace OvSystemCall {

namespace {

// One call moves at most this much, well inside what read and write accept.
constexpr std::uint64_t chunkMaximum = 1u << 30;

std::size_t chunkGet(std::uint64_t left) {
    return static_cast<std::size_t>(std::min(left, chunkMaximum));
}

} // namespace

std::string pathBytesGet(const OvString& text) {
    if (text.find(char16_t(0)) != ovNpos) {
        OvException::ThrowOsError(EINVAL, OvString());
    }
    return OvString::toUtf8(text);
}

OvString textFromBytes(const char* bytes) {
    return OvString::fromUtf8(bytes);
}

void lastErrorThrow() {
    const int code = errno;
    OvException::ThrowOsError(static_cast<std::uint32_t>(code), OvString());
}

int bytesRead(int fd, void* destination, std::uint64_t count, std::uint64_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t got =
            ::read(fd, static_cast<char*>(destination) + done, chunkGet(count - done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::uint64_t>(got);
    }
    return 0;
}

int bytesWrite(int fd, const void* source, std::uint64_t count, std::uint64_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t put =
            ::write(fd, static_cast<const char*>(source) + done, chunkGet(count - done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (put == 0) {
            // No progress and no error: the device takes nothing more.
            return ENOSPC;
        }
        done += static_cast<std::uint64_t>(put);
    }
    return 0;
}

} // namespace OvSystemCall
