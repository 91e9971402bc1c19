#pragma once
// Interface of enumerations: items symbol -> [value, label] in insertion order.

#include "framework/core/OvBaseIntf.h"
#include "framework/core/OvIntfPtr.h"
#include "framework/core/OvString.h"

#include <cstdint>

class OvVariant;
class OvEnumerationIntf;

using OvEnumerationIntfPtr = OvIntfPtr<OvEnumerationIntf>;

class OvEnumerationIntf : public virtual OvBaseIntf {
public:
    OV_INTF_ID(0xCBDD7DC0, 0xF0A0473C, 0x86947623, 0xB263AB77);

    // Appends an item; refuses a symbol already present. An empty label is stored as empty.
    virtual void itemAdd(const OvString& symbol, const OvVariant& value, const OvString& label) = 0;
    virtual std::int32_t countGet() const = 0;
    // The value of the item at the index; throws outside 0 to countGet() - 1.
    virtual OvVariant itemGet(std::int32_t index) const = 0;
    virtual bool valueExists(const OvVariant& value) const = 0;
    // The value of the symbol's item; throws for an unknown symbol.
    virtual OvVariant valueGet(const OvString& symbol) const = 0;
    // By value, the first matching item answers; throws
    // "Could not find value index in enumeration '%s'" when none matches.
    virtual OvString valueLabelGet(const OvVariant& value) const = 0;
    virtual std::uint32_t valueIndexGet(const OvVariant& value) const = 0;
    virtual OvString valueSymbolGet(const OvVariant& value) const = 0;
    // The translated label, or the symbol when the item has none.
    virtual OvString symbolLabelGet(const OvString& symbol) const = 0;
    virtual bool hasSymbol(const OvString& symbol) const = 0;
    // Symbols in index order (an empty symbol is left out).
    virtual OvStringArray symbolsGet() const = 0;
    // One translated label (or symbol) per item, in index order.
    virtual OvStringArray labelsGet() const = 0;
    // A collection of the values in index order.
    virtual OvVariant valuesGet() const = 0;
};
