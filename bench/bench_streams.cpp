// Loading and saving a settings document of 1,000 named values of mixed kinds through the XML
// stream, beside pugixml alone parsing and writing the same document; the in-memory round
// trips are the pair to compare. Then loading one very wide block of a binary image.

#include "framework/streams/OvStreamBinary.h"
#include "framework/streams/OvStreamBinaryCodec.h"
#include "framework/streams/OvStreamBinaryImage.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"
#include "framework/system/OvFile.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

constexpr int contextCount = 10;
constexpr int valuesPerContext = 100;

// The XML form with its document bytes reachable without a file.
class BenchStream : public OvStreamXml {
public:
    BenchStream() : OvStreamXml(OvStreamFlag::Read | OvStreamFlag::Write, 0, OvString(), {}) {}
    void bytesLoad(const OvBinBuffer& bytes) { documentLoad(bytes, u"bench.xml"); }
    OvBinBuffer bytesSave() const { return documentBytes(); }
};

OvVariant valueOf(int index) {
    switch (index % 8) {
    case 0:
        return OvVariant(index * 37 - 5000);
    case 1:
        return OvVariant(index / 7.0);
    case 2:
        return OvVariant(
            OvString(u"Window \"Main\" & <tools> #") +
            OvString::fromULong(static_cast<std::uint32_t>(index), 10, OvLocale::defaultGet()));
    case 3:
        return OvVariant(index % 3 == 0);
    case 4:
        return OvVariant(static_cast<unsigned long long>(index) * 1000000007ULL);
    case 5:
        return OvVariant(OvString::toBinBuffer(u"00112233445566778899AABBCCDDEEFF"));
    case 6:
        return OvVariant(static_cast<std::uint32_t>(index));
    default:
        return OvVariant(u"/home/user/.config/Maker/Telmovia/device-\u0416.dat");
    }
}

// The settings document, as the stream writes it.
const OvBinBuffer& documentGet() {
    static const OvBinBuffer document = [] {
        BenchStream stream;
        for (int c = 0; c < contextCount; ++c) {
            stream.contextOpenCreate(
                OvString(u"Group") +
                OvString::fromULong(static_cast<std::uint32_t>(c), 10, OvLocale::defaultGet()));
            for (int v = 0; v < valuesPerContext; ++v) {
                const int index = c * valuesPerContext + v;
                stream.valueWrite(OvString(u"Value") +
                                      OvString::fromULong(static_cast<std::uint32_t>(index), 10,
                                                          OvLocale::defaultGet()),
                                  valueOf(index));
            }
            stream.contextCurrentClose();
        }
        return stream.bytesSave();
    }();
    return document;
}

// pugixml's output, appended to bytes in memory.
class ByteWriter : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override {
        bytes.append(static_cast<std::uint32_t>(size), static_cast<const ovU8*>(data));
    }
    OvBinBuffer bytes;
};

void BM_PugixmlParse(benchmark::State& state) {
    const OvBinBuffer& document = documentGet();
    for (auto _ : state) {
        pugi::xml_document parsed;
        benchmark::DoNotOptimize(parsed.load_buffer(document.data(), document.length(),
                                                    pugi::parse_default | pugi::parse_declaration));
    }
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMicrosecond);

void BM_StreamLoad(benchmark::State& state) {
    const OvBinBuffer& document = documentGet();
    for (auto _ : state) {
        BenchStream stream;
        stream.bytesLoad(document);
        benchmark::DoNotOptimize(stream.isEmpty());
    }
}
BENCHMARK(BM_StreamLoad)->Unit(benchmark::kMicrosecond);

void BM_PugixmlWrite(benchmark::State& state) {
    const OvBinBuffer& document = documentGet();
    pugi::xml_document parsed;
    parsed.load_buffer(document.data(), document.length(),
                       pugi::parse_default | pugi::parse_declaration);
    for (auto _ : state) {
        ByteWriter writer;
        parsed.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.bytes.length());
    }
}
BENCHMARK(BM_PugixmlWrite)->Unit(benchmark::kMicrosecond);

void BM_StreamSave(benchmark::State& state) {
    BenchStream stream;
    stream.bytesLoad(documentGet());
    for (auto _ : state) {
        benchmark::DoNotOptimize(stream.bytesSave().length());
    }
}
BENCHMARK(BM_StreamSave)->Unit(benchmark::kMicrosecond);

