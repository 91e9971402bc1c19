#include "framework/core/OvStdNames.h"

// Each name is a function-local static: built once at its first use (also under concurrent
// first calls) with its hash cached, and destroyed at exit in reverse order of first use.
#define OV_STD_NAME(accessor, text)                                                                \
    const OvString& accessor() {                                                                   \
        static const OvString shared = OvString::hashed(text);                                     \
        return shared;                                                                             \
    }

namespace OvStdNames {

OV_STD_NAME(newName, u"new")
OV_STD_NAME(falseText, u"false")
OV_STD_NAME(asStringName, u"asString")
OV_STD_NAME(compareName, u"compare")
OV_STD_NAME(countGetName, u"countGet")
OV_STD_NAME(countSetName, u"countSet")
OV_STD_NAME(itemGetName, u"itemGet")
OV_STD_NAME(itemSetName, u"itemSet")
OV_STD_NAME(itemAppendName, u"itemAppend")
OV_STD_NAME(valueName, u"value")
OV_STD_NAME(versionName, u"version")
OV_STD_NAME(labelName, u"label")

const std::string& falseTextNarrow() {
    static const std::string shared("false");
    return shared;
}

} // namespace OvStdNames
