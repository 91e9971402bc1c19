#include "framework/reflection/OvClassRegistration.h"

#include "framework/reflection/OvStandardMembers.h"
#include "framework/reflection/OvVariant.h"

OvClassRegistration::~OvClassRegistration() {
    // Members go before their class, the latest first.
    while (!methods_.empty()) {
        methods_.pop_back();
    }
    while (!properties_.empty()) {
        properties_.pop_back();
    }
}

const OvPropertyDescriptor&
OvClassRegistration::property(const OvString& name, const OvString& label,
                              const OvString& description, const OvVariant& defaultValue,
                              OvPropertyAccessor reader, OvPropertyAccessor writer,
                              const OvVariant& restriction, bool persistent) {
    properties_.push_back(std::make_unique<OvPropertyDescriptor>(
        *class_, name, label, description, defaultValue, std::move(reader), std::move(writer),
        restriction, persistent));
    return *properties_.back();
}

const OvMethodDescriptor& OvClassRegistration::methodAdd(OvMethodDescriptor::Kind kind,
                                                         const OvIntfId& intfId,
                                                         const OvString& name,
                                                         const OvString& description,
                                                         OvBoundFunction function) {
    const std::int32_t signature = function.signatureGet();
    methods_.push_back(std::make_unique<OvMethodDescriptor>(*class_, kind, signature, intfId, name,
                                                            description, std::move(function)));
    return *methods_.back();
}

void OvClassRegistration::standardMembersDeclare() {
    OvStandardMembers::declare(*this);
}
