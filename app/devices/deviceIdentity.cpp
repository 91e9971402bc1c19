#include "app/devices/deviceIdentity.h"

bool deviceIdentity::unpack(recordBytes bytes) {
    if (!isPackedValid(bytes)) {
        return false;
    }
    typeId = recordField::u32At(bytes, 0);
    orderNumber = recordField::u32At(bytes, 4);
    serialGroup3 = recordField::u16At(bytes, 8);
    serialGroup2 = recordField::u8At(bytes, 10);
    serialGroup1 = recordField::u8At(bytes, 11);
    firmwareMajor = recordField::u8At(bytes, 12);
    firmwareMinor = recordField::u8At(bytes, 13);
    regionNumber = recordField::u16At(bytes, 14);
    return true;
}
