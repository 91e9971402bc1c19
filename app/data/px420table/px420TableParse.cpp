#include "app/data/px420table/px420TableParse.h"

#include "app/data/px420table/descriptionRow.h"

#include <optional>

namespace {

constexpr std::size_t settingsRow = 0;
constexpr std::size_t dumpRow = 1;
constexpr std::size_t firstDescriptionRow = 2;
// The instrument counts its stored records in 16 bits: a longer dump is no session of it.
constexpr std::size_t storedRecordsMax = 0xFFFF;

// The bytes of a text of hexadecimal digit pairs; nothing for an odd length or any other unit.
std::optional<OvBinBuffer> hexBytesRead(const OvString& text) {
    if (text.length() % 2 != 0) {
        return std::nullopt;
    }
    for (const char16_t unit : text.view()) {
        if (ovHexDigitValue(unit) < 0) {
            return std::nullopt;
        }
    }
    return OvString::toBinBuffer(text);
}

// The session the rows hold, built aside; nothing when a row fails its check.
std::optional<px420Session> sessionRead(const std::vector<OvString>& rows,
                                        dateTimeFormats formats) {
    if (rows.size() < firstDescriptionRow) {
        return std::nullopt;
    }
    const auto settingsBlock = hexBytesRead(rows[settingsRow]);
    const auto dump = hexBytesRead(rows[dumpRow]);
    if (!settingsBlock || !px420DeviceSettings::isPackedValid(*settingsBlock) || !dump ||
        !px420Session::isDumpValid(*dump) ||
        dump->length() / px420Point::packedSize > storedRecordsMax) {
        return std::nullopt;
    }
    px420Session read;
    read.formats = formats;
    // The settings come first: the series' texts follow their units.
    read.settings.unpack(*settingsBlock);
    read.decode(*dump);
    if (rows.size() != read.series.size() + firstDescriptionRow) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < read.series.size(); ++index) {
        read.series[index].texts.description =
            descriptionRowRead(rows[firstDescriptionRow + index]);
    }
    return read;
}

} // namespace

bool px420TableParse(const std::vector<OvString>& rows, px420Session& session) {
    std::optional<px420Session> read = sessionRead(rows, session.formats);
    if (!read) {
        return false;
    }
    session = *read;
    return true;
}
