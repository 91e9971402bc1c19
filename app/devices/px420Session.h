#pragma once
// A PX420 measurement session: the series of a dump of stored records, highest series id
// first, with the instrument settings whose units their texts follow. Turns a dump into series
// and back.

#include "app/devices/px420DeviceSettings.h"
#include "app/devices/px420Series.h"
#include "app/devices/recordBytes.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>
#include <vector>

class px420Session {
public:
    px420Session() = default;
    // A copy's series refer to the copy's own settings.
    px420Session(const px420Session& other);
    px420Session& operator=(const px420Session& other);

    // True for a dump of one or more whole 32-byte records.
    static bool isDumpValid(recordBytes dump);
    // Replaces the series by those of the dump; true when at least one results. A dump that
    // is not valid leaves the session empty.
    bool decode(recordBytes dump);
    void clear();
    // The raw records of all series in list order, each series' points in point order.
    OvBinBuffer dumpBuild() const;
    // False, nothing changed, for an index outside the series list.
    bool seriesDescriptionSet(std::int32_t index, const OvString& text);
    // After a change of the date or time format or of the language.
    void textsRefresh();
    // After new settings, whose units may have changed.
    void valueTextsRefresh();

    std::vector<px420Series> series;
    px420DeviceSettings settings;
    // The user's date and time formats the series' times are written in; set them, then
    // textsRefresh, when the user picks others.
    dateTimeFormats formats;
    // Records taken in by the last decode.
    ovU32 recordCount = 0;

private:
    void seriesAttach();
};
