#include "framework/system/OvOsEnumerations.h"

namespace OvReflection {

OvOsPlatfrom::OvOsPlatfrom() {
    itemAdd(u"Unknown", Unknown, OvString());
    itemAdd(u"Windows", Windows, OvString());
    itemAdd(u"MacOS", MacOS, OvString());
    itemAdd(u"iOS", iOS, OvString());
    itemAdd(u"Android", Android, OvString());
    itemAdd(u"Linux", Linux, OvString());
}

OvOsArchitecture::OvOsArchitecture() {
    itemAdd(u"Unknown", Unknown, OvString());
    itemAdd(u"IntelX86", IntelX86, OvString());
    itemAdd(u"IntelAMDx64", IntelAMDx64, OvString());
    itemAdd(u"IAx64", IAx64, OvString());
    itemAdd(u"ARM32", ARM32, OvString());
    itemAdd(u"ARM64", ARM64, OvString());
}

} // namespace OvReflection
