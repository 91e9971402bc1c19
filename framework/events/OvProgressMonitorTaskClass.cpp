// The reflected class "OvProgressMonitorTask": its members and its class methods "new".

#include "framework/events/OvProgressMonitorTask.h"
#include "framework/reflection/OvClassRegistration.h"

OvBaseIntfPtr OvProgressMonitorTask::reflectedCreate(const OvString& id) {
    return reflectedCreate(id, OvString::null(), OvVariant::nullGet(), OvVariant::nullGet());
}

OvBaseIntfPtr OvProgressMonitorTask::reflectedCreate(const OvString& id, const OvString& text) {
    return reflectedCreate(id, text, OvVariant::nullGet(), OvVariant::nullGet());
}

OvBaseIntfPtr OvProgressMonitorTask::reflectedCreate(const OvString& id, const OvString& text,
                                                     const OvVariant& range,
                                                     const OvVariant& position) {
    return OvBaseIntfPtr(create(id, text, range, position));
}

const OvClassDescriptor& OvProgressMonitorTask::classInfoGetStatic() {
    using T = OvProgressMonitorTask;
    using Intf = OvProgressMonitorTaskIntf;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvProgressMonitorTask", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.interfaceMethod<15>(u"monitorGet", Intf::intfId, &Intf::monitorGet);
            r.interfaceMethod<15>(u"parentGet", Intf::intfId, &Intf::parentGet);
            r.interfaceMethod<205>(u"initialize", Intf::intfId, &Intf::initialize);
            r.interfaceMethod<6>(u"pulse", Intf::intfId, &Intf::pulse);
            r.interfaceMethod<6>(u"end", Intf::intfId, &Intf::end);
            r.interfaceMethod<0>(u"detach", Intf::intfId, &Intf::detach);
            r.method<24>(u"attachTo", &T::attachToTarget);

            const auto property = [&r](const char16_t* name, const char16_t* label, Accessor reader,
                                       Accessor writer) {
                r.property(name, label, OvString(), OvVariant(), std::move(reader),
                           std::move(writer), OvVariant(), false);
            };
            property(u"id", u"", Accessor::reader<5>(&T::idRead), Accessor::none());
            property(u"orphaned", u"", Accessor::reader<2>(&T::isOrphaned), Accessor::none());
            property(u"complete", u"", Accessor::reader<2>(&T::isComplete), Accessor::none());
            property(u"pulsing", u"", Accessor::reader<2>(&T::isPulsing), Accessor::none());
            property(u"hasChildren", u"", Accessor::reader<2>(&T::hasChildren), Accessor::none());
            property(u"path", u"", Accessor::reader<5>(&T::pathGet), Accessor::none());
            property(u"text", u"Descriptive tast text", Accessor::reader<5>(&T::textGet),
                     Accessor::writer<6>(&T::textSet));
            property(u"progressText", u"", Accessor::reader<5>(&T::progressTextGet),
                     Accessor::none());
            property(u"range", u"Tast range", Accessor::reader<17>(&T::rangeGet),
                     Accessor::writer<24>(&T::rangeSet));
            property(u"position", u"Task position", Accessor::reader<17>(&T::positionGet),
                     Accessor::writer<24>(&T::positionSet));
            property(u"completion", u"", Accessor::reader<17>(&T::completionGet), Accessor::none());
            property(u"progressTextFormatter", u"", Accessor::none(),
                     Accessor::writer<24>(&T::progressTextFormatterSet));

            r.classMethod<32037>(
                u"new", static_cast<OvBaseIntfPtr (*)(const OvString&)>(&T::reflectedCreate));
            r.classMethod<32083>(u"new",
                                 static_cast<OvBaseIntfPtr (*)(const OvString&, const OvString&)>(
                                     &T::reflectedCreate));
            r.classMethod<32084>(
                u"new",
                static_cast<OvBaseIntfPtr (*)(const OvString&, const OvString&, const OvVariant&,
                                              const OvVariant&)>(&T::reflectedCreate));
        });
    return registration.classGet();
}
