#include "framework/core/OvRegExReplaceFlag.h"

namespace OvReflection {

OvRegExReplaceFlag::OvRegExReplaceFlag() {
    OvRegExMatchFlag::itemsAdd(*this);
}

} // namespace OvReflection
