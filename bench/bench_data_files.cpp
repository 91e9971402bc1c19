// Opening and saving a PX420 data file of 100,000 records beside the codec alone on the same
// body text (decipher + inflate, and deflate + encipher): the file road should cost at most
// twice the codec.

#include "app/data/files/dataFile.h"
#include "app/data/files/dataFileDialog.h"
#include "app/data/files/dataFileKeys.h"
#include "app/data/files/tableText.h"
#include "framework/codecs/OvCompressEncrypt.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

constexpr std::int32_t recordCount = 100000;

// One column of rows as a PX420 data file holds its records: a run of hexadecimal fields,
// a time that climbs by ten minutes, readings that wander.
const textTable& px420Table() {
    static const textTable table = [] {
        textTable built;
        built.columns = 1;
        built.rows = recordCount;
        std::mt19937 random(42);
        std::uint32_t radon = 120;
        for (std::int32_t r = 0; r < recordCount; ++r) {
            radon = radon + static_cast<std::uint32_t>(random() % 21) - 10 + (radon < 20 ? 10 : 0);
            char row[64];
            std::snprintf(row, sizeof row, "%08X%04X%04X%04X%04X%08X", 851234567u + 600u * r, radon,
                          static_cast<std::uint32_t>(2150 + random() % 40),
                          static_cast<std::uint32_t>(450 + random() % 60),
                          static_cast<std::uint32_t>(1013 + random() % 9),
                          static_cast<std::uint32_t>(random()));
            built.cells.push_back(OvString::fromNarrow(row));
        }
        return built;
    }();
    return table;
}

OvString filePath() {
    static const OvString path = OvString::fromUtf8(
        (std::filesystem::temp_directory_path() / "bench_data_files.px420").string());
    return path;
}

bool fileSave() {
    dataFileDialog dialog(dataFileTypePx420);
    dialog.path = OvPath::createFromFilePath(filePath());
    dialog.pathText = filePath();
    return dialog.write(px420Table(), u"26 12 34-1234-123456", fileKindData);
}

void DataFileSave(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fileSave());
    }
}
BENCHMARK(DataFileSave)->Unit(benchmark::kMillisecond);

void DataFileOpen(benchmark::State& state) {
    fileSave();
    for (auto _ : state) {
        dataFileDialog dialog(dataFileTypePx420);
        textTable table;
        OvString serial;
        dataFileType type = dataFileTypeNone;
        benchmark::DoNotOptimize(dialog.fileOpen(filePath(), table, serial, type));
    }
    state.counters["rows"] = recordCount;
}
BENCHMARK(DataFileOpen)->Unit(benchmark::kMillisecond);

const OvString& bodyKey() {
    static const OvString key =
        dataFileKeys::bodyKeyGet(u"851234567890", u"26 12 34-1234-123456", u"PX420");
    return key;
}

void CodecEncipher(benchmark::State& state) {
    const OvString body = tableTextBuild(px420Table(), u';', false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stringCompressEncrypt(body, bodyKey()));
    }
}
BENCHMARK(CodecEncipher)->Unit(benchmark::kMillisecond);

void CodecDecipher(benchmark::State& state) {
    const OvString cipher =
        stringCompressEncrypt(tableTextBuild(px420Table(), u';', false), bodyKey());
    for (auto _ : state) {
        benchmark::DoNotOptimize(stringDecryptDecompress(cipher, bodyKey()));
    }
}
BENCHMARK(CodecDecipher)->Unit(benchmark::kMillisecond);

} // namespace
