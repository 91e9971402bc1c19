#pragma once
// Names with a meaning of their own to object streams, each held once, hashed, and built at
// its first use: the reserved root name, the block attribute names, and the members that
// streams call on the objects they write and read.

#include "framework/core/OvString.h"

namespace OvStreamNames {

// "ROOT": the name of the root context; no other block may bear it.
const OvString& rootName();
// Block attributes: "NAME", "VERSION", "IDX", "TYPE", "TYPENAME", "LABEL".
const OvString& nameAttribute();
const OvString& versionAttribute();
const OvString& indexAttribute();
const OvString& typeAttribute();
const OvString& typeNameAttribute();
const OvString& labelAttribute();

// Members of streamable objects: "streamWrite", "streamRead", "isPOD", "isArray",
// "fieldNames", "fieldGet", "firstFieldNameGet", "nextFieldNameGet".
const OvString& streamWriteName();
const OvString& streamReadName();
const OvString& isPodName();
const OvString& isArrayName();
const OvString& fieldNamesName();
const OvString& fieldGetName();
const OvString& firstFieldNameGetName();
const OvString& nextFieldNameGetName();
// "objectCreate": the method of a stream's object factory.
const OvString& objectCreateName();

} // namespace OvStreamNames
