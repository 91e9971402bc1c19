#include "framework/streams/OvStreamContextScope.h"

OvStreamContextScope::OvStreamContextScope(const OvStreamIntfPtr& stream, const OvString& name)
    : stream_(stream), name_(name) {}

OvStreamContextScope::~OvStreamContextScope() {
    if (opened && !stream_.isNull()) {
        stream_->contextCurrentClose();
    }
}

OvStreamContextOpenExistingScope::OvStreamContextOpenExistingScope(const OvStreamIntfPtr& stream,
                                                                   const OvString& name)
    : OvStreamContextScope(stream, name) {
    if (!stream_.isNull()) {
        opened = stream_->contextOpenExisting(name_);
    }
}

OvStreamContextOpenCreateScope::OvStreamContextOpenCreateScope(const OvStreamIntfPtr& stream,
                                                               const OvString& name)
    : OvStreamContextScope(stream, name) {
    if (!stream_.isNull()) {
        opened = stream_->contextOpenCreate(name_);
    }
}
