#include "framework/containers/OvAssocContainer.h"
#include "framework/reflection/OvClassRegistration.h"

// No description and no own property with a label, description or default; every own
// method runs the container's operation of its interface.
const OvClassDescriptor& OvAssocContainer::classInfoGetStatic() {
    using I = OvAssocContainerIntf;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvAssocContainer", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            const auto readOnly = [&r](const char16_t* name, Accessor reader) {
                r.property(name, OvString(), OvString(), OvVariant(), std::move(reader),
                           Accessor::none(), OvVariant(), false);
            };
            readOnly(u"empty", Accessor::reader<2>(&I::isEmpty));
            readOnly(u"count", Accessor::reader<31>(&I::countGet));
            readOnly(u"keys", Accessor::reader<17>(&I::allKeysGet));
            readOnly(u"values", Accessor::reader<17>(&I::allValuesGet));

            r.interfaceMethod<2>(u"isEmpty", I::intfId, &I::isEmpty);
            r.interfaceMethod<0>(u"clear", I::intfId, &I::clear);
            r.interfaceMethod<17>(u"allKeysGet", I::intfId, &I::allKeysGet);
            r.interfaceMethod<17>(u"allValuesGet", I::intfId, &I::allValuesGet);
            r.interfaceMethod<74>(u"keyChange", I::intfId, &I::keyChange);
            r.interfaceMethod<232>(u"valueGet", I::intfId, &I::valueGet);
            r.interfaceMethod<233>(u"valueGetDef", I::intfId, &I::valueGetDef);
            r.interfaceMethod<73>(u"indexGet", I::intfId, &I::indexGet);
            r.interfaceMethod<74>(u"valueSet", I::intfId, &I::valueSet);
            r.interfaceMethod<74>(u"newValueSet", I::intfId, &I::newValueSet);
            r.interfaceMethod<35>(u"keyExists", I::intfId, &I::keyExists);
            r.interfaceMethod<24>(u"valueDelete", I::intfId, &I::valueDelete);
            r.interfaceMethod<0>(u"itemsClear", I::intfId, &I::itemsClear);
            r.interfaceMethod<24>(u"itemDelete", I::intfId, &I::itemDelete);
            r.interfaceMethod<31>(u"countGet", I::intfId, &I::countGet);
            r.interfaceMethod<73>(u"itemGet", I::intfId, &I::itemGet);
            r.interfaceMethod<74>(u"itemSet", I::intfId, &I::itemSet);
            r.interfaceMethod<24>(u"itemAppend", I::intfId, &I::itemAppend);

            r.classMethod<32002>(u"new",
                                 static_cast<OvBaseIntfPtr (*)()>(&OvAssocContainer::create));
            r.classMethod<32046>(u"new", static_cast<OvBaseIntfPtr (*)(const OvBaseIntfPtr&)>(
                                             &OvAssocContainer::create));
        });
    return registration.classGet();
}
