#include "app/data/files/dataFile.h"

#include "app/data/files/dataFileKeys.h"
#include "app/data/files/fileBytesSave.h"
#include "app/data/files/stringCipher.h"
#include "framework/core/Exception.h"
#include "framework/core/OvLocale.h"
#include "framework/datetime/OvLocalTime.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr const char16_t* versionText = u"1.0";
// The longest Length read: ten digits reach past any file that fits in memory.
constexpr std::uint32_t lengthDigitsMax = 10;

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

bool dataFileTextRead(const OvString& text, dataFileHeader& header, OvString& body) {
    const std::uint32_t headerEnd = text.find(u'\n');
    if (headerEnd == ovNpos || headerEnd + 2 > text.length() || text[text.length() - 1] != u'\n') {
        return false;
    }
    const OvString bodyCipher = text.substr(headerEnd + 1, text.length() - headerEnd - 2);
    try {
        const std::optional<headerValues> values = headerTextParse(
            stringCipher(dataFileKeys::get().header).decrypt(text.substr(0, headerEnd), false));
        if (!values || values->version != versionText || !isDecimal(values->length) ||
            OvString::toUInt64(values->length, 10, OvLocale::defaultGet()) != bodyCipher.length()) {
            return false;
        }
        const std::optional<dataFileType> type = dataFileTypeOfId(values->device);
        if (!type) {
            return false;
        }
        OvString plain = stringCipher(bodyKeyOf(*values)).decrypt(bodyCipher, false);
        if (plain.empty()) {
            return false;
        }
        header.SN = values->serial;
        header.Device = *type;
        header.TimeStamp = values->timeStamp;
        body.swap(plain);
        return true;
    } catch (const Exception&) {
        // A damaged text or another key: the file is not ours to read.
        return false;
    }
}

bool dataFileWrite(dataFileHeader& header, OvFile& file, const OvString& body) {
    if (body.empty() || dataFileIdGet(header.Device).empty() ||
        header.SN.findFirstOf(u"\r\n") != ovNpos) {
        return false;
    }
    return fileBytesSave(file.nameGet(), OvString::toUtf8(dataFileTextBuild(header, body)));
}

bool dataFileRead(dataFileHeader& header, OvFile& file, OvString& body, dataFileType& type,
                  OvString& serial) {
    OvBinBuffer bytes;
    try {
        if (!file.open()) {
            return false;
        }
        bytes = file.readAllAsBinBuffer();
        file.close();
    } catch (const Exception&) {
        return false;
    }
    // A data file holds hexadecimal digits and line feeds only: its bytes are its code units.
    std::u16string text(bytes.data(), bytes.data() + bytes.length());
    if (std::any_of(text.begin(), text.end(), [](char16_t unit) { return unit >= 0x80; })) {
        return false;
    }
    dataFileHeader read = header;
    OvString plain;
    if (!dataFileTextRead(OvString(std::move(text)), read, plain)) {
        return false;
    }
    header = read;
    body.swap(plain);
    type = read.Device;
    serial = read.SN;
    return true;
}
