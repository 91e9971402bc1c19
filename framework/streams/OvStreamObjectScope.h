#pragma once
// The links of a stream's object read chain and object write chain: one per running
// objectRead or objectWrite, on that call's stack, innermost first. While a chain is not
// empty, the named value operations work under the current block (the object's own block)
// instead of under the current context.

#include "framework/reflection/OvReflectedClassIntf.h"

class OvStream;

class OvStreamObjectReadScope {
public:
    // Links in as the innermost record and holds the object for the whole read.
    OvStreamObjectReadScope(OvStream& stream, const OvReflectedClassIntfPtr& object);
    // Unlinks, whichever way the read ends.
    ~OvStreamObjectReadScope();
    OvStreamObjectReadScope(const OvStreamObjectReadScope&) = delete;
    OvStreamObjectReadScope& operator=(const OvStreamObjectReadScope&) = delete;

private:
    OvStream& stream_;
    OvStreamObjectReadScope* const previous_;
    const OvReflectedClassIntfPtr object_;
};

class OvStreamObjectWriteScope {
public:
    OvStreamObjectWriteScope(OvStream& stream, const OvReflectedClassIntfPtr& object);
    ~OvStreamObjectWriteScope();
    // True when the chain from this record outwards is writing the object.
    bool chainHolds(const OvReflectedClassIntfPtr& object) const;
    OvStreamObjectWriteScope(const OvStreamObjectWriteScope&) = delete;
    OvStreamObjectWriteScope& operator=(const OvStreamObjectWriteScope&) = delete;

private:
    OvStream& stream_;
    OvStreamObjectWriteScope* const previous_;
    const OvReflectedClassIntfPtr object_;
};
