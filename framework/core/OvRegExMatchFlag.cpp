#include "framework/core/OvRegExMatchFlag.h"

namespace OvReflection {

OvRegExMatchFlag::OvRegExMatchFlag() {
    itemsAdd(*this);
}

void OvRegExMatchFlag::itemsAdd(OvEnumeration& target) {
    target.itemAdd(u"DEFAULT", DEFAULT, OvString());
    target.itemAdd(u"NOT_NULL", NOT_NULL, OvString());
    target.itemAdd(u"NOT_BOL", NOT_BOL, OvString());
    target.itemAdd(u"NOT_EOL", NOT_EOL, OvString());
}

} // namespace OvReflection
