#include "framework/core/OvStringTokenizer.h"

#include "framework/core/OvIntfPtr.h"
#include "framework/reflection/OvClassRegistration.h"

OvStringTokenizer::OvStringTokenizer(const OvString& text, const OvString& separators)
    : text_(text), separators_(separators.empty() ? OvString(defaultSeparators) : separators) {
    reparse();
}

void OvStringTokenizer::rewind() {
    cursor_ = 0;
}

OvString OvStringTokenizer::tokenGetAt(std::uint32_t index) const {
    return index < tokens_.size() ? tokenText(tokens_[index]) : OvString();
}

bool OvStringTokenizer::moreTokens() const {
    return cursor_ < tokens_.size();
}

std::uint32_t OvStringTokenizer::tokensCount() const {
    return static_cast<std::uint32_t>(tokens_.size());
}

std::uint32_t OvStringTokenizer::remainingTokens() const {
    return tokensCount() - cursor_;
}

OvString OvStringTokenizer::nextToken() {
    if (!moreTokens()) {
        return OvString();
    }
    return tokenText(tokens_[cursor_++]);
}

// Every unit counts in the comparisons of the setters: a text may hold zero units.
void OvStringTokenizer::textSet(const OvString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    reparse();
}

void OvStringTokenizer::separatorsSet(const OvString& separators) {
    if (separators == separators_) {
        return;
    }
    separators_ = separators;
    reparse();
}

void OvStringTokenizer::skipMultipleSeparatorsSet(bool skip) {
    if (skip == skipMultipleSeparators_) {
        return;
    }
    skipMultipleSeparators_ = skip;
    reparse();
}

void OvStringTokenizer::tokensParse() {
    tokens_.clear();
    if (text_.empty()) {
        return;
    }
    const std::uint32_t end = text_.length();
    if (separators_.empty()) {
        tokens_.push_back({0, end});
        return;
    }
    std::uint32_t start = 0;
    for (;;) {
        const std::uint32_t separator = text_.findFirstOf(separators_, start);
        if (separator == ovNpos) {
            tokens_.push_back({start, end - start});
            return;
        }
        tokens_.push_back({start, separator - start});
        start = separator + 1;
        if (skipMultipleSeparators_) {
            while (start < end && separators_.find(text_[start]) != ovNpos) {
                ++start;
            }
        }
    }
}

void OvStringTokenizer::reparse() {
    tokensParse();
    rewind();
}

OvString OvStringTokenizer::tokenText(const Token& token) const {
    return OvString::fromUnits(text_.view().substr(token.start, token.length));
}

OvVariant OvStringTokenizer::create() {
    return create(OvString(), OvString());
}

OvVariant OvStringTokenizer::create(const OvString& text) {
    return create(text, OvString());
}

OvVariant OvStringTokenizer::create(const OvString& text, const OvString& separators) {
    return OvVariant(ovCreate<OvBaseIntf, OvStringTokenizer>(text, separators));
}

const OvClassDescriptor& OvStringTokenizer::classInfoGetStatic() {
    using T = OvStringTokenizer;
    using Accessor = OvPropertyAccessor;
    static const OvClassRegistration registration(
        u"OvStringTokenizer", OvString(), nullptr, OvClassRegistration::Members::standard,
        [](OvClassRegistration& r) {
            r.classMethod<32003>(u"new", static_cast<OvVariant (*)()>(&T::create));
            r.classMethod<32076>(u"new", static_cast<OvVariant (*)(const OvString&)>(&T::create));
            r.classMethod<32050>(
                u"new", static_cast<OvVariant (*)(const OvString&, const OvString&)>(&T::create));
            r.method<0>(u"rewind", &T::rewind);
            r.method<32>(u"tokenGetAt", &T::tokenGetAt);

            const auto property = [&r](const char16_t* name, const OvVariant& defaultValue,
                                       Accessor reader, Accessor writer) {
                r.property(name, OvString(), OvString(), defaultValue, std::move(reader),
                           std::move(writer), OvVariant(), false);
            };
            property(u"moreTokens", OvVariant(), Accessor::reader<2>(&T::moreTokens),
                     Accessor::none());
            property(u"tokensCount", OvVariant(), Accessor::reader<31>(&T::tokensCount),
                     Accessor::none());
            property(u"remainingTokens", OvVariant(), Accessor::reader<31>(&T::remainingTokens),
                     Accessor::none());
            // Reading it hands the token out, so the getter is not const.
            property(u"nextToken", OvVariant(), Accessor::reader<5>(+[](const T& self) {
                         return const_cast<T&>(self).nextToken();
                     }),
                     Accessor::none());
            property(u"text", OvVariant(), Accessor::reader<5>(&T::textGet),
                     Accessor::writer<6>(&T::textSet));
            property(u"separators", OvVariant(defaultSeparators),
                     Accessor::reader<5>(&T::separatorsGet),
                     Accessor::writer<6>(&T::separatorsSet));
            property(u"skipMultipleSeparators", OvVariant(true),
                     Accessor::reader<2>(&T::skipMultipleSeparatorsGet),
                     Accessor::writer<8>(
                         +[](T& self, const bool& skip) { self.skipMultipleSeparatorsSet(skip); }));
        });
    return registration.classGet();
}
