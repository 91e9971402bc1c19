#include "app/data/files/fileFilterTexts.h"

OvString extFilterGet(const OvString& ext) {
    return ext + u"|*." + ext + u"|";
}

OvString descFilterGet(const OvString& ext, const OvString& desc) {
    return desc + u" (*." + ext + u")|*." + ext + u"|";
}
