#include "platform/xls/CompoundFile.h"

#include "platform/xls/ByteBuffer.h"

#include <algorithm>
#include <string_view>

namespace xls {

namespace {

constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kEntriesPerFatSector = kSectorSize / 4;
constexpr std::size_t kFatSectorsInHeader = 109;
constexpr std::size_t kFatSectorsPerDifatSector = kEntriesPerFatSector - 1; // the last names the next
constexpr std::size_t kMiniStreamCutoff = 4096;
constexpr std::size_t kDirectoryEntrySize = 128;

constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

std::size_t sectorsFor(std::size_t bytes) {
    return (bytes + kSectorSize - 1) / kSectorSize;
}

// Sector numbers of each part: the stream from 0, then one directory sector, the FAT, the DIFAT.
struct Layout {
    std::size_t streamSize = 0;
    std::size_t streamSectors = 0;
    std::size_t directorySector = 0;
    std::size_t fatFirst = 0;
    std::size_t fatSectors = 0;
    std::size_t difatFirst = 0;
    std::size_t difatSectors = 0;

    std::size_t totalSectors() const { return difatFirst + difatSectors; }
};

// The FAT must map its own sectors and the DIFAT's, so their counts are grown until they cover all.
Layout layoutOf(std::size_t streamBytes) {
    Layout layout;
    layout.streamSize = std::max(streamBytes, kMiniStreamCutoff);
    layout.streamSectors = sectorsFor(layout.streamSize);
    layout.directorySector = layout.streamSectors;
    layout.fatFirst = layout.directorySector + 1;
    for (;;) {
        const std::size_t sectors = layout.fatFirst + layout.fatSectors + layout.difatSectors;
        const std::size_t fatNeeded = (sectors + kEntriesPerFatSector - 1) / kEntriesPerFatSector;
        const std::size_t beyondHeader = fatNeeded > kFatSectorsInHeader ? fatNeeded - kFatSectorsInHeader : 0;
        const std::size_t difatNeeded = (beyondHeader + kFatSectorsPerDifatSector - 1) / kFatSectorsPerDifatSector;
        if (fatNeeded == layout.fatSectors && difatNeeded == layout.difatSectors)
            break;
        layout.fatSectors = fatNeeded;
        layout.difatSectors = difatNeeded;
    }
    layout.difatFirst = layout.fatFirst + layout.fatSectors;
    return layout;
}

std::uint32_t sectorOrEnd(std::size_t index, std::size_t end) {
    return index < end ? static_cast<std::uint32_t>(index) : kEndOfChain;
}

void headerAppend(ByteBuffer& out, const Layout& layout) {
    for (std::uint8_t byte : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1})
        out.u8(byte);
    out.zeros(16);      // class id
    out.u16(0x003E);    // minor version
    out.u16(0x0003);    // major version 3
    out.u16(0xFFFE);    // little-endian
    out.u16(9);         // 512-byte sectors
    out.u16(6);         // 64-byte mini sectors
    out.zeros(6);
    out.u32(0);         // directory sectors: not counted in version 3
    out.u32(static_cast<std::uint32_t>(layout.fatSectors));
    out.u32(static_cast<std::uint32_t>(layout.directorySector));
    out.u32(0);         // transactions
    out.u32(kMiniStreamCutoff);
    out.u32(kEndOfChain); // no mini FAT
    out.u32(0);
    out.u32(layout.difatSectors > 0 ? static_cast<std::uint32_t>(layout.difatFirst) : kEndOfChain);
    out.u32(static_cast<std::uint32_t>(layout.difatSectors));
    for (std::size_t index = 0; index < kFatSectorsInHeader; ++index)
        out.u32(index < layout.fatSectors ? static_cast<std::uint32_t>(layout.fatFirst + index) : kFreeSector);
}

void directoryEntryAppend(ByteBuffer& out, std::u16string_view name, std::uint8_t type, std::uint32_t child,
                          std::uint32_t startSector, std::size_t size) {
    const std::size_t start = out.size();
    for (char16_t unit : name)
        out.u16(unit);
    out.zeros(64 - 2 * name.size());
    out.u16(name.empty() ? 0 : static_cast<std::uint16_t>(2 * (name.size() + 1)));
    out.u8(type);
    out.u8(type == 0 ? 0 : 1); // black
    out.u32(kNoStream);        // left sibling
    out.u32(kNoStream);        // right sibling
    out.u32(child);
    out.zeros(16 + 4 + 8 + 8); // class id, state, creation and modification times
    out.u32(startSector);
    out.u32(static_cast<std::uint32_t>(size));
    out.u32(0);
    out.zeros(kDirectoryEntrySize - (out.size() - start));
}

void directoryAppend(ByteBuffer& out, const Layout& layout) {
    constexpr std::uint8_t kUnused = 0, kStream = 2, kRoot = 5;
    directoryEntryAppend(out, u"Root Entry", kRoot, 1, kEndOfChain, 0);
    directoryEntryAppend(out, u"Workbook", kStream, kNoStream, 0, layout.streamSize);
    directoryEntryAppend(out, u"", kUnused, kNoStream, 0, 0);
    directoryEntryAppend(out, u"", kUnused, kNoStream, 0, 0);
}

void fatAppend(ByteBuffer& out, const Layout& layout) {
    for (std::size_t sector = 0; sector < layout.streamSectors; ++sector)
        out.u32(sectorOrEnd(sector + 1, layout.streamSectors));
    out.u32(kEndOfChain); // the directory
    for (std::size_t sector = 0; sector < layout.fatSectors; ++sector)
        out.u32(kFatSector);
    for (std::size_t sector = 0; sector < layout.difatSectors; ++sector)
        out.u32(kDifatSector);
    for (std::size_t entry = layout.totalSectors(); entry < layout.fatSectors * kEntriesPerFatSector; ++entry)
        out.u32(kFreeSector);
}

void difatAppend(ByteBuffer& out, const Layout& layout) {
    std::size_t fatIndex = kFatSectorsInHeader;
    for (std::size_t sector = 0; sector < layout.difatSectors; ++sector) {
        for (std::size_t slot = 0; slot < kFatSectorsPerDifatSector; ++slot, ++fatIndex)
            out.u32(fatIndex < layout.fatSectors ? static_cast<std::uint32_t>(layout.fatFirst + fatIndex)
                                                 : kFreeSector);
        out.u32(sectorOrEnd(layout.difatFirst + sector + 1, layout.totalSectors()));
    }
}

} // namespace

std::vector<std::uint8_t> compoundFile(std::span<const std::uint8_t> workbookStream) {
    const Layout layout = layoutOf(workbookStream.size());
    ByteBuffer out;
    out.bytes().reserve((1 + layout.totalSectors()) * kSectorSize);
    headerAppend(out, layout);
    out.bytes().insert(out.bytes().end(), workbookStream.begin(), workbookStream.end());
    out.zeros(layout.streamSectors * kSectorSize - workbookStream.size());
    directoryAppend(out, layout);
    fatAppend(out, layout);
    difatAppend(out, layout);
    return std::move(out.bytes());
}

} // namespace xls
