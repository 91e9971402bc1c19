#pragma once
// Identifies a reflected method among overloads: (parameter count, name); text form name|N.

#include "framework/core/OvString.h"

#include <cstdint>

class OvMethodKey {
public:
    // Copies the name and computes its hash at once.
    OvMethodKey(std::uint32_t paramCount, const OvString& name);
    // Parses the text form; throws "Invalid method mangled name '%s'".
    explicit OvMethodKey(const OvString& text);
    OvMethodKey(const OvMethodKey& other);
    OvMethodKey& operator=(const OvMethodKey& other);

    std::uint32_t paramCountGet() const noexcept { return paramCount_; }
    const OvString& nameGet() const noexcept { return name_; }

    // name|count, for example propertyGet|1.
    OvString asString() const;
    // Replaces both fields from the text form, or throws and leaves them unchanged.
    void fromString(const OvString& text);

    // By name (ordinal UTF-16 order), then by rising parameter count.
    bool operator<(const OvMethodKey& other) const;
    bool operator==(const OvMethodKey& other) const;

private:
    std::uint32_t paramCount_;
    OvString name_;
};
