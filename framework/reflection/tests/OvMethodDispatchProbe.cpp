#include "OvMethodDispatchProbe.h"

#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvMethodSignature.h"

#include <stdexcept>
#include <utility>

namespace dispatchtest {

namespace {

template <class R, class... A>
SignatureSample sampleOf(std::int32_t id, const OvShapeWords<R, A...>*) {
    return {id, {Sample<A>::argument()...}, {&Sample<A>::matches...}, Canned<R>::expected()};
}

template <std::size_t... I> std::vector<SignatureSample> samplesOf(std::index_sequence<I...>) {
    return {
        sampleOf(OvSignatureCatalogue::entries[I].id,
                 static_cast<const OvSignature<OvSignatureCatalogue::entries[I].id>*>(nullptr))...};
}

template <std::int32_t Id> void recorderRegister(OvClassRegistration& r) {
    constexpr auto recorder = recorderOf(static_cast<const OvSignature<Id>*>(nullptr));
    if constexpr (OvSignature<Id>::isClass) {
        r.classMethod<Id>(memberName(Id), recorder);
    } else {
        r.method<Id>(memberName(Id), recorder);
    }
}

template <std::size_t... I>
void recordersRegister(OvClassRegistration& r, std::index_sequence<I...>) {
    (recorderRegister<OvSignatureCatalogue::entries[I].id>(r), ...);
}

constexpr std::size_t signatureCount = std::size(OvSignatureCatalogue::entries);

} // namespace

Received& received() {
    static Received seen;
    return seen;
}

const OvBaseIntfPtr& sampleObject() {
    static const OvBaseIntfPtr object = Gadget::create();
    return object;
}

const OvClassDescriptor& Probe::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"DispatchProbe", OvString(), nullptr, OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            recordersRegister(r, std::make_index_sequence<signatureCount>());
        });
    return registration.classGet();
}

OvBaseIntfPtr Meter::create(char16_t tag, std::int32_t number) {
    Meter* meter = ovNew<Meter>();
    meter->tag_ = tag;
    meter->number_ = number;
    return OvBaseIntfPtr(meter, true, false);
}

std::u16string& Meter::log() {
    static std::u16string reads;
    return reads;
}

std::int32_t Meter::valueGet() const {
    log() += tag_;
    return number_;
}

const OvClassDescriptor& Meter::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"DispatchMeter", OvString(), nullptr, OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            r.property(u"value", OvString(), OvString(), OvVariant(),
                       OvPropertyAccessor::reader<3>(&Meter::valueGet), OvPropertyAccessor::none(),
                       OvVariant(), false);
        });
    return registration.classGet();
}

OvBaseIntfPtr Keeper::made() const {
    switch (madeKind) {
    case Made::owning:
        return Gadget::create();
    case Made::none:
        return OvBaseIntfPtr();
    default:
        return OvBaseIntfPtr(sampleObject().get(), false, false);
    }
}

void Keeper::scribble(ovU16, ovBA view) {
    viewLength = view.length;
    viewNull = view.data == nullptr;
    for (std::uint32_t i = 0; i < view.length; ++i) {
        view.data[i] = 0;
    }
}

void Keeper::look(const OvBaseIntfPtr& object) {
    lookedNull = object.isNull();
    lookedOwn = object.ownGet();
    lookedCount = lookedNull ? 0 : object->refCountGet();
}

const OvClassDescriptor& Keeper::classInfoGetStatic() {
    static const OvClassRegistration registration(
        u"DispatchKeeper", OvString(), nullptr, OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            r.method<5>(u"emptyText", &Keeper::emptyText);
            r.method<119>(u"emptyTexts", &Keeper::emptyTexts);
            r.method<18>(u"emptyBytes", &Keeper::emptyBytes);
            r.method<127>(u"keptText", &Keeper::keptText);
            r.method<151>(u"keptValue", &Keeper::keptValue);
            r.method<27>(u"nothing", &Keeper::nothing);
            r.method<15>(u"made", &Keeper::made);
            r.method<50>(u"scribble", &Keeper::scribble);
            r.method<114>(u"look", &Keeper::look);
        });
    return registration.classGet();
}

const std::vector<SignatureSample>& signatureSamples() {
    static const std::vector<SignatureSample> samples =
        samplesOf(std::make_index_sequence<signatureCount>());
    return samples;
}

const SignatureSample& signatureSample(std::int32_t id) {
    for (const SignatureSample& sample : signatureSamples()) {
        if (sample.id == id) {
            return sample;
        }
    }
    throw std::out_of_range("no such signature");
}

OvString memberName(std::int32_t id) {
    const bool isClass = OvMethodSignature::isClassSignature(id);
    return OvString(isClass ? u"c" : u"m") + OvString::fromLong(id, 10, OvLocale::defaultGet());
}

OvVariant probeCall(std::int32_t id, const OvVariant& params) {
    static const OvBaseIntfPtr probe = ovCreate<OvBaseIntf, Probe>();
    const OvClassDescriptor& cls = Probe::classInfoGetStatic();
    const OvMethodKey key(static_cast<std::uint32_t>(signatureSample(id).args.size()),
                          memberName(id));
    if (OvMethodSignature::isClassSignature(id)) {
        return cls.classMethodDescriptorGet(key, false)->classCall(params);
    }
    return cls.methodDescriptorGet(key, false)->call(probe.get(), params);
}

OvVariant probeCallWith(std::int32_t id, std::size_t position, const OvVariant& value) {
    OvVariant::Collection args = signatureSample(id).args;
    args.at(position) = value;
    return probeCall(id, OvVariant(args));
}

bool sameValue(const OvVariant& a, const OvVariant& b) {
    return a.typeGet() == b.typeGet() && a == b;
}

} // namespace dispatchtest
