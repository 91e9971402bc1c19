#include "framework/comm/OvCommMain.h"

#include "framework/comm/OvByteReadStatus.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvCommUtils.h"
#include "framework/comm/OvUartIoParity.h"
#include "framework/comm/OvUartIoStopBits.h"

// The channel class precedes the factory, which lists it.
void ovCommClassesRegister() {
    OvReflection::OvUartIoParity::classInfoGetStatic();
    OvReflection::OvUartIoStopBits::classInfoGetStatic();
    OvChannelIoUart::classInfoGetStatic();
    OvChannelIoFactory::classInfoGetStatic();
    OvCommUtils::classInfoGetStatic();
    OvReflection::OvByteReadStatus::classInfoGetStatic();
}
