#include "framework/reflection/OvMethodDescriptor.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvAttributes.h"
#include "framework/reflection/OvClassDescriptor.h"
#include "framework/reflection/OvMethodSignature.h"
#include "framework/reflection/OvVariant.h"

namespace {

bool isNullObject(const OvVariant& value) {
    return value.typeGet() == OvVariant::VAR_OBJECT && value.asPointer() == nullptr;
}

std::int32_t itemCountOf(const OvVariant& collection) {
    return static_cast<std::int32_t>(collection.collectionItemsGet().size());
}

} // namespace

OvMethodDescriptor::OvMethodDescriptor(OvClassDescriptor& owner, Kind kind, std::int32_t signature,
                                       const OvIntfId& interfaceId, const OvString& name,
                                       const OvString& description, OvBoundFunction function)
    : owner_(&owner), signature_(signature), interfaceId_(interfaceId),
      paramCount_(static_cast<std::uint32_t>(function.arityGet())), name_(name),
      attributes_(OvAttributes::create(name)), function_(std::move(function)) {
    name_.hashGet();
    if (!description.empty()) {
        attributes_->attributeAdd(u"help", OvVariant(description));
    }
    // Entering the map comes last, so a failed construction is never visible.
    const OvMethodKey key(paramCount_, name_);
    if (kind == Kind::classMethod) {
        owner.classMethodEnter(key, this);
    } else {
        owner.methodEnter(key, this);
    }
}

OvMethodDescriptor::~OvMethodDescriptor() = default;

OvAttributesIntfPtr OvMethodDescriptor::attributesGet() const {
    return attributes_;
}

bool OvMethodDescriptor::isClassMethod() const noexcept {
    return OvMethodSignature::isClassSignature(signature_);
}

void OvMethodDescriptor::fail(const char16_t* pattern) const {
    OvException::Throw(pattern, owner_->nameGet(), name_, OvMethodSignature::textGet(signature_));
}

void OvMethodDescriptor::paramsCheck(const OvVariant& params) const {
    const bool isCollection = params.typeGet() == OvVariant::VAR_VARIANT_COLLECTION;
    if (paramCount_ == 0) {
        const bool isNothing = params.typeGet() == OvVariant::VAR_EMPTY ||
                               (isCollection && itemCountOf(params) == 0) || isNullObject(params);
        if (!isNothing) {
            fail(u"Method %s.%s of type %s does not expect parameters");
        }
        return;
    }
    const bool bareValueAllowed =
        paramCount_ == 1 && params.typeGet() != OvVariant::VAR_EMPTY && !isNullObject(params);
    if (!isCollection && !bareValueAllowed) {
        fail(u"Parameter list expected in call to %s.%s of type %s");
    }
    if (isCollection && static_cast<std::uint32_t>(itemCountOf(params)) != paramCount_) {
        OvException::Throw(
            u"Wrong parameters count in call to %s.%s of type %s; expected %d, got %d",
            owner_->nameGet(), name_, OvMethodSignature::textGet(signature_),
            static_cast<std::int32_t>(paramCount_), itemCountOf(params));
    }
}

void OvMethodDescriptor::instanceCallCheck(const OvBaseIntf* object) const {
    if (isClassMethod()) {
        fail(u"The method %s.%s of type %s is class method");
    }
    if (object == nullptr) {
        fail(u"Cannot call method %s.%s of type %s without an object");
    }
}

void OvMethodDescriptor::instanceSignatureCheck() const {
    if (!OvMethodSignature::isInstanceSignature(signature_)) {
        OvException::Throw(u"The method %s.%s has an unknown signature id %d", owner_->nameGet(),
                           name_, signature_);
    }
}

void OvMethodDescriptor::classCallCheck() const {
    if (!isClassMethod()) {
        fail(u"The method %s.%s of type %s is not a class method and cannot be called without an "
             u"object");
    }
}

OvVariant OvMethodDescriptor::call(OvBaseIntf* object, const OvVariant& params) const {
    instanceCallCheck(object);
    paramsCheck(params);
    instanceSignatureCheck();
    return function_(object, OvCallArgs::fromParams(params, paramCount_));
}

OvVariant OvMethodDescriptor::callArguments(OvBaseIntf* object,
                                            const OvVariant* const* arguments) const {
    instanceCallCheck(object);
    instanceSignatureCheck();
    return function_(object, OvCallArgs::fromArguments(arguments));
}

OvVariant OvMethodDescriptor::classCall(const OvVariant& params) const {
    classCallCheck();
    paramsCheck(params);
    return function_(nullptr, OvCallArgs::fromParams(params, paramCount_));
}

OvVariant OvMethodDescriptor::classCallArguments(const OvVariant* const* arguments) const {
    classCallCheck();
    return function_(nullptr, OvCallArgs::fromArguments(arguments));
}
