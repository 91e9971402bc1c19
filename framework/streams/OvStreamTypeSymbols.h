#pragma once
// The OvVariantType symbols of the value type codes as the XML form writes and reads them
// ("VAR_STRING" for 10), taken from the enumeration once and looked up without it.

#include <cstdint>
#include <string>

namespace OvStreamTypeSymbols {

// The UTF-8 symbol of a type code; a code that is no type raises the enumeration's error.
const std::string& symbolGet(std::uint32_t type);
// The type code of a UTF-8 symbol; a text that is no symbol raises the enumeration's error.
std::uint32_t typeGet(const char* symbol);

} // namespace OvStreamTypeSymbols
