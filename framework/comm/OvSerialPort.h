#pragma once
// One open serial device under termios: the handle behind an open OvChannelIoUart. Reads and
// writes never block; the owner polls. Holders share it through std::shared_ptr, so the
// descriptor stays valid (and its number is never reused) while any thread still works on
// it, even after release() has ended the exclusive hold. Operations answer 0 or an errno
// value; after release() every one answers EBADF.

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class OvSerialPort {
public:
    struct LineSettings {
        ovU32 baud;
        std::int32_t bits;
        // 0 none, 1 odd, 2 even, 3 mark, 4 space.
        std::int32_t parity;
        // 0 one stop bit, 1 one and a half (refused with ENOTSUP), 2 two.
        std::int32_t stopBits;
    };

    // Opens the device for reading and writing as its only holder (a lock on the device and
    // the terminal's exclusive mode); a device held elsewhere gives EBUSY. Null and the
    // errno value on failure.
    static std::shared_ptr<OvSerialPort> open(const OvString& path, int& error);
    virtual ~OvSerialPort();
    OvSerialPort(const OvSerialPort&) = delete;
    OvSerialPort& operator=(const OvSerialPort&) = delete;

    const OvString& pathGet() const noexcept { return path_; }

    // Raw 8-bit mode, no flow control, reads that return at once, and the line settings;
    // rates outside the terminal's table are set by number.
    int configure(const LineSettings& settings);
    // Ports without modem lines (pseudo-terminals) accept and ignore this.
    int modemLinesSet(bool dtr, bool rts);
    // Virtual, like lineErrorsTake: the two driver answers a stand-in device may script.
    virtual int inputQueuedGet(ovU32& count);
    int outputQueuedGet(ovU32& count);
    // A full output queue or an empty input queue moves nothing and is no error.
    int read(ovU8* buffer, ovU32 count, ovU32& got);
    int write(const ovU8* data, ovU32 count, ovU32& written);
    // Waits at most milliseconds for room in the output queue.
    void writableWait(ovU32 milliseconds);
    void purge(bool input, bool output);
    void breakSet(bool on);
    // The line error flags (OvCommErrorFlags) seen since the last call; 0 from drivers that
    // keep no error counters.
    virtual ovU32 lineErrorsTake();
    // Gives up the exclusive hold at once; the descriptor closes with the last holder.
    void release();

protected:
    // Adopts an open descriptor.
    OvSerialPort(int fd, const OvString& path);

private:
    struct Counters {
        std::int32_t frame = 0;
        std::int32_t overrun = 0;
        std::int32_t parity = 0;
        std::int32_t brk = 0;
        std::int32_t bufOverrun = 0;
    };

    bool countersRead(Counters& counters) const;

    const int fd_;
    const OvString path_;
    std::atomic<bool> released_{false};
    std::mutex countersLock_;
    Counters counters_;
};
