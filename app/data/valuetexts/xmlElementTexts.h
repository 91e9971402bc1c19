#pragma once
// The texts of XML elements, as the parser resolved them: references are decoded once, by the
// parser, and a text that still reads "&amp;" after parsing stays so.

#include "framework/core/OvString.h"

#include <pugixml.hpp>

// The text of the named child (exact name), or empty when the node is null, the child is
// missing or holds no text of its own. White space is kept.
OvString xmlChildTextGet(const pugi::xml_node& node, const char* name);
// The text of the node itself, as above.
OvString xmlNodeTextGet(const pugi::xml_node& node);
