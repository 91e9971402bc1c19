#pragma once
// The one registrar of the standard reflected members that every root reflected class
// declares first, so that any object can be examined and called entirely by name.

class OvClassRegistration;

class OvStandardMembers {
public:
    static void declare(OvClassRegistration& registration);
};
