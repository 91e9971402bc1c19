#include "framework/codecs/OvCRC32_IEEE802_3.h"

const OvClassDescriptor& OvCRC32_IEEE802_3::classInfoGetStatic() {
    static const OvClassRegistration registration(u"OvCRC32_IEEE802_3", OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  &OvCRC32_IEEE802_3::ownMembersDeclare);
    return registration.classGet();
}
