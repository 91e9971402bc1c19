// libFuzzer entry for opening data files. The first byte picks what the rest is: a whole
// file's text, a header's plain text enciphered here under the header key (so that its
// parsing is reached), or a deciphered body to split into cells. Every refusal is a false
// result; an exception that escapes (the file road catches what reading the bytes raises), a crash
// or a sanitizer report is a fault.

#include "app/data/files/dataFile.h"
#include "app/data/files/dataFileKeys.h"
#include "app/data/files/stringCipher.h"
#include "app/data/files/tableText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void fileOpen(std::uint8_t mode, const OvString& payload) {
    dataFileHeader header(dataFileTypePx420, OvString());
    OvString body;
    switch (mode % 3) {
    case 0:
        dataFileTextRead(payload, header, body);
        break;
    case 1: {
        const OvString headerLine =
            stringCipher(dataFileKeys::get().header).encrypt(payload, false);
        dataFileTextRead(headerLine + u"\n00\n", header, body);
        break;
    }
    default: {
        textTable table;
        tableRowsSplit(payload, table);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 0x100000) {
        return 0;
    }
    // Each byte one code unit: any text reaches the readers, whatever its encoding was.
    fileOpen(data[0], OvString(std::u16string(data + 1, data + size)));
    return 0;
}
