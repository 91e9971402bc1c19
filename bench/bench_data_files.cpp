// Opening and saving a PX420 data file of 100,000 records (the rows of a session of that many
// stored records) beside the codec alone on the same body text (decipher + inflate, and
// deflate + encipher): the file road should cost at most twice the codec.

#include "app/data/files/dataFile.h"
#include "app/data/files/dataFileDialog.h"
#include "app/data/files/dataFileKeys.h"
#include "app/data/files/tableText.h"
#include "app/data/px420table/px420SessionTable.h"
#include "app/data/px420table/px420TableParse.h"
#include "framework/codecs/OvCompressEncrypt.h"
#include "tools/simulator/families/Px420Records.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

constexpr std::int32_t recordCount = 100000;

// A session of 100,000 records as the instrument stores them, 100 series of 1,000 points each.
const px420Session& px420SessionGet() {
    static const px420Session session = [] {
        OvBinBuffer dump;
        std::mt19937 random(42);
        for (std::int32_t index = 0; index < recordCount; ++index) {
            simulator::Px420StoredRecord record;
            record.reading.seriesId = static_cast<std::uint16_t>(index / 1000);
            record.reading.pointIndex = static_cast<std::uint16_t>(index % 1000);
            record.reading.exposition = 3600;
            record.reading.flags = simulator::px420ReadingFlag::airSample |
                                   simulator::px420ReadingFlag::activityValid |
                                   simulator::px420ReadingFlag::climateValid;
            record.reading.activity = 20.0f + static_cast<float>(random() % 4000) / 10.0f;
            record.reading.temperature = 18.0f + static_cast<float>(random() % 80) / 10.0f;
            record.reading.humidity = 35.0f + static_cast<float>(random() % 300) / 10.0f;
            record.reading.timestamp = 851'234'567'000LL + 3'600'000LL * index;
            record.tail = static_cast<std::uint32_t>(random());
            const std::vector<std::uint8_t> bytes = simulator::px420StoredRecordEncode(record);
            dump.append(OvBinBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
        }
        px420Session built;
        built.decode(dump);
        return built;
    }();
    return session;
}

const textTable& px420Table() {
    static const textTable table = px420TableBuild(px420SessionGet(), fileKindData);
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

// Beside the file road, not part of it: the session rebuilt from the rows, which costs what
// decoding a downloaded dump of the same records costs (the point texts are made either way).
void SessionFromRows(benchmark::State& state) {
    const textTable& rows = px420Table();
    for (auto _ : state) {
        px420Session opened;
        benchmark::DoNotOptimize(px420TableParse(rows.cells, opened));
    }
}
BENCHMARK(SessionFromRows)->Unit(benchmark::kMillisecond);

// The same session decoded from the dump a download brings.
void SessionFromDump(benchmark::State& state) {
    const OvBinBuffer dump = px420SessionGet().dumpBuild();
    for (auto _ : state) {
        px420Session decoded;
        benchmark::DoNotOptimize(decoded.decode(dump));
    }
}
BENCHMARK(SessionFromDump)->Unit(benchmark::kMillisecond);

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
