#pragma once
// Decodes the image of one compiled gettext catalogue (.mo), little- or big-endian, and hands
// each of its messages to a catalogue set under one domain. A message's key is its whole source
// text: for a plural message the singular, a zero unit and the plural; with a context the
// context, a 0x04 unit and the text. Keys are widened byte by byte; translations are decoded
// from the charset that the catalogue's header names.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"

#include <cstdint>
#include <string>
#include <string_view>

class OvStringConverter;
class OvStringI18n;

class OvMoReader {
public:
    // Neither the set nor the image is copied: both must outlive the reader.
    OvMoReader(OvStringI18n& set, const OvBinBuffer& data, const OvString& domain);
    OvMoReader(const OvMoReader&) = delete;
    OvMoReader& operator=(const OvMoReader&) = delete;

    // Stores every message of the image; true after a complete parse, also on a second call.
    // False when the image is not a catalogue. Raises OvException for a catalogue whose tables
    // or texts lie outside the image or whose messages expand far beyond its size (nothing is
    // stored then), for a charset that the converter
    // does not know (nothing is stored), and for a translation invalid in its charset or a
    // plural-forms mismatch (the messages before it stay stored).
    bool parse();

    // Splits a translation into its first form and the further ones; a run that ends with a
    // zero byte has one more, empty, form.
    static void translationSplit(std::string_view bytes, const OvStringConverter& converter,
                                 OvString& translation, OvStringArray& pluralForms);

private:
    struct Descriptor {
        std::uint32_t length;
        std::uint32_t offset;
    };

    std::uint32_t wordRead(std::uint32_t offset) const;
    Descriptor descriptorRead(std::uint32_t tableOffset, std::uint32_t index) const;
    std::string_view bytesGet(const Descriptor& descriptor) const;
    // Raises unless both tables and every text they describe lie inside the image.
    void layoutCheck() const;
    // Raises when the messages would take more memory than a small multiple of the image.
    void expansionCheck() const;
    // The header message's text up to its terminating zero, or empty without one.
    std::string_view headerGet() const;
    void charsetRead(std::string_view header);
    void pluralFormsCountRead(std::string_view header);
    void entriesRead();

    OvStringI18n& set_;
    const OvBinBuffer& data_;
    // Every word of the image is byte-swapped when set.
    bool swapped_ = false;
    // The header words that the reader uses; revision and hash table are ignored.
    std::uint32_t count_ = 0;
    std::uint32_t sourceTableOffset_ = 0;
    std::uint32_t translationTableOffset_ = 0;
    std::string charset_;
    // From the header's "Plural-Forms" line; 0 when it gives none.
    std::int32_t pluralFormsCount_ = 0;
    OvString domain_;
    bool parsed_ = false;
};
