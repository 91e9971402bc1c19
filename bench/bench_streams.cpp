// Loading and saving a settings document of 1,000 named values of mixed kinds through the XML
// stream, beside pugixml alone parsing and writing the same document.

#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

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

class ByteStringWriter : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
    }
    std::string bytes;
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
        ByteStringWriter writer;
        parsed.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.bytes.size());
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

// Whole files: the stream replaces its file through a flushed temporary file.
void BM_PugixmlFileRoundTrip(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "bench_pugixml.xml").string();
    const OvBinBuffer& document = documentGet();
    pugi::xml_document seed;
    seed.load_buffer(document.data(), document.length(),
                     pugi::parse_default | pugi::parse_declaration);
    seed.save_file(path.c_str(), "\t", pugi::format_indent, pugi::encoding_utf8);
    for (auto _ : state) {
        pugi::xml_document parsed;
        parsed.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
        parsed.save_file(path.c_str(), "\t", pugi::format_indent, pugi::encoding_utf8);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_PugixmlFileRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_StreamFileRoundTrip(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "bench_stream.xml").string();
    const OvString name = OvString::fromUtf8(path);
    const std::uint32_t flags = OvStreamFlag::Read | OvStreamFlag::Write | OvStreamFlag::File;
    {
        BenchStream stream;
        stream.bytesLoad(documentGet());
        stream.save(name);
    }
    for (auto _ : state) {
        // Loading marks the stream changed, so it writes its file when it goes.
        const OvStreamIntfPtr stream = OvStreamXml::create(flags, name, OvBaseIntfPtr());
        benchmark::DoNotOptimize(stream->isEmpty());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_StreamFileRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
