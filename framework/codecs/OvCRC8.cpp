#include "framework/codecs/OvCRC8.h"

const OvClassDescriptor& OvCRC8::classInfoGetStatic() {
    static const OvClassRegistration registration(u"OvCRC8", OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  &OvCRC8::ownMembersDeclare);
    return registration.classGet();
}
