#include "framework/streams/OvStreamFlag.h"

namespace OvReflection {

OvStreamFlag::OvStreamFlag() {
    itemAdd(u"Read", Read, u"Stream with read access");
    itemAdd(u"Write", Write, u"Stream with write access");
    itemAdd(u"File", File, u"File-based stream");
    itemAdd(u"Encrypted", Encrypted, u"Encrypt stream contents");
    itemAdd(u"Compressed", Compressed, u"Compress stream contents");
    itemAdd(u"NonStrictProperties", NonStrictProperties,
            u"Do not require all properties to be present in stream");
    itemAdd(u"NonStrictFields", NonStrictFields,
            u"Do not require all fields to be present in stream");
}

} // namespace OvReflection
