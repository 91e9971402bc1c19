#include "framework/codecs/OvCRC16_CCIITT.h"

const OvClassDescriptor& OvCRC16_CCIITT::classInfoGetStatic() {
    static const OvClassRegistration registration(u"OvCRC16_CCIITT", OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  &OvCRC16_CCIITT::ownMembersDeclare);
    return registration.classGet();
}
