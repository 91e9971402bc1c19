#include "app/data/files/dataFile.h"

#include "app/data/files/dataFileKeys.h"
#include "app/data/files/fileBytesSave.h"
#include "app/data/files/stringCipher.h"
#include "app/data/files/tableText.h"
#include "framework/core/Exception.h"
#include "framework/core/OvLocale.h"
#include "framework/datetime/OvLocalTime.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

constexpr const char16_t* versionText = u"1.0";
// The longest Length read: ten digits reach past any file that fits in memory.
constexpr std::uint32_t lengthDigitsMax = 10;
// The largest data file read: a full instrument store (16-bit record count) with its texts
// takes a small part of this; anything larger is no data file and is not read at all.
constexpr std::uint64_t fileBytesMax = 128u << 20;

struct headerValues {
    OvString version;
    OvString device;
    OvString serial;
    OvString timeStamp;
    OvString length;
};

OvString headerTextBuild(const headerValues& values) {
    return OvString(u"Version=") + values.version + u"\nDevice=" + values.device + u"\nSN=" +
           values.serial + u"\nTimeStamp=" + values.timeStamp + u"\nLength=" + values.length +
           u"\n";
}

// Each name once, each line "name=value" ended by a line feed, nothing else.
std::optional<headerValues> headerTextParse(const OvString& text) {
    headerValues values;
    const std::array<std::pair<const char16_t*, OvString*>, 5> fields = {{
        {u"Version", &values.version},
        {u"Device", &values.device},
        {u"SN", &values.serial},
        {u"TimeStamp", &values.timeStamp},
        {u"Length", &values.length},
    }};
    std::array<bool, 5> seen{};
    std::uint32_t start = 0;
    while (start < text.length()) {
        const std::uint32_t end = text.find(u'\n', start);
        const std::uint32_t equals = text.find(u'=', start);
        if (end == ovNpos || equals == ovNpos || equals > end) {
            return std::nullopt;
        }
        const OvString name = text.substr(start, equals - start);
        std::size_t i = 0;
        while (i < fields.size() && name != fields[i].first) {
            ++i;
        }
        if (i == fields.size() || seen[i]) {
            return std::nullopt;
        }
        seen[i] = true;
        *fields[i].second = text.substr(equals + 1, end - equals - 1);
        start = end + 1;
    }
    for (const bool found : seen) {
        if (!found) {
            return std::nullopt;
        }
    }
    return values;
}

bool isDecimal(const OvString& text) {
    if (text.empty() || text.length() > lengthDigitsMax) {
        return false;
    }
    for (const char16_t unit : text.view()) {
        if (unit < u'0' || unit > u'9') {
            return false;
        }
    }
    return true;
}

// Where a body's units go as they are deciphered; finish tells whether they made a body it
// takes.
class bodySink {
public:
    virtual void feed(std::u16string_view units) = 0;
    virtual bool finish() = 0;

protected:
    ~bodySink() = default;
};

class bodyTextSink final : public bodySink {
public:
    void feed(std::u16string_view units) override { text.append(units); }
    bool finish() override { return true; }

    OvString text;
};

// The body read straight into a table: a long body never stands whole as a text.
class bodyTableSink final : public bodySink {
public:
    void feed(std::u16string_view units) override { reader_.feed(units); }
    bool finish() override { return reader_.finish(table); }

    textTable table;

private:
    tableRowsReader reader_;
};

// The bytes of a regular file of a data file's size; nothing for anything else, which is
// refused before it is read (a FIFO opens without waiting for a writer).
std::optional<OvBinBuffer> fileBytesRead(OvFile& file) {
    if (!file.open()) {
        return std::nullopt;
    }
    std::optional<OvBinBuffer> bytes;
    if (file.regularGet() && file.lengthGet() <= fileBytesMax) {
        bytes = file.readAllAsBinBuffer();
    }
    file.close();
    return bytes;
}

// Writes the bytes that a line of hexadecimal digits of either case spells, read straight
// from the line (bytes or code units), to out: a body line is long. False for anything but
// whole pairs of digits. Out may be where the line itself stands, at or before its start.
template <class View> bool hexLineDecode(View digits, ovU8* out) {
    using Unit = std::make_unsigned_t<typename View::value_type>;
    if (digits.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::int32_t high = ovHexDigitValue(static_cast<Unit>(digits[i]));
        const std::int32_t low = ovHexDigitValue(static_cast<Unit>(digits[i + 1]));
        if (high < 0 || low < 0) {
            return false;
        }
        *out++ = static_cast<ovU8>(high << 4 | low);
    }
    return true;
}

OvString bodyKeyOf(const headerValues& values) {
    return dataFileKeys::bodyKeyGet(values.timeStamp, values.serial, values.device);
}

} // namespace