// The figure that counts: the whole document read from bytes and written back to bytes.
void BM_PugixmlMemoryRoundTrip(benchmark::State& state) {
    const OvBinBuffer& document = documentGet();
    for (auto _ : state) {
        pugi::xml_document parsed;
        parsed.load_buffer(document.data(), document.length(),
                           pugi::parse_default | pugi::parse_declaration);
        ByteWriter writer;
        parsed.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.bytes.length());
    }
}
BENCHMARK(BM_PugixmlMemoryRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_StreamMemoryRoundTrip(benchmark::State& state) {
    const OvBinBuffer& document = documentGet();
    for (auto _ : state) {
        BenchStream stream;
        stream.bytesLoad(document);
        benchmark::DoNotOptimize(stream.bytesSave().length());
    }
}
BENCHMARK(BM_StreamMemoryRoundTrip)->Unit(benchmark::kMicrosecond);

// Whole files, with the same work on both sides: the file is read, then replaced through a
// flushed temporary file renamed over it, the stream's own way of saving.
const std::string& filePathGet() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / "bench_streams.xml").string();
    return path;
}

void BM_PugixmlFileRoundTrip(benchmark::State& state) {
    const std::string& path = filePathGet();
    const OvString name = OvString::fromUtf8(path);
    OvFile::contentsReplace(name, documentGet());
    for (auto _ : state) {
        pugi::xml_document parsed;
        parsed.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
        ByteWriter writer;
        parsed.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
        OvFile::contentsReplace(name, writer.bytes);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_PugixmlFileRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_StreamFileRoundTrip(benchmark::State& state) {
    const std::string& path = filePathGet();
    const OvString name = OvString::fromUtf8(path);
    OvFile::contentsReplace(name, documentGet());
    const std::uint32_t flags = OvStreamFlag::Read | OvStreamFlag::Write | OvStreamFlag::File;
    for (auto _ : state) {
        const OvStreamIntfPtr stream = OvStreamXml::create(flags, name, OvBaseIntfPtr());
        dynamic_cast<OvStreamXml&>(*stream.get()).save(OvString());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_StreamFileRoundTrip)->Unit(benchmark::kMicrosecond);

// One block of a binary image with 200,000 attributes (about 3 MB): loading it must stay
// within the budget, which a lookup that scans the attributes misses by far.
constexpr std::uint32_t wideAttributeCount = 200000;
constexpr double wideLoadBudgetSeconds = 2.0;

// The binary form with its image bytes reachable without a file.
class BinaryBenchStream : public OvStreamBinary {
public:
    BinaryBenchStream() : OvStreamBinary(OvStreamFlag::Read, 0, OvString(), {}, OvString()) {}
    void bytesLoad(const OvBinBuffer& bytes) { documentLoad(bytes, u"bench.bin"); }
};

OvBinBuffer wideImageGet() {
    using namespace OvStreamBinaryCodec;
    OvBinBuffer body;
    std::uint32_t position = 0;
    uint32Write(body, position, 0);
    uint32Write(body, position, 1);
    uint32Write(body, position, OvStreamBlock::CONTEXT);
    stringWrite(body, position, u"Wide");
    uint32Write(body, position, wideAttributeCount);
    for (std::uint32_t i = 0; i < wideAttributeCount; ++i) {
        stringWrite(body, position,
                    OvString(u"a") + OvString::fromULong(i, 10, OvLocale::defaultGet()));
        payloadWrite(body, position, OvVariant(i), true);
    }
    uint32Write(body, position, 0);
    uint32Write(body, position, 0);
    return OvStreamBinaryImage::imageWrap(body, OvStreamBinaryImage::plain);
}

void BM_BinaryWideBlockLoad(benchmark::State& state) {
    const OvBinBuffer image = wideImageGet();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        BinaryBenchStream stream;
        stream.bytesLoad(image);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() > wideLoadBudgetSeconds) {
            state.SkipWithError("loading the wide block took longer than its budget");
            break;
        }
    }
    state.counters["image_MB"] = image.length() / 1e6;
}
BENCHMARK(BM_BinaryWideBlockLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
