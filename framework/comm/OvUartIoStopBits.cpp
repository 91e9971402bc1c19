#include "framework/comm/OvUartIoStopBits.h"

namespace OvReflection {

OvUartIoStopBits::OvUartIoStopBits() {
    itemAdd(u"_1", One, u"1 Stop Bit");
    itemAdd(u"_1_5", OneAndHalf, u"1.5 Stop Bits");
    itemAdd(u"_2", Two, u"2 Stop Bits");
}

} // namespace OvReflection