OvString dataFileTextBuild(dataFileHeader& header, const OvString& body) {
    header.TimeStamp = OvString::fromInt64(OvLocalTime::nowGet(), 10, OvLocale::defaultGet());
    headerValues values{versionText, dataFileIdGet(header.Device), header.SN, header.TimeStamp,
                        OvString()};
    const OvString bodyCipher = stringCipher(bodyKeyOf(values)).encrypt(body, false);
    values.length = OvString::fromULong(bodyCipher.length(), 10, OvLocale::defaultGet());
    const OvString headerCipher =
        stringCipher(dataFileKeys::get().header).encrypt(headerTextBuild(values), false);
    return headerCipher + u"\n" + bodyCipher + u"\n";
}

namespace {

// Where the header line ends, when the text is two lines each ended by a line feed: the
// header's cipher, then the body's of at least one unit.
template <class View> std::optional<std::size_t> headerEndGet(View text) {
    const std::size_t headerEnd = text.find(typename View::value_type(u'\n'));
    if (headerEnd == View::npos || headerEnd + 2 > text.size() || text.back() != u'\n') {
        return std::nullopt;
    }
    return headerEnd;
}

// The body line comes as its digits' count and the bytes they spell.
bool linesRead(const OvString& headerCipher, std::size_t bodyDigits, OvBinBuffer bodyCipher,
               dataFileHeader& header, bodySink& body) {
    try {
        const std::optional<headerValues> values =
            headerTextParse(stringCipher(dataFileKeys::get().header).decrypt(headerCipher, false));
        if (!values || values->version != versionText || !isDecimal(values->length) ||
            OvString::toUInt64(values->length, 10, OvLocale::defaultGet()) != bodyDigits) {
            return false;
        }
        const std::optional<dataFileType> type = dataFileTypeOfId(values->device);
        if (!type) {
            return false;
        }
        // Every code unit is taken as it stands, half a surrogate pair too: the writer writes
        // a pasted text's units so, and files written that way open.
        bool anyUnits = false;
        stringCipher(bodyKeyOf(*values))
            .decryptBytes(std::move(bodyCipher), [&anyUnits, &body](std::u16string_view units) {
                anyUnits = anyUnits || !units.empty();
                body.feed(units);
            });
        if (!anyUnits || !body.finish()) {
            return false;
        }
        header.SN = values->serial;
        header.Device = *type;
        header.TimeStamp = values->timeStamp;
        return true;
    } catch (const Exception&) {
        // A damaged text or another key: the file is not ours to read.
        return false;
    }
}

// Reads the file's bytes as they stand, without a text of the whole file: a data file holds
// hexadecimal digits and line feeds only, so its bytes are its code units. A byte beyond
// ASCII refuses the file; as for a text, the file ends at a zero byte.
bool fileLinesRead(OvBinBuffer bytes, dataFileHeader& header, bodySink& body) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.length());
    if (std::any_of(text.begin(), text.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
        return false;
    }
    text = text.substr(0, text.find('\0'));
    const std::optional<std::size_t> headerEnd = headerEndGet(text);
    if (!headerEnd) {
        return false;
    }
    const OvString headerCipher = OvString::fromNarrow(text.substr(0, *headerEnd));
    const std::string_view bodyLine = text.substr(*headerEnd + 1, text.size() - *headerEnd - 2);
    // The body's bytes take the place of the file's: no second buffer of a long line.
    if (!hexLineDecode(bodyLine, bytes.data())) {
        return false;
    }
    bytes.resize(static_cast<std::uint32_t>(bodyLine.size() / 2));
    return linesRead(headerCipher, bodyLine.size(), std::move(bytes), header, body);
}

} // namespace

bool dataFileTextRead(const OvString& text, dataFileHeader& header, OvString& body) {
    const std::optional<std::size_t> headerEnd = headerEndGet(text.view());
    if (!headerEnd) {
        return false;
    }
    const auto end = static_cast<std::uint32_t>(*headerEnd);
    const std::u16string_view bodyLine = text.view().substr(end + 1, text.length() - end - 2);
    OvBinBuffer bodyCipher(static_cast<std::uint32_t>(bodyLine.size() / 2));
    bodyTextSink plain;
    if (!hexLineDecode(bodyLine, bodyCipher.data()) ||
        !linesRead(text.substr(0, end), bodyLine.size(), std::move(bodyCipher), header, plain)) {
        return false;
    }
    body.swap(plain.text);
    return true;
}

bool dataFileWrite(dataFileHeader& header, OvFile& file, const OvString& body, OvString& reason) {
    if (body.empty() || dataFileIdGet(header.Device).empty() ||
        header.SN.findFirstOf(u"\r\n") != ovNpos) {
        return false;
    }
    return fileBytesSave(file.nameGet(), OvString::toUtf8(dataFileTextBuild(header, body)), reason);
}

bool dataFileRead(dataFileHeader& header, OvFile& file, textTable& table, dataFileType& type,
                  OvString& serial) {
    std::optional<OvBinBuffer> bytes;
    try {
        bytes = fileBytesRead(file);
    } catch (const Exception&) {
        return false;
    }
    dataFileHeader read = header;
    bodyTableSink body;
    if (!bytes || !fileLinesRead(std::move(*bytes), read, body)) {
        return false;
    }
    header = read;
    table = std::move(body.table);
    type = read.Device;
    serial = read.SN;
    return true;
}
