#include "framework/comm/OvUartIoParity.h"

namespace OvReflection {

OvUartIoParity::OvUartIoParity() {
    itemAdd(u"None", None, u"None");
    itemAdd(u"Odd", Odd, u"Odd");
    itemAdd(u"Even", Even, u"Even");
    itemAdd(u"Mark", Mark, u"Mark");
    itemAdd(u"Space", Space, u"Space");
}

} // namespace OvReflection
