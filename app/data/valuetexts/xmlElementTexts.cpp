#include "app/data/valuetexts/xmlElementTexts.h"

OvString xmlChildTextGet(const pugi::xml_node& node, const char* name) {
    return node ? xmlNodeTextGet(node.child(name)) : OvString();
}

OvString xmlNodeTextGet(const pugi::xml_node& node) {
    if (!node) {
        return OvString();
    }
    const pugi::xml_text text = node.text();
    return text.empty() ? OvString() : OvString::fromUtf8(text.as_string(""));
}
