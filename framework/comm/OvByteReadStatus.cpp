#include "framework/comm/OvByteReadStatus.h"

namespace OvReflection {

OvByteReadStatus::OvByteReadStatus() {
    itemAdd(u"Expired", Expired, OvString());
    itemAdd(u"Cancelled", Cancelled, OvString());
    itemAdd(u"Success", Success, OvString());
}

} // namespace OvReflection
