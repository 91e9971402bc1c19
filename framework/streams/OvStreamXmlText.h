#pragma once
// Text between OvString and pugixml, whose texts are zero-terminated UTF-8. Converted here
// without opening a converter per text: settings files hold thousands of short texts.

#include "framework/core/OvString.h"

#include <string>

namespace OvStreamXmlText {

OvString fromXml(const char* text);
std::string toXml(const OvString& text);

// The block attribute names in UTF-8: "NAME", "VERSION", "IDX", "TYPE", "TYPENAME", "LABEL".
const char* nameAttribute();
const char* versionAttribute();
const char* indexAttribute();
const char* typeAttribute();
const char* typeNameAttribute();
const char* labelAttribute();

} // namespace OvStreamXmlText
