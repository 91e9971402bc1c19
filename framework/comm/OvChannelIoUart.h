#pragma once
// The byte channel over a serial port: a USB serial adapter, an on-board UART or a
// pseudo-terminal. It opens the device that "port" names as its only holder with the line
// settings of its properties, moves bytes with polled time-outs that a cancellation source
// (the breaker) can cut short, estimates transmit times, records line and OS errors, tells an
// optional monitor of every event and switches among its bit rates. Created by class name
// ("new"); reached by name through reflection, through OvChannelIoIntf and OvRateCtlIntf,
// and by the frame engine through the callbacks of channelAdapterGet.
//
// Every public operation runs under the channel lock, an owner-tracking mutex that lets the
// holding thread pass, so a monitor may call back into the channel. The frame engine's
// callbacks run without it; the open device is shared with them through a counted handle, so
// a transfer that races a close never touches a descriptor that was closed or reused.
//
// Port operations report failures by their result and the error fields, never by
// exceptions; only refused setting changes, reflection look-ups, monitors and breakers throw.
// A device that vanishes under a transfer (unplugged, hung up) closes the channel, so callers
// see a closed port instead of a silent instrument; its error stays readable until the next
// open.

#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvPortHandle.h"
#include "framework/comm/OvRateCtlIntf.h"
#include "framework/comm/OvUartInfo.h"
#include "framework/core/OvMutex.h"
#include "framework/core/OvString.h"
#include "framework/core/OvText.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <atomic>
#include <cstdint>
#include <memory>

class OvSerialPort;

class OvChannelIoUart : public OvReflectedRc<OvChannelIoUart, OvChannelIoIntf, OvRateCtlIntf> {
public:
    static constexpr const char16_t* ovTypeName = u"OvChannelIoUart";

    // Closed, with every property at its registered default.
    OvChannelIoUart();
    // Closes a held port first; the monitor hears "channelClosed", and nothing it throws
    // leaves the destructor.
    ~OvChannelIoUart() override;
    OvChannelIoUart(const OvChannelIoUart&) = delete;
    OvChannelIoUart& operator=(const OvChannelIoUart&) = delete;

    static const OvClassDescriptor& classInfoGetStatic();

    // The settings. A setter stores a different value only while the port is closed and
    // throws otherwise; the current value is always accepted. resetOnRxTmo, monitor and
    // breaker change at any time. The property restrictions are not enforced here.
    OvString portGet() const;
    void portSet(const OvString& value);
    std::int32_t baudGet() const;
    // Also refuses 0, the rate every time estimate divides by.
    void baudSet(const std::int32_t& value);
    std::int32_t bitsGet() const;
    void bitsSet(const std::int32_t& value);
    std::int32_t parityGet() const;
    void paritySet(const std::int32_t& value);
    std::int32_t stopBitsGet() const;
    void stopBitsSet(const std::int32_t& value);
    // The queue sizes are kept for the settings files; the kernel's tty queues are fixed.
    std::int32_t rxBuffLenGet() const;
    void rxBuffLenSet(const std::int32_t& value);
    std::int32_t txBuffLenGet() const;
    void txBuffLenSet(const std::int32_t& value);
    bool resetOnRxTmoGet() const;
    void resetOnRxTmoSet(const bool& value);
    void monitorPropertySet(const OvBaseIntfPtr& monitor);
    void breakerPropertySet(const OvBaseIntfPtr& breaker);

    OvString idGet() const override;
    OvBaseIntfPtr monitorGet() const override;
    void monitorSet(const OvBaseIntfPtr& monitor) override;
    // Waits 600 ms for the device to settle before it configures a newly opened port.
    bool open() override;
    void close() override;
    bool isOpen() const override;
    // True while closed because the device is gone: the last open found no device at the port
    // (ENOENT, ENODEV, ENXIO, EIO), or a transfer found it hung up. Any other failure, such as a
    // port held elsewhere, leaves the device there. Reflected as "isDeviceLost".
    bool isDeviceLost() const;
    OvBaseIntfPtr breakerGet() const override;
    void breakerSet(const OvBaseIntfPtr& breaker) override;
    ovU32 bytesPut(const ovU8* data, ovU32 len, ovU32 tmo) override;
    ovU32 bytesGet(ovU8* buffer, ovU32 len, ovU32 tmo) override;
    ovU32 bytesPut(const OvBinBuffer& data, ovU32 tmo) override;
    OvBinBuffer bytesGet(ovU32 len, ovU32 tmo) override;
    ovU32 txTimeEstimateGet(ovU32 len) const override;
    void reset() override;
    // The line error flags of the last error query, with ioError while a system error is
    // recorded.
    std::int32_t errorGet() const override;
    // The text of the recorded system error, then those of the line error flags, one a line.
    OvString errorStringGet() const override;
    void channelAdapterGet(channelAdapter& adapter) override;

