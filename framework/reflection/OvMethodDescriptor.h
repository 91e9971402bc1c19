#pragma once
// Describes one method offered for calls by name: owner class, signature id, parameter
// count, name, attributes ("help") and the bound function. Enters itself into its owner's
// instance-method or class-method map, replacing an earlier entry under the same key.

#include "framework/core/OvIntfId.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvAttributesIntf.h"
#include "framework/reflection/OvBoundFunction.h"

#include <cstdint>

class OvClassDescriptor;
class OvVariant;

class OvMethodDescriptor {
public:
    enum class Kind { instance, classMethod };

    // paramCount comes from the bound function; interfaceId is zero unless the function
    // is an interface operation. The registrations pass the bound function's own signature.
    OvMethodDescriptor(OvClassDescriptor& owner, Kind kind, std::int32_t signature,
                       const OvIntfId& interfaceId, const OvString& name,
                       const OvString& description, OvBoundFunction function);
    ~OvMethodDescriptor();
    OvMethodDescriptor(const OvMethodDescriptor&) = delete;
    OvMethodDescriptor& operator=(const OvMethodDescriptor&) = delete;

    const OvClassDescriptor& ownerGet() const noexcept { return *owner_; }
    std::int32_t signatureGet() const noexcept { return signature_; }
    const OvIntfId& interfaceIdGet() const noexcept { return interfaceId_; }
    std::uint32_t paramCountGet() const noexcept { return paramCount_; }
    const OvString& nameGet() const noexcept { return name_; }
    OvAttributesIntfPtr attributesGet() const;
    bool isClassMethod() const noexcept;

    // Refuses parameters that do not fit the parameter count (messages name the signature).
    void paramsCheck(const OvVariant& params) const;
    // Instance dispatch: refuses a class method, a null object, parameters that do not fit
    // and an id outside the catalogue; then converts, calls and returns the result.
    OvVariant call(OvBaseIntf* object, const OvVariant& params) const;
    // Class dispatch: refuses an instance method and parameters that do not fit; then
    // converts, calls and returns the result.
    OvVariant classCall(const OvVariant& params) const;
    // As call and classCall with argument k at arguments[k], one per parameter: the separate
    // arguments of a call by name, which fit the parameter count by the method's key.
    OvVariant callArguments(OvBaseIntf* object, const OvVariant* const* arguments) const;
    OvVariant classCallArguments(const OvVariant* const* arguments) const;

private:
    [[noreturn]] void fail(const char16_t* pattern) const;
    void instanceCallCheck(const OvBaseIntf* object) const;
    void instanceSignatureCheck() const;
    void classCallCheck() const;

    const OvClassDescriptor* owner_;
    std::int32_t signature_;
    OvIntfId interfaceId_;
    std::uint32_t paramCount_;
    OvString name_;
    OvAttributesIntfPtr attributes_;
    OvBoundFunction function_;
};
