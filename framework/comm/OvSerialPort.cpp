#include "framework/comm/OvSerialPort.h"

#include "framework/comm/OvCommErrorFlags.h"
#include "framework/core/OvException.h"

// The kernel's termios2 (rates by number) instead of the C library's termios.
#include <asm/termbits.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

int errorOf(int result) {
    return result < 0 ? errno : 0;
}

// Drivers and pseudo-terminals without modem lines or line control answer these.
bool isUnsupported(int error) {
    return error == ENOTTY || error == EINVAL;
}

bool characterSizeSet(std::int32_t bits, tcflag_t& flags) {
    switch (bits) {
    case 5:
        flags |= CS5;
        return true;
    case 6:
        flags |= CS6;
        return true;
    case 7:
        flags |= CS7;
        return true;
    case 8:
        flags |= CS8;
        return true;
    default:
        return false;
    }
}

bool paritySet(std::int32_t parity, tcflag_t& flags) {
    static constexpr tcflag_t modes[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD,
                                         PARENB | CMSPAR};
    if (parity < 0 || parity > 4) {
        return false;
    }
    flags |= modes[parity];
    return true;
}

} // namespace

std::shared_ptr<OvSerialPort> OvSerialPort::open(const OvString& path, int& error) {
    std::string name;
    try {
        name = OvString::toUtf8(path);
    } catch (const OvException&) {
        // A text with a lone surrogate names no device.
        error = ENOENT;
        return nullptr;
    }
    const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    error = errorOf(fd);
    if (fd < 0) {
        return nullptr;
    }
    // The device lock stops holders that ignore the exclusive mode (privileged ones).
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? EBUSY : errno;
    } else {
        error = errorOf(ioctl(fd, TIOCEXCL));
    }
    if (error != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<OvSerialPort>(new OvSerialPort(fd, path));
}

OvSerialPort::OvSerialPort(int fd, const OvString& path) : fd_(fd), path_(path) {
    // Errors counted before the port was ours are not reported.
    countersRead(counters_);
}

OvSerialPort::~OvSerialPort() {
    ::close(fd_);
}

int OvSerialPort::configure(const LineSettings& settings) {
    if (released_) {
        return EBADF;
    }
    if (settings.stopBits == 1) {
        return ENOTSUP;
    }
    tcflag_t control = CLOCAL | CREAD | HUPCL | BOTHER | (BOTHER << IBSHIFT);
    if (settings.baud == 0 || (settings.stopBits != 0 && settings.stopBits != 2) ||
        !characterSizeSet(settings.bits, control) || !paritySet(settings.parity, control)) {
        return EINVAL;
    }
    if (settings.stopBits == 2) {
        control |= CSTOPB;
    }
    termios2 tio{};
    if (ioctl(fd_, TCGETS2, &tio) != 0) {
        return errno;
    }
    tio.c_cflag = control;
    tio.c_iflag = settings.parity != 0 ? INPCK : 0;
    tio.c_oflag = 0;
    tio.c_lflag = 0;
    tio.c_ispeed = settings.baud;
    tio.c_ospeed = settings.baud;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return errorOf(ioctl(fd_, TCSETS2, &tio));
}

int OvSerialPort::modemLinesSet(bool dtr, bool rts) {
    if (released_) {
        return EBADF;
    }
    const int dtrLine = TIOCM_DTR;
    const int rtsLine = TIOCM_RTS;
    int error = errorOf(ioctl(fd_, dtr ? TIOCMBIS : TIOCMBIC, &dtrLine));
    if (error == 0) {
        error = errorOf(ioctl(fd_, rts ? TIOCMBIS : TIOCMBIC, &rtsLine));
    }
    return isUnsupported(error) ? 0 : error;
}

int OvSerialPort::inputQueuedGet(ovU32& count) {
    count = 0;
    if (released_) {
        return EBADF;
    }
    int queued = 0;
    const int error = errorOf(ioctl(fd_, FIONREAD, &queued));
    count = error == 0 && queued > 0 ? static_cast<ovU32>(queued) : 0;
    return error;
}

int OvSerialPort::outputQueuedGet(ovU32& count) {
    count = 0;
    if (released_) {
        return EBADF;
    }
    int queued = 0;
    const int error = errorOf(ioctl(fd_, TIOCOUTQ, &queued));
    count = error == 0 && queued > 0 ? static_cast<ovU32>(queued) : 0;
    return error;
}

int OvSerialPort::read(ovU8* buffer, ovU32 count, ovU32& got) {
    got = 0;
    if (released_) {
        return EBADF;
    }
    const ssize_t result = ::read(fd_, buffer, count);
    if (result < 0) {
        return errno == EAGAIN || errno == EINTR ? 0 : errno;
    }
    got = static_cast<ovU32>(result);
    return 0;
}

int OvSerialPort::write(const ovU8* data, ovU32 count, ovU32& written) {
    written = 0;
    if (released_) {
        return EBADF;
    }
    const ssize_t result = ::write(fd_, data, count);
    if (result < 0) {
        return errno == EAGAIN || errno == EINTR ? 0 : errno;
    }
    written = static_cast<ovU32>(result);
    return 0;
}

void OvSerialPort::writableWait(ovU32 milliseconds) {
    if (released_) {
        return;
    }
    pollfd wanted{fd_, POLLOUT, 0};
    poll(&wanted, 1, static_cast<int>(milliseconds));
}

void OvSerialPort::purge(bool input, bool output) {
    if (released_ || !(input || output)) {
        return;
    }
    ioctl(fd_, TCFLSH, input && output ? TCIOFLUSH : (input ? TCIFLUSH : TCOFLUSH));
}

void OvSerialPort::breakSet(bool on) {
    if (!released_) {
        ioctl(fd_, on ? TIOCSBRK : TIOCCBRK);
    }
}

bool OvSerialPort::countersRead(Counters& counters) const {
    serial_icounter_struct icount{};
    if (ioctl(fd_, TIOCGICOUNT, &icount) != 0) {
        return false;
    }
    counters =
        Counters{icount.frame, icount.overrun, icount.parity, icount.brk, icount.buf_overrun};
    return true;
}

ovU32 OvSerialPort::lineErrorsTake() {
    Counters now;
    if (released_ || !countersRead(now)) {
        return 0;
    }
    const std::lock_guard<std::mutex> guard(countersLock_);
    ovU32 flags = 0;
    const auto grew = [](std::int32_t current, std::int32_t before, ovU32 flag) {
        return current != before ? flag : 0u;
    };
    flags |= grew(now.frame, counters_.frame, OvCommErrorFlags::frame);
    flags |= grew(now.overrun, counters_.overrun, OvCommErrorFlags::overrun);
    flags |= grew(now.parity, counters_.parity, OvCommErrorFlags::rxParity);
    flags |= grew(now.brk, counters_.brk, OvCommErrorFlags::breakDetected);
    flags |= grew(now.bufOverrun, counters_.bufOverrun, OvCommErrorFlags::rxOver);
    counters_ = now;
    return flags;
}

void OvSerialPort::release() {
    if (released_.exchange(true)) {
        return;
    }
    ioctl(fd_, TIOCNXCL);
    flock(fd_, LOCK_UN);
}
