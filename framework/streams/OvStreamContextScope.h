#pragma once
// Scope guards that open a context of a stream and close it again when they go. The guard
// does not remember which context it opened: it closes the current one, one level up.
// A failed open is no error: opened stays false and nothing is closed.
//
//   OvStreamContextOpenExistingScope group(stream, u"Window");
//   if (group.opened && stream->valueExists(u"Width")) {
//       width = stream->valueRead(u"Width", OvVariant()).asLong();
//   }

#include "framework/core/OvString.h"
#include "framework/streams/OvStreamIntf.h"

class OvStreamContextScope {
public:
    OvStreamContextScope(const OvStreamContextScope&) = delete;
    OvStreamContextScope& operator=(const OvStreamContextScope&) = delete;

    // True when the guard's open answered true.
    bool opened = false;

protected:
    OvStreamContextScope(const OvStreamIntfPtr& stream, const OvString& name);
    ~OvStreamContextScope();

    OvStreamIntfPtr stream_;
    OvString name_;
};

// Opens an existing child context of the current one.
class OvStreamContextOpenExistingScope : public OvStreamContextScope {
public:
    OvStreamContextOpenExistingScope(const OvStreamIntfPtr& stream, const OvString& name);
};

// Opens a child context of the current one, creating it when the stream is writable.
class OvStreamContextOpenCreateScope : public OvStreamContextScope {
public:
    OvStreamContextOpenCreateScope(const OvStreamIntfPtr& stream, const OvString& name);
};
