#include "framework/system/OvFileFlag.h"

namespace OvReflection {

OvFileFlag::OvFileFlag() {
    itemAdd(u"Read", Read, u"File read access");
    itemAdd(u"Write", Write, u"File write access");
    itemAdd(u"Append", Append, u"File append access");
    itemAdd(u"Exclusive", Exclusive, u"File exclusive access");
    itemAdd(u"Text", Text, u"File is of text type");
}

} // namespace OvReflection
