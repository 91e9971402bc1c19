// libFuzzer entry for the instruments' records: whatever bytes arrive from a device or a saved
// dump, decoding them and showing their texts must neither crash nor read past them. The first
// byte picks the record; the download pages take the rest as a record count and page lengths.

#include "app/devices/deviceIdentity.h"
#include "app/devices/deviceIdentityTexts.h"
#include "app/devices/px420DumpPages.h"
#include "app/devices/px420LiveData.h"
#include "app/devices/px420Session.h"
#include "app/devices/telmoOneDeviceSettings.h"
#include "app/devices/telmoOneLiveData.h"
#include "framework/core/OvException.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

void sessionDecode(recordBytes bytes) {
    px420Session session;
    session.settings.unpack(bytes.first(std::min<std::size_t>(bytes.size(), 16)));
    if (session.decode(bytes)) {
        for (const px420Series& series : session.series) {
            series.summaryTextsGet();
            series.activityUnitText();
        }
        session.dumpBuild();
    }
}

void liveDecode(recordBytes bytes) {
    px420LiveData live;
    if (live.unpack(bytes)) {
        live.currentText();
        live.temperatureText();
        live.humidityText();
        live.sinceText();
        live.elapsedText();
        live.maximumColor();
    }
}

void identityDecode(recordBytes bytes) {
    deviceIdentity identity;
    if (identity.unpack(bytes)) {
        serialTextParse(serialNumberText(identity));
        versionText(identity);
    }
}

void telmoOneDecode(recordBytes bytes) {
    telmoOneLiveData live;
    if (live.unpack(bytes)) {
        live.doseRateText();
        live.doseText();
        live.cpmTextWithUnit();
    }
    telmoOneDeviceSettings settings;
    if (settings.unpack(bytes)) {
        settings.pack();
    }
}

// Two bytes of record count, then pages whose lengths the following bytes give.
void pagesAssemble(recordBytes bytes) {
    if (bytes.size() < 2) {
        return;
    }
    px420DumpPages pages(static_cast<ovU16>(bytes[0] | (bytes[1] << 8)));
    const OvBinBuffer pageBytes(px420DumpPages::largestAnswer);
    for (std::size_t index = 2; index < bytes.size() && !pages.isComplete(); ++index) {
        const std::uint32_t length = bytes[index] * 2u;
        pages.pageAppend(std::span(pageBytes.data(), std::min(length, pageBytes.length())));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 0x100000) {
        return 0;
    }
    const recordBytes bytes(std::span(data + 1, size - 1));
    try {
        switch (data[0] % 5) {
        case 0:
            sessionDecode(bytes);
            break;
        case 1:
            liveDecode(bytes);
            break;
        case 2:
            identityDecode(bytes);
            break;
        case 3:
            telmoOneDecode(bytes);
            break;
        default:
            pagesAssemble(bytes);
            break;
        }
    } catch (const OvException&) {
        // Only an empty store may be refused, as an OvException.
    }
    return 0;
}
