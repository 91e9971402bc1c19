#include "framework/streams/OvStreamObjectScope.h"

#include "framework/streams/OvStream.h"

OvStreamObjectReadScope::OvStreamObjectReadScope(OvStream& stream,
                                                 const OvReflectedClassIntfPtr& object)
    : stream_(stream), previous_(stream.readChain_), object_(object) {
    stream.readChain_ = this;
}

OvStreamObjectReadScope::~OvStreamObjectReadScope() {
    stream_.readChain_ = previous_;
}

OvStreamObjectWriteScope::OvStreamObjectWriteScope(OvStream& stream,
                                                   const OvReflectedClassIntfPtr& object)
    : stream_(stream), previous_(stream.writeChain_), object_(object) {
    stream.writeChain_ = this;
}

OvStreamObjectWriteScope::~OvStreamObjectWriteScope() {
    stream_.writeChain_ = previous_;
}

bool OvStreamObjectWriteScope::chainHolds(const OvReflectedClassIntfPtr& object) const {
    for (const OvStreamObjectWriteScope* scope = this; scope != nullptr; scope = scope->previous_) {
        if (scope->object_ == object) {
            return true;
        }
    }
    return false;
}