    bool isRateSupported(ovU32 rate) const override;
    OvVariant supportedRatesGet() const override;
    ovU32 defaultRateGet() const override;
    ovU32 rateGet() const override;
    // Refuses 0; on a held port closes, stores and reopens, false when the reopening failed.
    bool rateSet(ovU32 rate) override;

    // The rule behind baudSet, for a caller that holds the channel lock: true when stored
    // or equal; a refusal throws with doThrow, else answers false.
    bool baudTrySet(const std::int32_t& value, bool doThrow);

    // The 13 supported rates and the byte sizes 4 to 8, as VAR_INT collections.
    static const OvVariant& supportedRatesList();
    static const OvVariant& byteSizesList();
    // Milliseconds per character on the line, at least 1; throws for baud 0.
    static ovU32 getMaxByteTmo(ovU32 baud, ovU32 bits, bool parity, ovU32 stopBits);
    // The texts of the line error flags that are set, one a line.
    static OvString commErrorsStringGet(ovU32 flags);
    // Replaces the list by the machine's serial ports and those of TELMOLAB_EXTRA_PORTS;
    // the flag has no effect.
    static void enumerate(OvUartInfoList& list, bool flag);

private:
    friend struct OvChannelIoUartAdapter;
    friend struct OvChannelIoUartTestAccess;

    enum class Event { opened, closed, bytesSent, bytesReceived, error };

    // The refusal of the rate every time estimate divides by.
    static constexpr const char16_t* zeroRateRefusal = ovText(u"Baud rate 0 is not supported.");

    // The reflected class methods "new" and "enumerate".
    static OvBaseIntfPtr create();
    static OvVariant enumerateReflected(const OvVariant& flag, const OvVariant& usbOnly);
    // Per-character time of the settings; the callers have refused baud 0.
    static ovU32 byteTimeGet(ovU32 baud, ovU32 bits, bool parity, ovU32 stopBits);
    // Bits a character takes on the line.
    static ovU32 frameBitsGet(ovU32 bits, bool parity, ovU32 stopBits);

    // The unlocked port procedures and transfers, for callers that hold the channel lock or
    // control access themselves (the frame engine's callbacks).
    bool portOpen();
    // Configures a newly opened device: 0 or the errno value of the failing step.
    int portSetUp(OvSerialPort& port);
    void portClose();
    void ioReset();
    // Stops after tmo ms in which no byte could be written.
    ovU32 bytesPutUnlocked(const ovU8* data, ovU32 len, ovU32 tmo);
    ovU32 bytesGetUnlocked(ovU8* buffer, ovU32 len, ovU32 tmo);
    // The rate change of rateSet without the lock.
    bool rateChange(ovU32 rate);
    bool isBreaking() const;

    // The held device, or null while closed.
    std::shared_ptr<OvSerialPort> handleGet() const { return portHandle_.load(); }
    // Drops what is queued both ways and clears the error state.
    void portReset(OvSerialPort& port);
    // Stores a different value while the port is closed; refuses it with the message
    // (translated) while open.
    void guardedStore(std::atomic<std::int32_t>& field, std::int32_t value,
                      const char16_t* refusal);

    // The channel id for the port: the registered class name, a hyphen and the port text.
    OvString idMake(const OvString& port) const;
    // errorGet and errorStringGet without the lock.
    ovU32 errorFlagsGet() const;
    OvString errorTextGet() const;
    // Notifies "channelError" with the texts of the error fields; false when there is none.
    bool errorCheck(const OvString& port) const;
    // The error check of a transfer: a device that is gone is also given up.
    bool transferFailed(const std::shared_ptr<OvSerialPort>& port);
    // Closes the channel on a device that is gone, unless it was closed or replaced meanwhile;
    // keeps the error fields.
    void portLose(const std::shared_ptr<OvSerialPort>& port);
    // Tells the monitor, if any, of the event: the bytes for the byte events, the text for
    // "channelError". What the monitor throws passes.
    void monitorNotify(Event event, const OvString& port, const ovU8* bytes = nullptr,
                       ovU32 count = 0, const OvString& text = OvString::null()) const;

    OvString port_;
    std::atomic<std::int32_t> baud_{9600};
    std::atomic<std::int32_t> bits_{8};
    std::atomic<std::int32_t> parity_{0};
    std::atomic<std::int32_t> stopBits_{0};
    std::atomic<std::int32_t> rxBuffLen_{8192};
    std::atomic<std::int32_t> txBuffLen_{8192};
    std::atomic<bool> resetOnRxTmo_{false};
    mutable OvMutex channelLock_{OvMutex::ownerTracking};
    // The errno value of the last failed port call, 0 for none.
    std::atomic<ovU32> lastOsError_{0};
    // The line error flags (OvCommErrorFlags) of the last error query.
    std::atomic<ovU32> commErrors_{0};
    OvPortHandle<OvSerialPort> portHandle_;
    OvBaseIntfPtr breaker_;
    OvBaseIntfPtr monitor_;
};
