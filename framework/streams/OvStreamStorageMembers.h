#pragma once
// The reflected members that every storage form of object streams registers: the two
// `new` class methods and `save`.

#include "framework/core/OvString.h"
#include "framework/reflection/OvClassRegistration.h"

#include <cstdint>

template <class Form> void ovStreamStorageMembersRegister(OvClassRegistration& r) {
    r.classMethod<32031>(u"new", static_cast<OvBaseIntfPtr (*)(std::uint32_t, const OvString&)>(
                                     &Form::createByName));
    r.classMethod<32139>(
        u"new", static_cast<OvBaseIntfPtr (*)(std::uint32_t, std::uint32_t, const OvString&)>(
                    &Form::createByName));
    // Saving changes the stream's file name and flags, not its content.
    r.method<134>(
        u"save",
        +[](const Form& self, const OvString& name) { const_cast<Form&>(self).save(name); });
}
