// telmolab-fwimage px420|telmoone VERSION TYPE FILE: writes to standard output the image of the
// firmware text in FILE (UTF-8) as the feed carries it, enciphered under the key of the
// family's model word, the version and the image type, with the program's key settings.

#include "app/data/files/stringCipher.h"
#include "app/update/firmwareImage.h"
#include "app/update/firmwareKeys.h"
#include "framework/core/Exception.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: telmolab-fwimage px420|telmoone VERSION TYPE FILE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        return usage();
    }
    const std::string family = argv[1];
    if (family != "px420" && family != "telmoone") {
        return usage();
    }
    std::ifstream input(argv[4], std::ios::binary);
    if (!input) {
        std::cerr << "telmolab-fwimage: cannot read " << argv[4] << '\n';
        return 1;
    }
    std::ostringstream text;
    text << input.rdbuf();
    try {
        const firmwareKeys::Keys keys = firmwareKeys::get();
        const OvString modelWord = family == "px420" ? keys.modelWordPx420 : keys.modelWordTelmoOne;
        const auto type = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
        const OvString key = firmwareKeyDerive(modelWord, OvString::fromUtf8(argv[2]), type);
        std::cout << OvString::toUtf8(stringCipher(key).encrypt(OvString::fromUtf8(text.str()), false));
    } catch (const Exception& failure) {
        std::cerr << "telmolab-fwimage: " << OvString::toUtf8(failure.Message()) << '\n';
        return 1;
    }
    return 0;
}
