#include "framework/datetime/OvTimeStream.h"

#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamIntf.h"

namespace {

OvStreamIntfPtr streamOf(const OvBaseIntfPtr& object) {
    OvStreamIntfPtr stream(object);
    if (stream.isNull()) {
        OvException::Throw(u"Object is not an object stream");
    }
    return stream;
}

} // namespace

void ovTimeStreamWrite(const OvBaseIntfPtr& stream, std::int64_t milliseconds) {
    streamOf(stream)->valueWrite(OvVariant(milliseconds));
}

std::int64_t ovTimeStreamRead(const OvBaseIntfPtr& stream) {
    return streamOf(stream)->valueRead().asLLong(OvLocale::defaultGet());
}
