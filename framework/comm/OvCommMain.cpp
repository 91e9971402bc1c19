#include "framework/comm/OvCommMain.h"

#include "framework/comm/OvByteReadStatus.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvChannelIoUart.h"
#include "framework/comm/OvCommUtils.h"
#include "framework/comm/OvNetAddressPool.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/comm/OvUartIoParity.h"
#include "framework/comm/OvUartIoStopBits.h"

// The channel class precedes the factory, which lists it.
void ovCommClassesRegister() {
    OvReflection::OvUartIoParity::classInfoGetStatic();
    OvReflection::OvUartIoStopBits::classInfoGetStatic();
    OvChannelIoUart::classInfoGetStatic();
    OvRpcMaster::classInfoGetStatic();
    OvChannelIoFactory::classInfoGetStatic();
    OvNetAddressPool::classInfoGetStatic();
    OvCommUtils::classInfoGetStatic();
    OvReflection::OvByteReadStatus::classInfoGetStatic();
}
