#include "framework/comm/OvUartInfo.h"

#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

OvString OvUartInfo::displayNameMake(const OvString& description, const OvString& portName) {
    if (description.empty()) {
        return portName;
    }
    return OvString::format(OvLocale::defaultGet(), u"%s (%s)", description, portName);
}
