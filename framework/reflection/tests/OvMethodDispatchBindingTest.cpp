// Registrations are checked when they compile: a member binds to a signature id only when
// its type is the signature's shape, and an accessor only under an accessor's signature.

#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvPropertyAccessor.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <gtest/gtest.h>

namespace {

struct Host {
    OvString nameGet() const;
    OvString nameTake();
    const OvString& nameRef() const;
    void nameSet(const OvString&);
    void nameCopySet(OvString);
    std::uint32_t put(const OvBinBuffer&, std::uint32_t);
    std::uint32_t putCopy(OvBinBuffer, std::uint32_t);
    std::uint32_t putShort(const OvBinBuffer&);
    bool flagGet() const noexcept;
    void numberSet(std::int32_t);
    void wideSet(std::int64_t);
    void viewPut(ovU16, ovBA);
    void viewBufferPut(ovU16, const OvBinBuffer&);
};

using CountOf = std::int32_t (*)(const Host&);
using CountOfMutable = std::int32_t (*)(Host&);
using MaxByteTimeout = std::uint32_t (*)(std::uint32_t, std::uint32_t, bool, std::uint32_t);
using Created = OvVariant (*)();

using OvBinding::ClassBindable;
using OvBinding::InstanceBindable;
using OvBinding::ReaderBindable;
using OvBinding::WriterBindable;

// 5 "OvString Object.Method() const": the result, the constness and the count must fit.
static_assert(InstanceBindable<5, decltype(&Host::nameGet)>);
static_assert(!InstanceBindable<5, decltype(&Host::nameTake)>);
static_assert(!InstanceBindable<5, decltype(&Host::nameRef)>);
static_assert(InstanceBindable<127, decltype(&Host::nameRef)>);
static_assert(!InstanceBindable<2, decltype(&Host::nameGet)>);
// 6 "void Object.Method(cr_OvString)": a cr_ word is a const reference.
static_assert(InstanceBindable<6, decltype(&Host::nameSet)>);
static_assert(!InstanceBindable<6, decltype(&Host::nameCopySet)>);
// 22 "ulong Object.Method(cr_OvBinBuffer, ulong)"
static_assert(InstanceBindable<22, decltype(&Host::put)>);
static_assert(!InstanceBindable<22, decltype(&Host::putCopy)>);
static_assert(!InstanceBindable<22, decltype(&Host::putShort)>);
// noexcept members and plain functions taking the object first.
static_assert(InstanceBindable<2, decltype(&Host::flagGet)>);
static_assert(InstanceBindable<3, CountOf>);
static_assert(!InstanceBindable<3, CountOfMutable>);
static_assert(InstanceBindable<185, CountOfMutable>);
// 26 "void Object.Method(long)" is 32-bit; 131 takes llong.
static_assert(InstanceBindable<26, decltype(&Host::numberSet)>);
static_assert(!InstanceBindable<26, decltype(&Host::wideSet)>);
// 50 "void Object.Method(ovU16, ovBA)": the byte view, not a buffer.
static_assert(InstanceBindable<50, decltype(&Host::viewPut)>);
static_assert(!InstanceBindable<50, decltype(&Host::viewBufferPut)>);
// Ids outside the catalogue, and ids of the other kind, bind nothing.
static_assert(!InstanceBindable<239, decltype(&Host::nameGet)>);
static_assert(!InstanceBindable<-1, decltype(&Host::nameGet)>);
static_assert(!InstanceBindable<32003, Created>);
static_assert(ClassBindable<32003, Created>);
static_assert(ClassBindable<32005, MaxByteTimeout>);
static_assert(!ClassBindable<32004, MaxByteTimeout>);
static_assert(!ClassBindable<32142, Created>);
static_assert(!ClassBindable<17, Created>);
// Readers: a const shape without arguments among the readers'; writers: void of one.
static_assert(ReaderBindable<5, decltype(&Host::nameGet)>);
static_assert(ReaderBindable<127, decltype(&Host::nameRef)>);
static_assert(!ReaderBindable<185, CountOfMutable>);
static_assert(WriterBindable<6, decltype(&Host::nameSet)>);
static_assert(WriterBindable<26, decltype(&Host::numberSet)>);
static_assert(!WriterBindable<50, decltype(&Host::viewPut)>);

// The registration helpers carry the same checks.
template <std::int32_t Id, class F>
concept Registrable = requires(OvClassRegistration& r, F f) {
    r.method<Id>(u"m", f);
};
template <std::int32_t Id, class F>
concept ClassRegistrable = requires(OvClassRegistration& r, F f) {
    r.classMethod<Id>(u"m", f);
};
template <std::int32_t Id, class F>
concept Readable = requires(F f) {
    OvPropertyAccessor::reader<Id>(f);
};
template <std::int32_t Id, class F>
concept Writable = requires(F f) {
    OvPropertyAccessor::writer<Id>(f);
};

static_assert(Registrable<5, decltype(&Host::nameGet)>);
static_assert(!Registrable<239, decltype(&Host::nameGet)>);
static_assert(ClassRegistrable<32003, Created>);
static_assert(!ClassRegistrable<5, decltype(&Host::nameGet)>);
static_assert(Readable<5, decltype(&Host::nameGet)>);
static_assert(!Readable<239, decltype(&Host::nameGet)>);
static_assert(!Readable<6, decltype(&Host::nameSet)>);
static_assert(Writable<6, decltype(&Host::nameSet)>);
static_assert(!Writable<5, decltype(&Host::nameGet)>);

} // namespace

TEST(OvMethodDispatchBinding, AccessorsKnowTheirSignatures) {
    const OvPropertyAccessor reader = OvPropertyAccessor::reader<5>(
        +[](const OvReflectedClassIntf& self) { return self.classNameGet(); });
    EXPECT_EQ(reader.signature, 5);
    EXPECT_EQ(reader.function.arityGet(), 0u);
    EXPECT_TRUE(reader.isPresent());
    const OvPropertyAccessor none = OvPropertyAccessor::none();
    EXPECT_EQ(none.signature, -1);
    EXPECT_FALSE(none.isPresent());
}
