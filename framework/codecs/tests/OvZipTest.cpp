// The zlib wrapper: complete streams out, whole streams in, and refusal of streams that are
// damaged, cut short, framed otherwise or too large.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvZipCompressor.h"
#include "framework/codecs/OvZipDecompressor.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

using codecstest::bytesOf;

OvBinBuffer randomBytes(std::uint32_t length, std::uint32_t seed) {
    std::mt19937 random(seed);
    OvBinBuffer bytes(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<ovU8>(random());
    }
    return bytes;
}

// Text-like bytes: they compress, as the program's data does.
OvBinBuffer textBytes(std::uint32_t length) {
    OvBinBuffer bytes(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<ovU8>("0123456789;radon\n"[(i * 7 + i / 13) % 17]);
    }
    return bytes;
}

OvBinBuffer compressed(const OvBinBuffer& input) {
    return OvZipCompressor(9, 8, 0).compress(input);
}

OvBinBuffer decompressed(const OvBinBuffer& input) {
    return OvZipDecompressor().decompress(input);
}

// A stream made by zlib directly with other framing or a preset dictionary.
OvBinBuffer foreignStream(const OvBinBuffer& input, int windowBits, bool withDictionary) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    if (withDictionary) {
        static const Bytef dictionary[] = "radon";
        deflateSetDictionary(&stream, dictionary, sizeof dictionary - 1);
    }
    std::vector<Bytef> out(deflateBound(&stream, input.length()) + 32);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = input.length();
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    const OvBinBuffer result(out.data(), static_cast<std::uint32_t>(stream.total_out));
    deflateEnd(&stream);
    return result;
}

TEST(OvZip, EmptyStaysEmpty) {
    EXPECT_EQ(compressed(OvBinBuffer()).length(), 0u);
    EXPECT_EQ(decompressed(OvBinBuffer()).length(), 0u);
}

// Inputs whose output crosses the 0x20000-byte work area, exactly fills it, or stays small.
TEST(OvZip, RoundTripsThroughAnyZlibInflater) {
    const OvBinBuffer inputs[] = {
        bytesOf("x"),           textBytes(1000),        textBytes(0x20000),
        textBytes(0x20001),     textBytes(3 * 0x20000), randomBytes(0x20000 - 11, 1),
        randomBytes(300000, 2),
    };
    for (const OvBinBuffer& input : inputs) {
        SCOPED_TRACE(input.length());
        const OvBinBuffer stream = compressed(input);
        ASSERT_GE(stream.length(), 6u);
        EXPECT_EQ(stream[0], 0x78);
        EXPECT_EQ(stream[1], 0xDA);

        std::vector<Bytef> restored(input.length() + 1);
        uLongf restoredLength = static_cast<uLongf>(restored.size());
        ASSERT_EQ(uncompress(restored.data(), &restoredLength, stream.data(), stream.length()),
                  Z_OK);
        EXPECT_EQ(OvBinBuffer(restored.data(), static_cast<std::uint32_t>(restoredLength)), input);
        EXPECT_EQ(decompressed(stream), input);
    }
}

TEST(OvZip, OneObjectServesManyCalls) {
    OvZipCompressor compressor(9, 8, 0);
    OvZipDecompressor decompressor;
    const OvBinBuffer input = textBytes(5000);
    const OvBinBuffer first = compressor.compress(input);
    EXPECT_EQ(compressor.compress(input), first);
    EXPECT_THROW(decompressor.decompress(bytesOf("not a zlib stream")), OvException);
    EXPECT_EQ(decompressor.decompress(first), input);
}

// Handed over piece by piece, the output is the whole in order; a damaged stream is refused
// as the whole one is, and the size limit counts every piece.
TEST(OvZip, PiecesMakeTheWholeOutput) {
    const OvBinBuffer input = randomBytes(700001, 3);
    OvBinBuffer joined;
    std::uint32_t pieces = 0;
    OvZipDecompressor().decompress(compressed(input), [&](const ovU8* bytes, std::uint32_t count) {
        joined.append(count, bytes);
        ++pieces;
    });
    EXPECT_EQ(joined, input);
    EXPECT_GT(pieces, 1u);

    const auto ignored = [](const ovU8*, std::uint32_t) {};
    const OvBinBuffer stream = compressed(input);
    const OvBinBuffer cut(stream.data(), stream.length() / 2);
    EXPECT_EQ(ovThrownMessage([&] { OvZipDecompressor().decompress(cut, ignored); }),
              OvString(u"ZIP input data is corrupted"));
    const OvBinBuffer beyond = compressed(OvBinBuffer(OvZipDecompressor::outputLimit + 1));
    EXPECT_EQ(ovThrownMessage([&] { OvZipDecompressor().decompress(beyond, ignored); }),
              OvString(u"ZIP output exceeds the size limit"));
}

