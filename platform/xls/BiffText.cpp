#include "platform/xls/BiffText.h"

#include <algorithm>

namespace xls {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The position of the first unit that is half a pair without its other half, or npos.
std::size_t loneSurrogateFind(std::u16string_view text, std::size_t from) {
    for (std::size_t index = from; index < text.size(); ++index) {
        if (highSurrogate(text[index]) && index + 1 < text.size() && lowSurrogate(text[index + 1]))
            ++index;
        else if (highSurrogate(text[index]) || lowSurrogate(text[index]))
            return index;
    }
    return std::u16string_view::npos;
}

} // namespace

std::u16string_view wellFormedText(std::u16string_view text, std::u16string& storage) {
    std::size_t lone = loneSurrogateFind(text, 0);
    if (lone == std::u16string_view::npos)
        return text;
    storage.assign(text);
    for (; lone != std::u16string_view::npos; lone = loneSurrogateFind(storage, lone + 1))
        storage[lone] = kReplacement;
    return storage;
}

bool textCompressible(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit <= 0xFF; });
}

std::uint8_t textOption(std::u16string_view text) {
    return textCompressible(text) ? kOptionCompressed : kOptionUtf16;
}

void textUnitsAppend(ByteBuffer& out, std::u16string_view text, std::uint8_t option) {
    auto& bytes = out.bytes();
    const std::size_t start = bytes.size();
    if (option == kOptionCompressed) {
        bytes.resize(start + text.size());
        std::transform(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start),
                       [](char16_t unit) { return static_cast<std::uint8_t>(unit); });
        return;
    }
    bytes.resize(start + 2 * text.size());
    std::size_t position = start;
    for (char16_t unit : text) {
        bytes[position++] = static_cast<std::uint8_t>(unit);
        bytes[position++] = static_cast<std::uint8_t>(unit >> 8);
    }
}

void shortTextAppend(ByteBuffer& out, std::u16string_view given) {
    std::u16string storage;
    const std::u16string_view text = wellFormedText(given, storage);
    const std::uint8_t option = textOption(text);
    out.u8(static_cast<std::uint8_t>(text.size()));
    out.u8(option);
    textUnitsAppend(out, text, option);
}

} // namespace xls
