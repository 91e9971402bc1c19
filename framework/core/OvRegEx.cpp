#include "framework/core/OvRegEx.h"

#include "framework/core/OvNumericCheck.h"
#include "framework/core/OvRegExEccImpl.h"
#include "framework/core/OvRegExMatchFlag.h"
#include "framework/core/OvRegExReplaceFlag.h"
#include "framework/reflection/OvClassRegistration.h"

using OvReflection::OvRegExMatchFlag;
using OvReflection::OvRegExReplaceFlag;

OvRegEx::OvRegEx()
    : impl_(std::make_unique<OvEccRegExImpl>()), matchFlags_(OvRegExMatchFlag::DEFAULT),
      replaceFlags_(OvRegExReplaceFlag::DEFAULT) {}

OvRegEx::OvRegEx(const OvString& pattern, std::uint32_t compileFlags) : OvRegEx() {
    compile(pattern, compileFlags);
}

OvRegEx::~OvRegEx() = default;

bool OvRegEx::compile(const OvString& pattern, std::uint32_t flags) {
    // Every unit counts: a pattern may hold zero units.
    if (ok_ && pattern == pattern_ && flags == compileFlags_) {
        return true;
    }
    pattern_ = pattern;
    compileFlags_ = flags;
    // Cleared first, so that a rejected pattern never reads as compiled and the same pair
    // is tried again rather than answered from the cache.
    ok_ = false;
    ok_ = impl_->compile(pattern_, compileFlags_);
    return ok_;
}

void OvRegEx::patternSet(const OvString& pattern) {
    compile(pattern, compileFlags_);
}

void OvRegEx::compileFlagsSet(std::uint32_t flags) {
    compile(pattern_, flags);
}

void OvRegEx::textSet(const OvString& text) {
    text_ = text;
    offset_ = 0;
    impl_->matchForget();
}

void OvRegEx::offsetSet(std::uint32_t offset) {
    OvNumericCheck::checkRangeUInteger(0, text_.length(), offset, u"Text offset");
    offset_ = offset;
    impl_->matchForget();
}

std::uint32_t OvRegEx::matchCountGet() const {
    return impl_->matchCountGet();
}

bool OvRegEx::matchesGet() {
    compile(pattern_, compileFlags_);
    return impl_->match(text_, offset_, matchFlags_);
}

bool OvRegEx::engineRangeGet(std::uint32_t& start, std::uint32_t& length,
                             std::uint32_t index) const {
    if (!ok_ || text_.empty()) {
        return false;
    }
    return impl_->matchRangeGet(start, length, index);
}

bool OvRegEx::matchRangeGet(std::uint32_t& start, std::uint32_t& length,
                            std::uint32_t index) const {
    if (!engineRangeGet(start, length, index)) {
        return false;
    }
    start += offset_;
    return true;
}

OvVariant OvRegEx::matchRangeGet(std::uint32_t index) const {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    if (!matchRangeGet(start, length, index)) {
        return OvVariant();
    }
    OvVariant range(OvVariant::VAR_VARIANT_COLLECTION);
    range.itemAdd(OvVariant(start));
    range.itemAdd(OvVariant(start + length));
    return range;
}

OvString OvRegEx::matchGet(std::uint32_t index) const {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    if (!matchRangeGet(start, length, index)) {
        return OvString();
    }
    return text_.substr(start, length);
}

OvString OvRegEx::replace(const OvString& format) {
    compile(pattern_, compileFlags_);
    return impl_->replace(text_, offset_, format, replaceFlags_);
}

OvString OvRegEx::replace(const OvString& format, std::uint32_t flags) {
    replaceFlags_ = flags;
    return replace(format);
}

OvVariant OvRegEx::create() {
    return OvVariant(ovCreate<OvBaseIntf, OvRegEx>());
}

OvVariant OvRegEx::create(const OvString& pattern, std::uint32_t compileFlags) {
    // A rejected pattern leaves the constructor, which frees the half-made object.
    return OvVariant(ovCreate<OvBaseIntf, OvRegEx>(pattern, compileFlags));
}

const OvClassDescriptor& OvRegEx::classInfoGetStatic() {
    using R = OvRegEx;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvRegEx", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32003>(u"new", static_cast<OvVariant (*)()>(&R::create));
            r.classMethod<32057>(
                u"new", static_cast<OvVariant (*)(const OvString&, std::uint32_t)>(&R::create));
            r.method<156>(u"compile", &R::compile);
            r.method<157>(u"matchRangeGet",
                          static_cast<OvVariant (R::*)(std::uint32_t) const>(&R::matchRangeGet));
            r.method<32>(u"matchGet", &R::matchGet);
            r.method<165>(u"replace", static_cast<OvString (R::*)(const OvString&)>(&R::replace));
            r.method<166>(u"replace", static_cast<OvString (R::*)(const OvString&, std::uint32_t)>(
                                          &R::replace));

            const auto property = [&r](const char16_t* name, const OvVariant& defaultValue,
                                       Accessor reader, Accessor writer, bool persistent) {
                r.property(name, OvString(), OvString(), defaultValue, std::move(reader),
                           std::move(writer), OvVariant(), persistent);
            };
            // The setters take the number by copy; the class registers them as cr_ulong.
            using Unsigned = const std::uint32_t&;
            property(u"ok", OvVariant(), Accessor::reader<2>(&R::okGet), Accessor::none(), false);
            property(u"matchCount", OvVariant(), Accessor::reader<31>(&R::matchCountGet),
                     Accessor::none(), false);
            // The reading searches, so the getter is not const.
            property(u"matches", OvVariant(), Accessor::reader<2>(+[](const R& self) {
                         return const_cast<R&>(self).matchesGet();
                     }),
                     Accessor::none(), false);
            property(u"text", OvVariant(), Accessor::reader<5>(&R::textGet),
                     Accessor::writer<6>(&R::textSet), false);
            property(u"offset", OvVariant(0u), Accessor::reader<31>(&R::offsetGet),
                     Accessor::writer<33>(+[](R& self, Unsigned value) { self.offsetSet(value); }),
                     false);
            property(u"pattern", OvVariant(), Accessor::reader<5>(&R::patternGet),
                     Accessor::writer<6>(&R::patternSet), true);
            property(
                u"compileFlags", OvVariant(0u), Accessor::reader<31>(&R::compileFlagsGet),
                Accessor::writer<33>(+[](R& self, Unsigned value) { self.compileFlagsSet(value); }),
                true);
            property(
                u"matchFlags", OvVariant(OvRegExMatchFlag::DEFAULT),
                Accessor::reader<31>(&R::matchFlagsGet),
                Accessor::writer<33>(+[](R& self, Unsigned value) { self.matchFlagsSet(value); }),
                true);
            property(
                u"replaceFlags", OvVariant(OvRegExReplaceFlag::DEFAULT),
                Accessor::reader<31>(&R::replaceFlagsGet),
                Accessor::writer<33>(+[](R& self, Unsigned value) { self.replaceFlagsSet(value); }),
                true);
        });
    return registration.classGet();
}
