#include "framework/events/OvEvent.h"

#include "framework/reflection/OvClassRegistration.h"

OvEvent::OvEvent(const OvString& category, std::uint32_t id, const OvVariant& payload)
    : category_(category.empty() ? OvString(defaultCategory) : category), id_(id),
      payload_(payload) {}

OvEventIntfPtr OvEvent::create(const OvString& category, std::uint32_t id,
                               const OvVariant& payload) {
    return ovCreate<OvEventIntf, OvEvent>(category, id, payload);
}

std::uint32_t OvEvent::flagsGet() const {
    OvCriticalSectionLocker guard(lock_);
    return flags_;
}

void OvEvent::flagsSet(std::uint32_t flags) {
    OvCriticalSectionLocker guard(lock_);
    flags_ = flags;
}

void OvEvent::consume() {
    OvCriticalSectionLocker guard(lock_);
    flags_ |= consumedFlag;
}

OvVariant OvEvent::payloadGet() const {
    OvCriticalSectionLocker guard(lock_);
    return payload_;
}

void OvEvent::payloadSet(const OvVariant& payload) {
    OvCriticalSectionLocker guard(lock_);
    payload_ = payload;
}

OvVariant OvEvent::timestampRead() const {
    return OvDateTime::variantFromValue(timestamp_.valueGet());
}

OvBaseIntfPtr OvEvent::reflectedCreate(const OvString& category, std::uint32_t id) {
    return reflectedCreate(category, id, OvVariant::nullGet());
}

OvBaseIntfPtr OvEvent::reflectedCreate(const OvString& category, std::uint32_t id,
                                       const OvVariant& payload) {
    return OvBaseIntfPtr(create(category, id, payload));
}

const OvClassDescriptor& OvEvent::classInfoGetStatic() {
    using T = OvEvent;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvEvent", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.interfaceMethod<0>(u"consume", OvEventIntf::intfId, &OvEventIntf::consume);
            r.classMethod<32030>(u"new",
                                 static_cast<OvBaseIntfPtr (*)(const OvString&, std::uint32_t)>(
                                     &T::reflectedCreate));
            r.classMethod<32077>(
                u"new",
                static_cast<OvBaseIntfPtr (*)(const OvString&, std::uint32_t, const OvVariant&)>(
                    &T::reflectedCreate));

            const auto property = [&r](const char16_t* name, const OvVariant& defaultValue,
                                       Accessor reader, Accessor writer) {
                r.property(name, OvString(), OvString(), defaultValue, std::move(reader),
                           std::move(writer), OvVariant(), false);
            };
            property(u"category", OvVariant(), Accessor::reader<5>(&T::categoryRead),
                     Accessor::none());
            property(u"id", OvVariant(), Accessor::reader<31>(&T::idGet), Accessor::none());
            property(u"timestamp", OvVariant(), Accessor::reader<17>(&T::timestampRead),
                     Accessor::none());
            property(u"flags", OvVariant(0u), Accessor::reader<31>(&T::flagsGet),
                     Accessor::writer<33>(
                         +[](T& self, const std::uint32_t& flags) { self.flagsSet(flags); }));
            property(u"payload", OvVariant(), Accessor::reader<17>(&T::payloadGet),
                     Accessor::writer<24>(&T::payloadSet));
        });
    return registration.classGet();
}
