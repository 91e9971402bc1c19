#pragma once
// Text between OvString and pugixml, whose texts are zero-terminated UTF-8. Converted here
// without opening a converter per text: settings files hold thousands of short texts.

#include "framework/core/OvString.h"

#include <string>

namespace OvStreamXmlText {

OvString fromXml(const char* text);
std::string toXml(const OvString& text);
// Whether the zero-terminated text is the expected one; compared in place, as the document's
// short names are compared by the thousand.
bool isSame(const char* text, const std::string& expected);

// The block attribute names in UTF-8: "NAME", "VERSION", "IDX", "TYPE", "TYPENAME", "LABEL".
const std::string& nameAttribute();
const std::string& versionAttribute();
const std::string& indexAttribute();
const std::string& typeAttribute();
const std::string& typeNameAttribute();
const std::string& labelAttribute();

} // namespace OvStreamXmlText
