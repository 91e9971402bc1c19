// Opening and saving a PX420 data file of 100,000 records (the rows of a session of that many
// stored records), each beside its reference on the same bytes: the save beside a plain zlib
// compress2 at the default level of the body's UTF-16 bytes, the open beside the codec's
// decipher + inflate of the body line. The file road should cost at most twice its reference.
// The session rebuilt from a full store's rows is measured beside the decoding of its dump.

#include "app/data/files/dataFile.h"
#include "app/data/files/dataFileDialog.h"
#include "app/data/files/dataFileKeys.h"
#include "app/data/files/tableText.h"
#include "app/data/px420table/px420SessionTable.h"
#include "app/data/px420table/px420TableParse.h"
#include "framework/codecs/OvCompressEncrypt.h"
#include "tools/simulator/families/Px420Records.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t recordCount = 100000;
// What the instrument stores at most: the sessions its files may hold.
constexpr std::int32_t fullStoreCount = 0xFFFF;

// A session of that many records as the instrument stores them, series of 1,000 points each.
px420Session px420SessionBuild(std::int32_t count) {
    OvBinBuffer dump;
    std::mt19937 random(42);
    for (std::int32_t index = 0; index < count; ++index) {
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
}

const px420Session& px420SessionGet() {
    static const px420Session session = px420SessionBuild(recordCount);
    return session;
}

const px420Session& fullStoreSessionGet() {
    static const px420Session session = px420SessionBuild(fullStoreCount);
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

const OvString& bodyKey() {
    static const OvString key =
        dataFileKeys::bodyKeyGet(u"851234567890", u"26 12 34-1234-123456", u"PX420");
    return key;
}

const OvString& bodyText() {
    static const OvString body = tableTextBuild(px420Table(), u';', false);
    return body;
}

void DataFileSave(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fileSave());
    }
    state.counters["rows"] = recordCount;
}
BENCHMARK(DataFileSave)->Unit(benchmark::kMillisecond);

// The save's reference: the body's UTF-16 bytes (low byte first) through zlib's compress2 at
// its default level.
void ZlibCompressDefault(benchmark::State& state) {
    std::vector<Bytef> bytes;
    for (const char16_t unit : bodyText().view()) {
        bytes.push_back(static_cast<Bytef>(unit));
        bytes.push_back(static_cast<Bytef>(unit >> 8));
    }
    std::vector<Bytef> compressed(compressBound(bytes.size()));
    for (auto _ : state) {
        uLongf length = compressed.size();
        benchmark::DoNotOptimize(compress2(compressed.data(), &length, bytes.data(), bytes.size(),
                                           Z_DEFAULT_COMPRESSION));
    }
}
BENCHMARK(ZlibCompressDefault)->Unit(benchmark::kMillisecond);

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

// The open's reference: the body line deciphered and inflated.
void CodecDecipher(benchmark::State& state) {
    const OvString cipher = stringCompressEncrypt(bodyText(), bodyKey());
    for (auto _ : state) {
        benchmark::DoNotOptimize(stringDecryptDecompress(cipher, bodyKey()));
    }
}
BENCHMARK(CodecDecipher)->Unit(benchmark::kMillisecond);

// The codec's share of the save: deflate + encipher of the body.
void CodecEncipher(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(stringCompressEncrypt(bodyText(), bodyKey()));
    }
}
BENCHMARK(CodecEncipher)->Unit(benchmark::kMillisecond);

// Beside the file road, not part of it: a full store's session rebuilt from its rows, which
// costs what decoding a downloaded dump of the same records costs (the point texts are made
// either way).
void SessionFromRows(benchmark::State& state) {
    const std::vector<OvString> rows = px420TableBuild(fullStoreSessionGet(), fileKindData).cells;
    for (auto _ : state) {
        px420Session opened;
        benchmark::DoNotOptimize(px420TableParse(rows, opened));
    }
}
BENCHMARK(SessionFromRows)->Unit(benchmark::kMillisecond);

// The same session decoded from the dump a download brings.
void SessionFromDump(benchmark::State& state) {
    const OvBinBuffer dump = fullStoreSessionGet().dumpBuild();
    for (auto _ : state) {
        px420Session decoded;
        benchmark::DoNotOptimize(decoded.decode(dump));
    }
}
BENCHMARK(SessionFromDump)->Unit(benchmark::kMillisecond);

} // namespace