// Hexadecimal digits as UTF-16 units with repeats, as a data file's body holds them: the
// searches of levels 6 and 9 find different matches in them.
OvBinBuffer hexUnits(std::uint32_t units) {
    std::mt19937 random(7);
    OvBinBuffer bytes(units * 2);
    for (std::uint32_t i = 0; i < units; ++i) {
        const std::uint32_t repeatFrom = i >= 64 && random() % 4 == 0 ? i - 1 - random() % 64 : i;
        bytes[2 * i] = repeatFrom == i ? static_cast<ovU8>("0123456789ABCDEF"[random() % 16])
                                       : bytes[2 * repeatFrom];
        bytes[2 * i + 1] = 0;
    }
    return bytes;
}

// The stream after its two header bytes: the deflate data and the Adler-32 trailer.
OvBinBuffer afterHeader(const OvBinBuffer& stream) {
    return OvBinBuffer(stream.data() + 2, stream.length() - 2);
}

TEST(OvZip, SearchLimitsHoldInEveryCallAndTheHeaderKeepsTheLevel) {
    const OvBinBuffer input = hexUnits(200000);
    const OvBinBuffer defaultLevel = foreignStream(input, 15, false);
    ASSERT_NE(afterHeader(compressed(input)), afterHeader(defaultLevel));
    OvZipCompressor compressor(9, 8, 0);
    compressor.searchLimitsSet({8, 16, 128, 128});
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        const OvBinBuffer stream = compressor.compress(input);
        ASSERT_GE(stream.length(), 6u);
        EXPECT_EQ(stream[0], 0x78);
        EXPECT_EQ(stream[1], 0xDA);
        EXPECT_EQ(afterHeader(stream), afterHeader(defaultLevel));
        EXPECT_EQ(decompressed(stream), input);
    }
}

TEST(OvZip, TrailingBytesAfterTheStreamAreIgnored) {
    const OvBinBuffer input = textBytes(777);
    OvBinBuffer stream = compressed(input);
    stream.append(bytesOf("trailing"));
    EXPECT_EQ(decompressed(stream), input);
}

TEST(OvZip, DamagedStreamsAreRefused) {
    const OvBinBuffer input = textBytes(70000);
    const OvBinBuffer stream = compressed(input);
    OvBinBuffer badCheck = stream;
    badCheck[badCheck.length() - 1] ^= 0x01;
    OvBinBuffer badHeader = stream;
    badHeader[1] ^= 0x01;

    struct Case {
        const char* what;
        OvBinBuffer data;
        const char16_t* message;
    } cases[] = {
        {"cut after the header", OvBinBuffer(stream.data(), 2), u"ZIP input data is corrupted"},
        {"cut short", OvBinBuffer(stream.data(), stream.length() / 2),
         u"ZIP input data is corrupted"},
        {"without its check", OvBinBuffer(stream.data(), stream.length() - 4),
         u"ZIP input data is corrupted"},
        {"wrong check", badCheck, u"ZIP input data is corrupted"},
        {"wrong header", badHeader, u"ZIP input data is corrupted"},
        {"gzip framing", foreignStream(input, 31, false), u"ZIP input data is corrupted"},
        {"raw deflate", foreignStream(input, -15, false), u"ZIP input data is corrupted"},
        {"preset dictionary", foreignStream(input, 15, true), u"A preset dictionary is needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ovThrownMessage([&] { decompressed(c.data); }), OvString(c.message));
    }
}

TEST(OvZip, OutputIsCappedAtTheLimit) {
    // Run-length deflate of zeros: quick to make, and a thousand times smaller than its output.
    OvZipCompressor zeros(1, 9, Z_RLE);
    const OvBinBuffer atLimit(OvZipDecompressor::outputLimit);
    EXPECT_EQ(decompressed(zeros.compress(atLimit)).length(), OvZipDecompressor::outputLimit);

    const OvBinBuffer beyond(OvZipDecompressor::outputLimit + 1);
    EXPECT_EQ(ovThrownMessage([&] { decompressed(zeros.compress(beyond)); }),
              OvString(u"ZIP output exceeds the size limit"));
}

TEST(OvZip, RefusedSettingsFailConstruction) {
    EXPECT_EQ(ovThrownMessage([] { OvZipCompressor(42, 8, 0); }),
              OvString(u"Could not initialize zip compressor"));
}

} // namespace
