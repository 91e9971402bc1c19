// libFuzzer entry for the three feed documents. The first byte picks the parser, the rest is
// the document's text. A refusal is a result; an exception that escapes, a crash or a
// sanitizer report is a fault, and so is an accepted cast whose getters disagree with it or
// that holds two versions equal in version order.

#include "app/update/feed/banList.h"
#include "app/update/feed/firmwareVersion.h"
#include "app/update/feed/forcedUpdateList.h"
#include "app/update/feed/updateCast.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void castRead(const OvString& text) {
    updateCast cast;
    if (updateCastParse(text, cast) != 0) {
        return;
    }
    const OvString newest = cast.newestVersion();
    if (newest != u" " && cast.url(newest).empty()) {
        std::abort();
    }
    const std::vector<OvString> versions = cast.versionsBetween(OvString(), newest);
    for (std::size_t index = 0; index < versions.size(); ++index) {
        if (cast.url(versions[index]).empty() ||
            (index > 0 && firmwareVersionCompare(versions[index - 1], versions[index]) == 0)) {
            std::abort();
        }
    }
}

void documentRead(std::uint8_t choice, const OvString& text) {
    switch (choice % 3) {
    case 0:
        castRead(text);
        break;
    case 1: {
        banList bans;
        banListParse(text, bans);
        bans.isBanned(u"PX420", u"1");
        break;
    }
    default: {
        forcedUpdateList forced;
        forcedUpdateListParse(text, forced);
        forced.versionGet(u"PX420", u"1");
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 0x100000) {
        return 0;
    }
    // Two bytes a code unit, so that surrogates and every other unit reach the parsers.
    std::u16string units;
    for (std::size_t index = 1; index + 1 < size; index += 2) {
        units.push_back(static_cast<char16_t>(data[index] | (data[index + 1] << 8)));
    }
    documentRead(data[0], OvString::fromUnits(units));
    return 0;
}
