#include "framework/streams/OvStreamNames.h"

#define OV_STREAM_NAME(getter, text)                                                               \
    const OvString& getter() {                                                                     \
        static const OvString name = OvString::hashed(text);                                       \
        return name;                                                                               \
    }

namespace OvStreamNames {

OV_STREAM_NAME(rootName, u"ROOT")
OV_STREAM_NAME(nameAttribute, u"NAME")
OV_STREAM_NAME(versionAttribute, u"VERSION")
OV_STREAM_NAME(indexAttribute, u"IDX")
OV_STREAM_NAME(typeAttribute, u"TYPE")
OV_STREAM_NAME(typeNameAttribute, u"TYPENAME")
OV_STREAM_NAME(labelAttribute, u"LABEL")
OV_STREAM_NAME(streamWriteName, u"streamWrite")
OV_STREAM_NAME(streamReadName, u"streamRead")
OV_STREAM_NAME(isPodName, u"isPOD")
OV_STREAM_NAME(isArrayName, u"isArray")
OV_STREAM_NAME(fieldNamesName, u"fieldNames")
OV_STREAM_NAME(fieldGetName, u"fieldGet")
OV_STREAM_NAME(firstFieldNameGetName, u"firstFieldNameGet")
OV_STREAM_NAME(nextFieldNameGetName, u"nextFieldNameGet")
OV_STREAM_NAME(objectCreateName, u"objectCreate")

} // namespace OvStreamNames
