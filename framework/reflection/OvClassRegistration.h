#pragma once
// Builds a reflected class's descriptors once and owns them until exit: the class
// descriptor, then (for a root object class) the standard reflected members, then the
// members that the class's builder declares. Used as a function-local static of the
// class's classInfoGetStatic(), so the build is thread-safe and ancestors come first.
// Members are registered under a signature id given as a template argument; a member whose
// type is not that signature's shape, or an id outside the catalogue, does not compile:
//
//   const OvClassDescriptor& OvRange::classInfoGetStatic() {
//       static const OvClassRegistration registration(
//           u"OvRange", u"Reflected inline range class", nullptr,
//           OvClassRegistration::Members::standard, [](OvClassRegistration& r) {
//               r.method<35>(u"has", &OvRange::has, u"Check if value is in range");
//               r.classMethod<32003>(u"new", &OvRange::create, u"Create a range");
//           });
//       return registration.classGet();
//   }

#include "framework/core/OvIntfId.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvBoundFunction.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvMethodBinding.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvPropertyAccessor.h"
#include "framework/reflection/OvPropertyDescriptor.h"

#include <cstdint>
#include <memory>
#include <vector>

class OvClassRegistration {
public:
    // standard: a root class carrying OvReflectedClassIntf; own: a derived class, or one
    // that offers only class methods.
    enum class Members { standard, own };

    template <class Build>
    OvClassRegistration(const OvString& name, const OvString& description,
                        const OvClassDescriptor* ancestor, Members members, Build build)
        : class_(std::make_unique<OvClassDescriptor>(name, description, ancestor)) {
        if (members == Members::standard) {
            standardMembersDeclare();
        }
        build(*this);
    }
    ~OvClassRegistration();
    OvClassRegistration(const OvClassRegistration&) = delete;
    OvClassRegistration& operator=(const OvClassRegistration&) = delete;

    const OvClassDescriptor& classGet() const noexcept { return *class_; }

    // An instance method: a member function, or a plain function taking the object first.
    template <std::int32_t Id, class F>
    requires OvBinding::InstanceBindable<Id, F>
    const OvMethodDescriptor& method(const OvString& name, F function,
                                     const OvString& description = OvString()) {
        return methodAdd(OvMethodDescriptor::Kind::instance, OvIntfId{}, name, description,
                         OvBinding::bindInstance<Id>(function));
    }
    // An instance method bound to an operation of the interface intfId.
    template <std::int32_t Id, class F>
    requires OvBinding::InstanceBindable<Id, F>
    const OvMethodDescriptor& interfaceMethod(const OvString& name, const OvIntfId& intfId,
                                              F function,
                                              const OvString& description = OvString()) {
        return methodAdd(OvMethodDescriptor::Kind::instance, intfId, name, description,
                         OvBinding::bindInstance<Id>(function));
    }
    // A class method: a plain function.
    template <std::int32_t Id, class F>
    requires OvBinding::ClassBindable<Id, F>
    const OvMethodDescriptor& classMethod(const OvString& name, F function,
                                          const OvString& description = OvString()) {
        return methodAdd(OvMethodDescriptor::Kind::classMethod, OvIntfId{}, name, description,
                         OvBinding::bindClass<Id>(function));
    }
    const OvPropertyDescriptor& property(const OvString& name, const OvString& label,
                                         const OvString& description, const OvVariant& defaultValue,
                                         OvPropertyAccessor reader, OvPropertyAccessor writer,
                                         const OvVariant& restriction, bool persistent);

private:
    const OvMethodDescriptor& methodAdd(OvMethodDescriptor::Kind kind, const OvIntfId& intfId,
                                        const OvString& name, const OvString& description,
                                        OvBoundFunction function);
    void standardMembersDeclare();

    // Declared first, so destroyed after the members.
    std::unique_ptr<OvClassDescriptor> class_;
    std::vector<std::unique_ptr<OvPropertyDescriptor>> properties_;
    std::vector<std::unique_ptr<OvMethodDescriptor>> methods_;
};
