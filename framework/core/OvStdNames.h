#pragma once
// Member and attribute names with a meaning of their own to the reflection system, each
// held once and built at its first use.

#include "framework/core/OvString.h"

#include <string>

namespace OvStdNames {

// "new": the class method that creates an instance.
const OvString& newName();
// "false": the text that a string variant reads as false.
const OvString& falseText();
// "false" in 8-bit characters: the bytes that a byte-buffer variant reads as false.
const std::string& falseTextNarrow();
// "asString": the method that turns an object into text.
const OvString& asStringName();
// "compare": the method that compares two objects.
const OvString& compareName();
// "countGet", "countSet", "itemGet", "itemSet": the methods of indexed access.
const OvString& countGetName();
const OvString& countSetName();
const OvString& itemGetName();
const OvString& itemSetName();
// "itemAppend": the method that appends an element.
const OvString& itemAppendName();
// "value": the property that holds an object's plain value.
const OvString& valueName();
// "version": the class attribute that object streams read.
const OvString& versionName();
// "label": the class attribute that object streams write.
const OvString& labelName();

} // namespace OvStdNames
