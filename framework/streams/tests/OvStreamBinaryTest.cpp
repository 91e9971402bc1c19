// The binary storage form: the byte encodings of texts and payloads, the image checks, the
// body forms, and files.

#include "framework/streams/OvStreamBinary.h"
#include "framework/streams/OvStreamBinaryCodec.h"
#include "framework/streams/OvStreamBinaryImage.h"
#include "framework/streams/tests/StreamTestSupport.h"

#include <fstream>

namespace streamtest {
namespace {

using namespace OvStreamBinaryCodec;

const OvString beyondEnd =
    u"Error parsing binary stream. Trying to read data beyond the end block.";

OvBinBuffer bytesOf(std::initializer_list<ovU8> items) {
    const std::vector<ovU8> data(items);
    return OvBinBuffer(data.data(), static_cast<std::uint32_t>(data.size()));
}

TEST(OvStreamBinaryCodecTest, PayloadBytes) {
    const struct {
        const char* label;
        OvVariant value;
        bool withType;
        OvBinBuffer bytes;
    } cases[] = {
        {"empty text", OvVariant(u""), false, bytesOf({0, 0, 0, 0})},
        {"abc", OvVariant(u"abc"), false, bytesOf({3, 0, 0, 0, 0x61, 0x62, 0x63})},
        {"A", OvVariant(u'A'), false, bytesOf({0x41, 0, 0, 0})},
        {"int -1", OvVariant(-1), false, bytesOf({0xFF, 0xFF, 0xFF, 0xFF})},
        {"uint max", OvVariant(4294967295u), false, bytesOf({0xFF, 0xFF, 0xFF, 0xFF})},
        {"uint 1 typed", OvVariant(1u), true, bytesOf({4, 0, 0, 0, 1, 0, 0, 0})},
        {"object typed", OvVariant(OvBaseIntfPtr()), true, bytesOf({0x0D, 0, 0, 0})},
        {"no bytes", OvVariant(OvBinBuffer()), false, bytesOf({0, 0, 0, 0})},
        {"true", OvVariant(true), false, bytesOf({1})},
        {"double", OvVariant(1.0), false, bytesOf({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.label);
        OvBinBuffer buffer;
        std::uint32_t position = 0;
        payloadWrite(buffer, position, item.value, item.withType);
        EXPECT_TRUE(buffer == item.bytes);
        EXPECT_EQ(position, item.bytes.length());
        std::uint32_t readPosition = item.withType ? 4 : 0;
        const OvVariant read =
            payloadRead(buffer, readPosition, buffer.length(), item.value.typeGet());
        if (item.value.typeGet() <= OvVariant::VAR_STRING) {
            EXPECT_TRUE(read == item.value);
        } else {
            EXPECT_EQ(read.typeGet(), OvVariant::VAR_EMPTY);
        }
        EXPECT_EQ(readPosition, position);
    }
}

TEST(OvStreamBinaryCodecTest, ReadingAcceptsWhatTheWriterNeverWrites) {
    const OvBinBuffer character = bytesOf({0x41, 0, 0xFF, 0xFF});
    std::uint32_t position = 0;
    EXPECT_EQ(payloadRead(character, position, 4, OvVariant::VAR_CHAR).asChar(), u'A');
    const OvBinBuffer flag = bytesOf({2});
    position = 0;
    EXPECT_TRUE(payloadRead(flag, position, 1, OvVariant::VAR_BOOL).asBool());
}

TEST(OvStreamBinaryCodecTest, WritesGrowTheBufferWithZeros) {
    OvBinBuffer buffer = bytesOf({9, 9, 9, 9});
    std::uint32_t position = 10;
    uint32Write(buffer, position, 0x01020304);
    EXPECT_EQ(buffer.length(), 14u);
    EXPECT_EQ(position, 14u);
    EXPECT_TRUE(buffer == bytesOf({9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1}));
    position = 0;
    uint32Write(buffer, position, 0);
    EXPECT_EQ(buffer.length(), 14u);
}

TEST(OvStreamBinaryCodecTest, FieldsBeyondTheEndAreRefused) {
    const OvBinBuffer seven = bytesOf({1, 2, 3, 4, 5, 6, 7});
    std::uint32_t position = 0;
    EXPECT_EQ(ovThrownMessage([&] { payloadRead(seven, position, 7, OvVariant::VAR_DOUBLE); }),
              beyondEnd);
    EXPECT_EQ(position, 0u);
    for (std::uint32_t type : {OvVariant::VAR_STRING, OvVariant::VAR_BIN_BUFFER}) {
        const OvBinBuffer claims = bytesOf({9, 0, 0, 0, 0x61, 0x62});
        position = 0;
        EXPECT_EQ(ovThrownMessage([&] { payloadRead(claims, position, 6, type); }), beyondEnd);
        EXPECT_EQ(position, 4u);
    }
    const OvBinBuffer huge = bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0});
    position = 0;
    EXPECT_EQ(ovThrownMessage([&] { stringRead(huge, position, 5); }), beyondEnd);
    // An end beyond the buffer stops at the buffer's end.
    position = 4;
    EXPECT_EQ(ovThrownMessage([&] { uint32Read(seven, position, 100); }), beyondEnd);
}

class BinaryStreamTest : public StreamFileTest {
protected:
    static OvStreamIntfPtr binary(std::uint32_t flags, const OvString& name,
                                  const OvString& key = OvString()) {
        return OvStreamBinary::create(flags, name, OvBaseIntfPtr(), key);
    }
    // A stream holding a value and an object, as a hexadecimal image.
    static OvString imageOf(std::uint32_t flags, const OvString& key = OvString()) {
        const OvStreamIntfPtr stream = binary(readWrite | flags, OvString(), key);
        EXPECT_TRUE(stream->contextOpenCreate(u"C", 3));
        stream->valueWrite(u"text", OvVariant(u"\u0416 x"));
        OvBaseIntfPtr probe = Probe::create();
        as<Probe>(probe).count = 12;
        stream->objectWrite(probe);
        return stream->asString();
    }
    static void expectContent(const OvStreamIntfPtr& stream) {
        ASSERT_TRUE(stream->contextOpenExisting(u"C"));
        EXPECT_EQ(stream->contextCurrentVersionGet(), 3u);
        EXPECT_EQ(stream->valueRead(u"text", OvVariant()).asString(), u"\u0416 x");
        ASSERT_TRUE(stream->firstRootObjectLocate());
        EXPECT_EQ(as<Probe>(stream->objectCreate()).count, 12);
    }
};

TEST_F(BinaryStreamTest, EveryBodyFormReadsBack) {
    const OvString key = u"a key text that is long enough for the cipher";
    expectContent(binary(readWrite, imageOf(0)));
    expectContent(binary(readWrite, imageOf(OvStreamFlag::Compressed)));
    const OvString enciphered = imageOf(OvStreamFlag::Encrypted, key);
    expectContent(binary(readWrite, enciphered, key));
    const OvString noKey = u"Encrypted flag was specified, but encryption key is not provided.";
    EXPECT_EQ(ovThrownMessage([&] { binary(readWrite, enciphered); }), noKey);
    EXPECT_EQ(ovThrownMessage([&] { imageOf(OvStreamFlag::Encrypted); }), noKey);
    EXPECT_FALSE(ovThrownMessage([&] {
                     binary(readWrite, enciphered, u"quite another key, long enough for it");
                 }).empty());
}

TEST_F(BinaryStreamTest, ImageChecksComeInOrder) {
    const OvBinBuffer image = OvString::toBinBuffer(imageOf(0));
    const auto failure = [](OvBinBuffer bytes) {
        return ovThrownMessage([&] { binary(readWrite, OvString::fromBinBuffer(bytes)); });
    };
    OvBinBuffer shortImage = image;
    shortImage.resize(19);
    EXPECT_EQ(failure(shortImage), u"Binary stream size is too small.");
    OvBinBuffer foreign = image;
    foreign[0] = 'X';
    foreign[5] = 0x7F;
    EXPECT_EQ(failure(foreign), u"Binary stream ID mismatch. Stream format is not recognized.");
    OvBinBuffer cut = image;
    cut.resize(image.length() - 1);
    EXPECT_EQ(failure(cut), u"Binary stream is of wrong length. Stream contents is broken.");
    OvBinBuffer damaged = image;
    damaged[image.length() - 1] ^= 1;
    EXPECT_EQ(failure(damaged), u"Binary stream CRC check failed. Stream contents is broken.");
}

// An image may give one block any number of attributes, and a name more than once: the
// last value counts, in the place where the name came first.
TEST(OvStreamBinaryImageTest, WideAttributeSetsReadBackInOrder) {
    constexpr std::uint32_t width = 1000;
    const auto nameOf = [](std::uint32_t i) {
        return OvString(u"a") + OvString::fromULong(i % width, 10, OvLocale::defaultGet());
    };
    OvBinBuffer body;
    std::uint32_t position = 0;
    for (std::uint32_t field : {0u, 1u, std::uint32_t(OvStreamBlock::CONTEXT)}) {
        uint32Write(body, position, field);
    }
    stringWrite(body, position, u"Wide");
    uint32Write(body, position, width + width / 2);
    for (std::uint32_t i = 0; i < width + width / 2; ++i) {
        stringWrite(body, position, nameOf(i));
        payloadWrite(body, position, OvVariant(i), true);
    }
    uint32Write(body, position, 0);
    uint32Write(body, position, 0);

    OvStreamBlock root(nullptr, OvStreamBlock::CONTEXT, u"ROOT");
    OvStreamBinaryImage::blocksRead(body, root);
    OvStreamBlock again(nullptr, OvStreamBlock::CONTEXT, u"ROOT");
    OvStreamBinaryImage::blocksRead(
        OvStreamBinaryImage::bodyGet(OvStreamBinaryImage::imageBuild(root, 0, OvString()),
                                     OvString()),
        again);
    for (const OvStreamBlock* read : {&root, &again}) {
        const OvStreamBlock& wide = *read->childFind(u"Wide", OvStreamBlock::CONTEXT);
        const OvStreamBlockAttributes& attributes = *wide.attributesGet();
        ASSERT_EQ(attributes.countGet(), width);
        for (std::uint32_t i = 0; i < width; ++i) {
            EXPECT_EQ(attributes.nameGet(i), nameOf(i));
            const std::uint32_t last = i < width / 2 ? i + width : i;
            EXPECT_EQ(wide.attributeGet(nameOf(i), true).asULong(), last);
        }
    }
}

TEST_F(BinaryStreamTest, FilesAreSavedAndLoaded) {
    {
        const OvStreamIntfPtr stream = binary(settingsFlags, fileOf("data.bin"));
        ASSERT_TRUE(stream->contextOpenCreate(u"C", 3));
        stream->valueWrite(u"text", OvVariant(u"\u0416 x"));
        OvBaseIntfPtr probe = Probe::create();
        as<Probe>(probe).count = 12;
        stream->objectWrite(probe);
    }
    expectContent(binary(settingsFlags, fileOf("data.bin")));
    std::ofstream(pathOf("data.bin"), std::ios::binary | std::ios::app) << "x";
    EXPECT_EQ(textOf(ovThrownMessage([&] { binary(settingsFlags, fileOf("data.bin")); })),
              "Could not load Binary stream '" + pathOf("data.bin") +
                  "', 'Binary stream is of wrong length. Stream contents is broken.'");
}

TEST_F(BinaryStreamTest, TheClassRecord) {
    const OvClassDescriptor& record = OvStreamBinary::classInfoGetStatic();
    EXPECT_EQ(record.ancestorGet(), &OvStream::classInfoGetStatic());
    EXPECT_EQ(record.methodsGet().size() + record.classMethodsGet().size(), 3u);
    const OvBaseIntfPtr created =
        record.classCall(u"new", OvVariant(readWrite), OvVariant(OvString())).asExistingObject();
    const OvReflectedClassIntfPtr reflected(created);
    reflected->propertySet(u"key", OvVariant(u"k"));
    EXPECT_EQ(reflected->propertyGet(u"key").asString(), u"k");
    EXPECT_EQ(reflected->propertyDescriptionGet(u"key"), u"\nEncryption key");
}

} // namespace
} // namespace streamtest
