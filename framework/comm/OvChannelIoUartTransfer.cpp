// Byte transfer of OvChannelIoUart: polled writes and reads, cancellation by the breaker.

#include "framework/comm/OvChannelIoUart.h"

#include "framework/comm/OvBreakerIntf.h"
#include "framework/comm/OvSerialPort.h"
#include "framework/core/OvThread.h"

#include <algorithm>

ovU32 OvChannelIoUart::bytesPut(const ovU8* data, ovU32 len, ovU32 tmo) {
    OvMutexLocker guard(channelLock_);
    return bytesPutUnlocked(data, len, tmo);
}

ovU32 OvChannelIoUart::bytesGet(ovU8* buffer, ovU32 len, ovU32 tmo) {
    OvMutexLocker guard(channelLock_);
    return bytesGetUnlocked(buffer, len, tmo);
}

ovU32 OvChannelIoUart::bytesPut(const OvBinBuffer& data, ovU32 tmo) {
    if (data.empty()) {
        return 0;
    }
    return bytesPut(data.data(), data.length(), tmo);
}

OvBinBuffer OvChannelIoUart::bytesGet(ovU32 len, ovU32 tmo) {
    OvBinBuffer received;
    if (len == 0) {
        return received;
    }
    received.resize(len);
    received.resize(bytesGet(received.data(), len, tmo));
    return received;
}

bool OvChannelIoUart::isBreaking() const {
    // A copy, so that a breakerSet on another thread cannot free the source under the call.
    const OvBaseIntfPtr breaker = breaker_;
    return ovBreakerIsBreaking(breaker);
}

ovU32 OvChannelIoUart::bytesPutUnlocked(const ovU8* data, ovU32 len, ovU32 tmo) {
    const std::shared_ptr<OvSerialPort> port = handleGet();
    if (!port) {
        return 0;
    }
    port->lineErrorsTake();
    commErrors_ = 0;
    lastOsError_ = 0;
    ovU32 position = 0;
    // Passes without progress that are still allowed, plus one; wraps like the read's.
    ovU32 idle = tmo + 1;
    for (;;) {
        const bool breaking = isBreaking();
        if (position >= len || breaking) {
            break;
        }
        ovU32 written = 0;
        const int error = port->write(data + position, len - position, written);
        if (error != 0) {
            lastOsError_ = static_cast<ovU32>(error);
        }
        commErrors_ = port->lineErrorsTake();
        if (written > 0) {
            monitorNotify(Event::bytesSent, port->pathGet(), data + position, written);
            position += written;
            idle = tmo + 1;
        }
        if (transferFailed(port)) {
            break;
        }
        // A queue that takes nothing for tmo ms ends the write with what went out.
        if (written == 0) {
            if (tmo != 0) {
                port->writableWait(1);
            }
            if (--idle <= 1) {
                break;
            }
        }
    }
    if (isBreaking()) {
        port->breakSet(true);
        OvThread::sleep(txTimeEstimateGet(10));
        port->breakSet(false);
    }
    return position;
}

ovU32 OvChannelIoUart::bytesGetUnlocked(ovU8* buffer, ovU32 len, ovU32 tmo) {
    const std::shared_ptr<OvSerialPort> port = handleGet();
    if (!port || len == 0) {
        return 0;
    }
    port->lineErrorsTake();
    commErrors_ = 0;
    lastOsError_ = 0;
    ovU32 position = 0;
    // Idle passes still allowed, plus one; every read pass starts the count again.
    ovU32 idle = tmo + 1;
    for (;;) {
        const bool failed = transferFailed(port);
        if (position >= len || failed || isBreaking()) {
            return position;
        }
        ovU32 queued = 0;
        const int queryError = port->inputQueuedGet(queued);
        if (queryError != 0) {
            lastOsError_ = static_cast<ovU32>(queryError);
        }
        commErrors_ = port->lineErrorsTake();
        const ovU32 wanted = std::min(queued, len - position);
        if (wanted == 0) {
            if (tmo != 0) {
                OvThread::sleep(1);
            }
            if (--idle > 1) {
                continue;
            }
            break;
        }
        ovU32 got = 0;
        lastOsError_ = 0;
        const int readError = port->read(buffer + position, wanted, got);
        if (readError != 0) {
            lastOsError_ = static_cast<ovU32>(readError);
        }
        if (got > 0) {
            monitorNotify(Event::bytesReceived, port->pathGet(), buffer + position, got);
        }
        position += got;
        idle = tmo + 1;
    }
    if (resetOnRxTmo_) {
        port->purge(true, false);
    }
    return position;
}
