// Opening, closing and resetting the port of OvChannelIoUart.

#include "framework/comm/OvChannelIoUart.h"

#include "framework/comm/OvSerialPort.h"
#include "framework/core/OvThread.h"

namespace {

// Lets the device settle after it has been opened (adapters that reset on DTR, USB bridges).
constexpr ovU32 settlePauseMs = 600;

} // namespace

bool OvChannelIoUart::open() {
    OvMutexLocker guard(channelLock_);
    return portOpen();
}

void OvChannelIoUart::close() {
    OvMutexLocker guard(channelLock_);
    portClose();
}

bool OvChannelIoUart::isOpen() const {
    OvMutexLocker guard(channelLock_);
    return handleGet() != nullptr;
}

void OvChannelIoUart::reset() {
    OvMutexLocker guard(channelLock_);
    ioReset();
}

bool OvChannelIoUart::portOpen() {
    // A held port is kept: it is neither lost nor opened a second time.
    if (handleGet()) {
        return true;
    }
    lastOsError_ = 0;
    commErrors_ = 0;
    const OvString path = port_;
    int error = 0;
    const std::shared_ptr<OvSerialPort> port = OvSerialPort::open(path, error);
    if (port) {
        error = portSetUp(*port);
    }
    bool opened = false;
    if (error == 0) {
        portHandle_.exchange(port);
        ioReset();
        monitorNotify(Event::opened, path);
        opened = true;
    } else {
        lastOsError_ = static_cast<ovU32>(error);
    }
    // Also after a monitor's handler of "channelOpened" left an OS error behind: the port
    // is given up again, the result stays.
    if (lastOsError_ != 0) {
        const std::shared_ptr<OvSerialPort> held =
            opened ? portHandle_.exchange(nullptr) : std::shared_ptr<OvSerialPort>();
        if (held) {
            held->release();
        }
        errorCheck(path);
    }
    return opened;
}

int OvChannelIoUart::portSetUp(OvSerialPort& port) {
    port.lineErrorsTake();
    commErrors_ = 0;
    lastOsError_ = 0;
    OvThread::sleep(settlePauseMs);
    const int error = port.configure(OvSerialPort::LineSettings{
        static_cast<ovU32>(baud_.load()), bits_.load(), parity_.load(), stopBits_.load()});
    if (error != 0) {
        return error;
    }
    // DTR high, RTS low for as long as the port is held.
    return port.modemLinesSet(true, false);
}

void OvChannelIoUart::portClose() {
    // Unpublished first: no new transfer starts on it, and one still running keeps the
    // descriptor open until it ends.
    const std::shared_ptr<OvSerialPort> port = portHandle_.exchange(nullptr);
    if (!port) {
        return;
    }
    portReset(*port);
    port->modemLinesSet(false, false);
    port->release();
    monitorNotify(Event::closed, port->pathGet());
}

void OvChannelIoUart::portLose(const std::shared_ptr<OvSerialPort>& port) {
    if (!portHandle_.clearIfHeld(port)) {
        return;
    }
    port->release();
    monitorNotify(Event::closed, port->pathGet());
}

void OvChannelIoUart::ioReset() {
    if (const std::shared_ptr<OvSerialPort> port = handleGet()) {
        portReset(*port);
    }
}

void OvChannelIoUart::portReset(OvSerialPort& port) {
    port.purge(true, true);
    port.lineErrorsTake();
    commErrors_ = 0;
    lastOsError_ = 0;
}
