#pragma once
// The port probe under the selector modules: it binds one serial port to the device selection
// dialog's serial channel object and RPC master, opens the port at 9600 baud through calls by
// name on the channel, reads the identity record through the device link and closes the port
// again. Its six questions answer in the negative here; each family's module overrides them.
// One object serves the questions about one port, on the finder thread.
//
//   telmoOneSelectorModule module;
//   module.connectionSet(channel, master, portName);
//   if (module.probe(displayText)) { ... module.captionGet() ... }

#include "app/devices/deviceIdentity.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvReflectedClassIntf.h"

class device {
public:
    // The rate at which instruments in normal operation speak.
    static constexpr std::int32_t rate = 9600;

    device() = default;
    virtual ~device() = default;
    device(const device&) = delete;
    device& operator=(const device&) = delete;

    // The channel object and the master belong to the dialog; the port is named for opening.
    void connectionSet(const OvReflectedClassIntfPtr& channel, const OvRpcMasterIntfPtr& master,
                       const OvString& portName);
    // Closes the port, then opens it afresh at 9600 baud; true when it is open.
    bool open();
    // The channel's "isOpen" after closing: true means the port stayed open.
    bool close();
    // The identity record of the instrument on the port, all zero when none was read. The
    // port is closed afterwards, also when an exception passes.
    deviceIdentity identify();

    // The port holds an instrument of the module's family in normal operation.
    virtual bool probe(const OvString& portText);
    // The port holds the family's bootloader.
    virtual bool bootloaderProbe();
    // The bootloader found by bootloaderProbe is confirmed.
    virtual bool bootloaderCheck();
    // List texts of a recognised instrument and of a recognised bootloader.
    virtual OvString captionGet() const;
    virtual OvString bootloaderCaptionGet() const;
    // A deviceFamily value.
    virtual ovU32 familyIdGet() const;
    // True when name occurs in text, letter case counting; an empty name matches every text.
    virtual bool nameMatches(const OvString& text, const OvString& name) const;

    // The port as connectionSet named it.
    const OvString& portNameGet() const { return portName_; }

private:
    // The held objects; an empty holder raises instead of being called.
    OvReflectedClassIntfPtr channelRequired() const;
    OvRpcMasterIntfPtr masterRequired() const;

    OvRpcMasterIntfPtr master_;
    OvReflectedClassIntfPtr channel_;
    OvString portName_;
};
