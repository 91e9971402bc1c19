#pragma once
// Lets reflected callers ask a running OvThread whether it must stop: the reflected class
// "OvThreadStateProxy" with the method checkForStop(ulong). It offers no "new": the owner of
// the thread makes one and keeps the thread alive for as long as the proxy is used.

#include "framework/reflection/OvReflectedImpl.h"

#include <cstdint>

class OvThread;

class OvThreadStateProxy : public OvReflectedRc<OvThreadStateProxy> {
public:
    static constexpr const char16_t* ovTypeName = u"OvThreadStateProxy";

    explicit OvThreadStateProxy(OvThread& thread) : thread_(thread) {}

    static const OvClassDescriptor& classInfoGetStatic();

    // OvThread::checkForStop of the proxied thread.
    bool checkForStop(std::uint32_t milliseconds);

private:
    OvThread& thread_;
};
