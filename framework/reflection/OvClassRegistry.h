#pragma once
// Process-wide table from class name to class descriptor, in registration order.

#include "framework/core/OvString.h"

class OvClassDescriptor;

class OvClassRegistry {
public:
    // Refuses a registered name with "Item '%s' already exists".
    static void add(const OvString& name, const OvClassDescriptor* descriptor);
    // An absent name is ignored.
    static void remove(const OvString& name);
    // Null, or throws "Class '%s' is not registered" when doThrow, for an unknown name.
    static const OvClassDescriptor* find(const OvString& name, bool doThrow);
    // Every registered class once, in registration order.
    static OvStringArray classNamesGet();
};
