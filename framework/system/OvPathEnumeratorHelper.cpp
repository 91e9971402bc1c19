#include "framework/system/OvPathEnumeratorHelper.h"

#include "framework/core/OvException.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvMethodKey.h"
#include "framework/system/OvPathEnumerator.h"

// The walker that forwards its callbacks to the helper's target.
class OvPathEnumeratorHelper::Enumerator : public OvPathEnumerator {
public:
    Enumerator(const OvString& folder, const OvString& mask, const OvReflectedClassIntfPtr& target)
        : OvPathEnumerator(folder, mask), target_(target) {}

protected:
    void onStart() override {
        if (target_->hasMethod(OvMethodKey(0, u"onStart"))) {
            target_->call(u"onStart");
        }
    }

    bool onObject(const OvString& folder, const OvString& name, bool isDirectory) override {
        if (!target_->hasMethod(OvMethodKey(3, u"onObject"))) {
            return true;
        }
        return target_
            ->call(u"onObject", OvVariant(folder), OvVariant(name), OvVariant(isDirectory))
            .asBool();
    }

private:
    const OvReflectedClassIntfPtr& target_;
};

const OvClassDescriptor& OvPathEnumeratorHelper::classInfoGetStatic() {
    using T = OvPathEnumeratorHelper;
    static const OvClassRegistration registration(u"OvPathEnumeratorHelper", OvString(), nullptr,
                                                  OvClassRegistration::Members::standard,
                                                  [](OvClassRegistration& r) {
                                                      r.classMethod<32046>(u"new", &T::create);
                                                      r.method<212>(u"enumerate", &T::enumerate);
                                                  });
    return registration.classGet();
}

OvPathEnumeratorHelper::OvPathEnumeratorHelper(const OvReflectedClassIntfPtr& target)
    : target_(target) {}

OvBaseIntfPtr OvPathEnumeratorHelper::create(const OvBaseIntfPtr& target) {
    if (target.isNull()) {
        OvException::ThrowNoValue();
    }
    // A strong pointer, whatever the caller's reference is, so the target outlives the walks.
    const OvReflectedClassIntfPtr reflected(
        static_cast<OvReflectedClassIntf*>(target->requestIntf(OvReflectedClassIntf::intfId, true)),
        true, false);
    if (reflected.isNull()) {
        OvException::ThrowNotReflected();
    }
    auto* helper = new OvPathEnumeratorHelper(reflected);
    helper->onHeapSet();
    return OvBaseIntfPtr(static_cast<OvBaseIntf*>(helper), true, false);
}

void OvPathEnumeratorHelper::enumerate(const OvString& path, const OvString& mask,
                                       std::uint32_t flags) {
    Enumerator(path, mask, target_).execute(flags);
}
