#pragma once
// Splits a text into tokens at every unit of a separator set and hands them out one after the
// other or by index. Every separator ends the token before it, so a separator at either end
// gives an empty token there; with skipMultipleSeparators (the default) a run of adjacent
// separators counts as one. An empty text has no tokens. Reflected as "OvStringTokenizer".
// No lock: one thread at a time, reads included, since nextToken moves the cursor.
//
//   OvStringTokenizer names(text, u",");
//   while (names.moreTokens()) {
//       const OvString name = names.nextToken();
//       ...
//   }

#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/reflection/OvVariant.h"

#include <cstdint>
#include <vector>

class OvStringTokenizer : public OvReflectedRc<OvStringTokenizer> {
public:
    static constexpr const char16_t* ovTypeName = u"OvStringTokenizer";
    // Space, line feed, carriage return, tab: what an empty set given to the constructor means.
    static constexpr const char16_t* defaultSeparators = u" \n\r\t";

    OvStringTokenizer(const OvString& text, const OvString& separators);

    static const OvClassDescriptor& classInfoGetStatic();

    // Back to the first token.
    void rewind();
    // The token at index, or an empty text past the last one; the cursor stays.
    OvString tokenGetAt(std::uint32_t index) const;

    bool moreTokens() const;
    std::uint32_t tokensCount() const;
    // Tokens not yet handed out by nextToken since the last rewind.
    std::uint32_t remainingTokens() const;
    // The token at the cursor, which moves on; an empty text, and no move, past the last one.
    OvString nextToken();

    // Each setter re-splits and rewinds, unless the value equals the current one.
    OvString textGet() const { return text_; }
    void textSet(const OvString& text);
    OvString separatorsGet() const { return separators_; }
    // An empty set is kept as it is: the whole text is then one token.
    void separatorsSet(const OvString& separators);
    bool skipMultipleSeparatorsGet() const { return skipMultipleSeparators_; }
    void skipMultipleSeparatorsSet(bool skip);

private:
    struct Token {
        std::uint32_t start;
        std::uint32_t length;
    };

    // The reflected class methods "new"; empty separators select the default set.
    static OvVariant create();
    static OvVariant create(const OvString& text);
    static OvVariant create(const OvString& text, const OvString& separators);

    void tokensParse();
    void reparse();
    OvString tokenText(const Token& token) const;

    OvString text_;
    OvString separators_;
    bool skipMultipleSeparators_ = true;
    // Ascending by start; only positions into text_, characters are copied when handed out.
    std::vector<Token> tokens_;
    // The next token for nextToken, which is also the count handed out since the last rewind.
    std::uint32_t cursor_ = 0;
};
