#include "framework/gui/OvMoReader.h"

#include "framework/core/OvException.h"
#include "framework/core/OvStringConverter.h"
#include "framework/gui/OvStringI18n.h"

#include <algorithm>

namespace {

constexpr std::uint32_t magicLittle = 0x950412de;
constexpr std::uint32_t magicBig = 0xde120495;
constexpr std::uint32_t headerSize = 28;
constexpr std::uint32_t descriptorSize = 8;
constexpr std::string_view charsetPrefix = "Content-Type: text/plain; charset=";
constexpr std::string_view pluralFormsLine = "Plural-Forms:";
constexpr std::string_view pluralCountPrefix = "nplurals=";
// A gettext template's header names no charset, only this placeholder.
constexpr std::string_view charsetPlaceholder = "CHARSET";
// No language comes near a count of this many digits; a longer run is damage.
constexpr std::size_t pluralCountDigitsMax = 4;
// A catalogue written by a compiler expands to a few times its size at most (an Arabic one of
// tiny plural messages to about ten); only texts shared by many messages or runs of empty
// plural forms go beyond.
constexpr std::int32_t expansionFactorMax = 16;

[[noreturn]] void expansionRefuse() {
    OvException::Throw(u"Catalogue is damaged: its messages expand to more than %d times its size",
                       expansionFactorMax);
}

// The line of the text that starts with the prefix, without the prefix and its newline.
std::string_view headerLineGet(std::string_view header, std::string_view prefix) {
    for (std::size_t start = 0; start < header.size();) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        const std::string_view line = header.substr(start, end - start);
        if (line.starts_with(prefix)) {
            return line.substr(prefix.size());
        }
        start = end + 1;
    }
    return {};
}

} // namespace

OvMoReader::OvMoReader(OvStringI18n& set, const OvBinBuffer& data, const OvString& domain)
    : set_(set), data_(data), domain_(domain) {}

bool OvMoReader::parse() {
    if (parsed_) {
        return true;
    }
    if (data_.length() < headerSize) {
        return false;
    }
    const std::uint32_t magic = wordRead(0);
    if (magic != magicLittle && magic != magicBig) {
        return false;
    }
    swapped_ = magic == magicBig;
    count_ = wordRead(8);
    sourceTableOffset_ = wordRead(12);
    translationTableOffset_ = wordRead(16);
    layoutCheck();
    expansionCheck();
    const std::string_view header = headerGet();
    charsetRead(header);
    pluralFormsCountRead(header);
    entriesRead();
    parsed_ = true;
    return true;
}

std::uint32_t OvMoReader::wordRead(std::uint32_t offset) const {
    const ovU8* bytes = data_.data() + offset;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        const int shift = swapped_ ? 24 - 8 * i : 8 * i;
        word |= std::uint32_t{bytes[i]} << shift;
    }
    return word;
}

OvMoReader::Descriptor OvMoReader::descriptorRead(std::uint32_t tableOffset,
                                                  std::uint32_t index) const {
    const std::uint32_t at = tableOffset + index * descriptorSize;
    return {wordRead(at), wordRead(at + 4)};
}

std::string_view OvMoReader::bytesGet(const Descriptor& descriptor) const {
    return {reinterpret_cast<const char*>(data_.data()) + descriptor.offset, descriptor.length};
}

void OvMoReader::layoutCheck() const {
    const std::uint64_t size = data_.length();
    const std::uint64_t tableSize = std::uint64_t{count_} * descriptorSize;
    if (sourceTableOffset_ + tableSize > size || translationTableOffset_ + tableSize > size) {
        OvException::Throw(u"Catalogue is damaged: its message tables lie outside the file");
    }
    for (std::uint32_t i = 0; i < count_; ++i) {
        for (const std::uint32_t table : {sourceTableOffset_, translationTableOffset_}) {
            const Descriptor text = descriptorRead(table, i);
            if (std::uint64_t{text.offset} + text.length > size) {
                OvException::Throw(u"Catalogue is damaged: message %d lies outside the file", i);
            }
        }
    }
}

