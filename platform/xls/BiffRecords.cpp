#include "platform/xls/BiffRecords.h"

#include "platform/xls/BiffText.h"
#include "platform/xls/CellFormats.h"

#include <bit>

namespace xls {

namespace {

void headerAppend(ByteBuffer& out, RecordType type, std::uint16_t size) {
    out.u16(static_cast<std::uint16_t>(type));
    out.u16(size);
}

constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kCodepageUtf16 = 1200;
constexpr std::uint16_t kColourAutomatic = 0x7FFF;
constexpr std::uint16_t kFontHeightTwips = 200; // 10 points
constexpr std::uint16_t kFontWeightNormal = 400;
constexpr int kFontCount = 4;
constexpr int kStyleXfCount = 15;

// Alignment byte: horizontal in bits 0-2, vertical in bits 4-6 (bottom).
constexpr std::uint8_t kAlignBottom = 0x20;
constexpr std::uint8_t kAlignCentre = 0x02;
// Type and protection: a style format, locked, parent field 0xFFF; or a cell format on style 0.
constexpr std::uint16_t kXfStyle = 0xFFF5;
constexpr std::uint16_t kXfCell = 0x0001;
// Which attribute groups a format sets itself: on a style format all but the number format are
// left to the cell; on the centred cell format the alignment is its own.
constexpr std::uint8_t kAttributesOfStyle = 0xF4;
constexpr std::uint8_t kAttributeNumberFormat = 0x04;
constexpr std::uint8_t kAttributeAlignment = 0x10;
// Pattern colours: foreground 64, background 65 (the system window colours).
constexpr std::uint16_t kPatternColours = 0x20C0;

void fontAppend(ByteBuffer& out) {
    constexpr std::u16string_view name = u"Arial";
    headerAppend(out, RecordType::Font, static_cast<std::uint16_t>(16 + name.size()));
    out.u16(kFontHeightTwips);
    out.u16(0); // not italic, not struck out
    out.u16(kColourAutomatic);
    out.u16(kFontWeightNormal);
    out.u16(0); // no super- or subscript
    out.u8(0);  // not underlined
    out.u8(0);  // family
    out.u8(0);  // character set
    out.u8(0);
    shortTextAppend(out, name);
}

void xfAppend(ByteBuffer& out, std::uint16_t font, std::uint16_t typeAndParent, std::uint8_t alignment,
              std::uint8_t attributes, std::uint16_t numberFormat = 0) {
    headerAppend(out, RecordType::Xf, 20);
    out.u16(font);
    out.u16(numberFormat); // 0: "General"
    out.u16(typeAndParent);
    out.u8(alignment);
    out.u8(0); // no rotation
    out.u8(0); // no indent, shrink or reading order
    out.u8(attributes);
    out.u32(0); // no borders
    out.u32(0); // no pattern
    out.u16(kPatternColours);
}

// Excel's 15 style formats: Normal on font 0, then its built-in styles on fonts 1, 1, 2, 2, 0, …
void styleXfsAppend(ByteBuffer& out) {
    constexpr std::uint16_t fonts[kStyleXfCount] = {0, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int index = 0; index < kStyleXfCount; ++index)
        xfAppend(out, fonts[index], kXfStyle, kAlignBottom, index == 0 ? 0 : kAttributesOfStyle);
}

void window1Append(ByteBuffer& out) {
    headerAppend(out, RecordType::Window1, 18);
    out.u16(0);      // left
    out.u16(0);      // top
    out.u16(0x3840); // width in twips
    out.u16(0x2328); // height in twips
    out.u16(0x0038); // scroll bars and sheet tabs shown
    out.u16(0);      // active sheet
    out.u16(0);      // first visible tab
    out.u16(1);      // selected sheets
    out.u16(0x0258); // tab bar share, in thousandths
}

void normalStyleAppend(ByteBuffer& out) {
    headerAppend(out, RecordType::Style, 4);
    out.u16(0x8000); // built-in style on format 0
    out.u8(0);       // "Normal"
    out.u8(0xFF);    // no outline level
}

} // namespace

std::size_t recordBegin(ByteBuffer& out, RecordType type) {
    const std::size_t start = out.size();
    headerAppend(out, type, 0);
    return start;
}

void recordEnd(ByteBuffer& out, std::size_t recordStart) {
    out.u16At(recordStart + 2, static_cast<std::uint16_t>(out.size() - recordStart - 4));
}

void bofAppend(ByteBuffer& out, Substream substream) {
    headerAppend(out, RecordType::Bof, 16);
    out.u16(kBiff8);
    out.u16(static_cast<std::uint16_t>(substream));
    out.u16(0x0DBB); // build
    out.u16(0x07CC); // year
    out.u32(0);      // history flags
    out.u32(0x0006); // lowest version that can read it: BIFF8
}

void eofAppend(ByteBuffer& out) {
    headerAppend(out, RecordType::Eof, 0);
}

void globalsHeaderAppend(ByteBuffer& out, const CellFormats& formats) {
    headerAppend(out, RecordType::Codepage, 2);
    out.u16(kCodepageUtf16);
    window1Append(out);
    for (int font = 0; font < kFontCount; ++font)
        fontAppend(out);
    formats.numberFormatsAppend(out);
    styleXfsAppend(out);
    xfAppend(out, 0, kXfCell, kAlignBottom, 0);
    xfAppend(out, 0, kXfCell, kAlignBottom | kAlignCentre, kAttributeAlignment);
    formats.numberXfsAppend(out);
    normalStyleAppend(out);
}

void formatAppend(ByteBuffer& out, std::uint16_t index, std::u16string_view code) {
    const std::size_t start = recordBegin(out, RecordType::Format);
    out.u16(index);
    out.u16(static_cast<std::uint16_t>(code.size()));
    const std::uint8_t option = textOption(code);
    out.u8(option);
    textUnitsAppend(out, code, option);
    recordEnd(out, start);
}

void cellXfAppend(ByteBuffer& out, std::uint16_t numberFormat, bool centred) {
    xfAppend(out, 0, kXfCell, centred ? kAlignBottom | kAlignCentre : kAlignBottom,
             centred ? kAttributeNumberFormat | kAttributeAlignment : kAttributeNumberFormat, numberFormat);
}

std::size_t boundSheetAppend(ByteBuffer& out, std::u16string_view name) {
    const std::size_t start = recordBegin(out, RecordType::BoundSheet);
    const std::size_t offsetPosition = out.size();
    out.u32(0);
    out.u8(0); // visible
    out.u8(0); // worksheet
    shortTextAppend(out, name);
    recordEnd(out, start);
    return offsetPosition;
}

void dimensionsAppend(ByteBuffer& out, std::uint32_t rows, std::uint16_t columns) {
    headerAppend(out, RecordType::Dimensions, 14);
    out.u32(0);
    out.u32(rows);
    out.u16(0);
    out.u16(columns);
    out.u16(0);
}

void colInfoAppend(ByteBuffer& out, std::uint16_t column, std::uint16_t width, std::uint16_t xf) {
    headerAppend(out, RecordType::ColInfo, 12);
    out.u16(column);
    out.u16(column);
    out.u16(width);
    out.u16(xf);
    out.u16(0); // shown
    out.u16(0);
}

void window2Append(ByteBuffer& out) {
    // Zeros, grid lines, row and column headings, outline symbols shown; default grid colour; the
    // sheet selected and active.
    constexpr std::uint16_t kFlags = 0x0002 | 0x0004 | 0x0010 | 0x0020 | 0x0080 | 0x0200 | 0x0400;
    headerAppend(out, RecordType::Window2, 18);
    out.u16(kFlags);
    out.u16(0);    // top row
    out.u16(0);    // left column
    out.u16(0x40); // grid colour
    out.u16(0);
    out.u16(0);    // page-break preview zoom: default
    out.u16(0);    // normal zoom: default
    out.u32(0);
}

void labelSstAppend(ByteBuffer& out, std::uint16_t row, std::uint16_t column, std::uint16_t xf,
                    std::uint32_t stringIndex) {
    headerAppend(out, RecordType::LabelSst, 10);
    out.u16(row);
    out.u16(column);
    out.u16(xf);
    out.u32(stringIndex);
}

void numberAppend(ByteBuffer& out, std::uint16_t row, std::uint16_t column, std::uint16_t xf, double value) {
    headerAppend(out, RecordType::Number, 14);
    out.u16(row);
    out.u16(column);
    out.u16(xf);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    out.u32(static_cast<std::uint32_t>(bits));
    out.u32(static_cast<std::uint32_t>(bits >> 32));
}

} // namespace xls
