#include "framework/datetime/OvTimeSpan.h"
#include "framework/datetime/OvTimeStream.h"

void OvTimeSpan::streamWrite(const OvBaseIntfPtr& stream) {
    ovTimeStreamWrite(stream, allMillisecondsGet());
}

void OvTimeSpan::streamRead(const OvBaseIntfPtr& stream) {
    // Nothing changes before the stream has given a value that converts.
    valueStore(ovTimeStreamRead(stream));
}
