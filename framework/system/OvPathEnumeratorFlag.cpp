#include "framework/system/OvPathEnumeratorFlag.h"

namespace OvReflection {

OvPathEnumeratorFlag::OvPathEnumeratorFlag() {
    itemAdd(u"Recursive", Recursive, u"Perform recursive path enumeration");
    itemAdd(u"FollowSymlinks", FollowSymlinks, u"Follow symlinks during enumeration");
    itemAdd(u"Default", Default, u"Default behaviour: do not recurse, do not follow symlinks");
}

} // namespace OvReflection
