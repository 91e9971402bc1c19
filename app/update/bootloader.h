#pragma once
// The base of the bootloader clients: a client opens a serial channel of its own on the port
// of an instrument waiting in its bootloader, at the rate its family's bootloader speaks, and
// closes it again when destroyed. The channel is made by class name and reached by name, as
// every serial channel of the program.

#include "framework/comm/OvChannelIoIntf.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvReflectedClassIntf.h"

class bootloader {
public:
    // Closes the port.
    virtual ~bootloader();
    bootloader(const bootloader&) = delete;
    bootloader& operator=(const bootloader&) = delete;

    // True when a bootloader of the client's family answered its opening request.
    virtual bool handshake() = 0;
    // True when the bootloader still answers.
    virtual bool ping() = 0;

protected:
    // Opens the port at the rate; a port that does not open makes every exchange fail.
    bootloader(const OvString& portName, ovU32 rate);

    // Drops what the line holds, sends the request and gives what answers, at most
    // answerLength bytes; the wait ends after waitMs without a byte. Empty when the port is
    // not open or the request did not go out whole.
    OvBinBuffer exchange(const OvBinBuffer& request, ovU32 answerLength, ovU32 waitMs);

private:
    OvReflectedClassIntfPtr channel_;
};
