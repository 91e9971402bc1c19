#include "framework/core/OvRegExCompileFlag.h"

namespace OvReflection {

OvRegExCompileFlag::OvRegExCompileFlag() {
    itemAdd(u"DEFAULT", DEFAULT, OvString());
    itemAdd(u"ICASE", ICASE, OvString());
    itemAdd(u"SINGLE_LINE", SINGLE_LINE, OvString());
    itemAdd(u"NOSUB", NOSUB, OvString());
    itemAdd(u"MATCH_AT_START", MATCH_AT_START, OvString());
    itemAdd(u"UNGREEDY", UNGREEDY, OvString());
    itemAdd(u"IGNORE_WHITESPACE", IGNORE_WHITESPACE, OvString());
    itemAdd(u"OPTIMIZE", OPTIMIZE, OvString());
}

} // namespace OvReflection