// Every text byte becomes a UTF-16 unit and every further plural form a string of its own.
// The text lengths are summed first, so the scan for forms stays within the limit too.
void OvMoReader::expansionCheck() const {
    const std::uint64_t limit = std::uint64_t{data_.length()} * expansionFactorMax;
    std::uint64_t expanded = 0;
    for (std::uint32_t i = 0; i < count_; ++i) {
        expanded += (std::uint64_t{descriptorRead(sourceTableOffset_, i).length} +
                     descriptorRead(translationTableOffset_, i).length) *
                    sizeof(char16_t);
    }
    if (expanded > limit) {
        expansionRefuse();
    }
    for (std::uint32_t i = 0; i < count_; ++i) {
        const std::string_view translation = bytesGet(descriptorRead(translationTableOffset_, i));
        expanded +=
            static_cast<std::uint64_t>(std::ranges::count(translation, '\0')) * sizeof(OvString);
        if (expanded > limit) {
            expansionRefuse();
        }
    }
}

std::string_view OvMoReader::headerGet() const {
    if (count_ == 0) {
        return {};
    }
    const Descriptor header = descriptorRead(translationTableOffset_, 0);
    if (header.length == 0) {
        return {};
    }
    // Up to its terminating zero, as the descriptor's length may stop short of it.
    const std::string_view rest(reinterpret_cast<const char*>(data_.data()) + header.offset,
                                data_.length() - header.offset);
    return rest.substr(0, rest.find('\0'));
}

void OvMoReader::charsetRead(std::string_view header) {
    const std::size_t prefix = header.find(charsetPrefix);
    if (prefix == std::string_view::npos) {
        return;
    }
    const std::size_t start = prefix + charsetPrefix.size();
    const std::size_t end = header.find('\n', start);
    if (end == std::string_view::npos) {
        return;
    }
    std::string_view value = header.substr(start, end - start);
    // Catalogues written on Windows end their lines with CR LF.
    if (value.ends_with('\r')) {
        value.remove_suffix(1);
    }
    if (!value.empty() && value != charsetPlaceholder) {
        charset_ = value;
    }
}

void OvMoReader::pluralFormsCountRead(std::string_view header) {
    const std::string_view line = headerLineGet(header, pluralFormsLine);
    const std::size_t prefix = line.find(pluralCountPrefix);
    if (prefix == std::string_view::npos) {
        return;
    }
    const std::string_view digits = line.substr(prefix + pluralCountPrefix.size());
    std::int32_t count = 0;
    for (std::size_t i = 0; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
        if (i == pluralCountDigitsMax) {
            return;
        }
        count = count * 10 + (digits[i] - '0');
    }
    pluralFormsCount_ = count;
}

void OvMoReader::entriesRead() {
    const OvSharedPtr<OvStringConverter> converter =
        OvStringConverter::converterGet(OvString::internalEncodingName(), charset_);
    for (std::uint32_t i = 0; i < count_; ++i) {
        const Descriptor source = descriptorRead(sourceTableOffset_, i);
        if (source.length == 0) {
            continue;
        }
        const Descriptor translated = descriptorRead(translationTableOffset_, i);
        OvString translation;
        OvStringArray pluralForms;
        if (translated.length != 0) {
            translationSplit(bytesGet(translated), *converter, translation, pluralForms);
        }
        set_.entryAdd(OvString::fromNarrow(bytesGet(source)), translation, pluralForms, domain_,
                      pluralFormsCount_);
    }
}

void OvMoReader::translationSplit(std::string_view bytes, const OvStringConverter& converter,
                                  OvString& translation, OvStringArray& pluralForms) {
    std::size_t end = bytes.find('\0');
    translation = converter.stringFromBytes(bytes.substr(0, end));
    while (end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = bytes.find('\0', start);
        const std::size_t formEnd = end == std::string_view::npos ? bytes.size() : end;
        pluralForms.push_back(converter.stringFromBytes(bytes.substr(start, formEnd - start)));
    }
}
