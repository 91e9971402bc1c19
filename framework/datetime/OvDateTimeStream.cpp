#include "framework/datetime/OvDateTime.h"
#include "framework/datetime/OvTimeStream.h"

void OvDateTime::streamWrite(const OvBaseIntfPtr& stream) {
    ovTimeStreamWrite(stream, value_);
}

void OvDateTime::streamRead(const OvBaseIntfPtr& stream) {
    // Any count is a valid instant; nothing changes before the stream has given one.
    valueStore(ovTimeStreamRead(stream));
}
