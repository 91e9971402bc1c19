#include "platform/xls/BiffText.h"

#include <algorithm>

namespace xls {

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

void shortTextAppend(ByteBuffer& out, std::u16string_view text) {
    const std::uint8_t option = textOption(text);
    out.u8(static_cast<std::uint8_t>(text.size()));
    out.u8(option);
    textUnitsAppend(out, text, option);
}

} // namespace xls
