// libFuzzer target: arbitrary bytes as a catalogue file, loaded into a Russian catalogue set.
// Outside CI: build with OV_FUZZ=ON (clang) and run catalogueFileLoadFuzz.

#include "framework/core/OvException.h"
#include "framework/gui/OvCatalogueFileLoad.h"
#include "framework/gui/OvStringI18n.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// One in-memory file, rewritten for every input and opened by its /proc path.
int memoryFile() {
    static const int file = [] {
        const int descriptor = memfd_create("catalogue", 0);
        if (descriptor < 0) {
            std::abort();
        }
        return descriptor;
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int file = memoryFile();
    if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    const OvString path = OvString::fromNarrow("/proc/self/fd/" + std::to_string(file));
    OvStringI18n set(nullptr);
    set.localeSet(u"ru");
    try {
        catalogueFileLoad(set, path, u"main");
    } catch (const OvException&) {
        // Damaged catalogues are expected to raise.
    }
    return 0;
}
