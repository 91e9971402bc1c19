// Named values: every variant kind written and read back, in memory and through the XML
// text, the defaults, the flag checks, replacing and removing.

#include "framework/streams/OvStreamBinary.h"
#include "framework/streams/tests/StreamTestSupport.h"

#include <cmath>
#include <limits>

namespace streamtest {
namespace {

struct ValueCase {
    const char* label;
    OvVariant value;
};

OvVariant bytes(std::initializer_list<ovU8> items) {
    const std::vector<ovU8> data(items);
    return OvVariant(OvBinBuffer(data.data(), static_cast<std::uint32_t>(data.size())));
}

std::vector<ValueCase> plainCases() {
    return {
        {"empty", OvVariant()},
        {"true", OvVariant(true)},
        {"false", OvVariant(false)},
        {"byte", OvVariant(static_cast<unsigned char>(200))},
        {"char", OvVariant(u'Z')},
        {"char tab", OvVariant(u'\t')},
        {"char quote", OvVariant(u'"')},
        {"char backslash", OvVariant(u'\\')},
        {"char space", OvVariant(u' ')},
        {"char ampersand", OvVariant(u'&')},
        {"char less", OvVariant(u'<')},
        {"char zero", OvVariant(u'\0')},
        {"char cyrillic", OvVariant(u'\u0416')},
        {"uint max", OvVariant(std::numeric_limits<std::uint32_t>::max())},
        {"int min", OvVariant(std::numeric_limits<std::int32_t>::min())},
        {"uint64 max", OvVariant(std::numeric_limits<unsigned long long>::max())},
        {"int64 min", OvVariant(std::numeric_limits<long long>::min())},
        {"double", OvVariant(2.5)},
        {"double tenth", OvVariant(0.1)},
        {"double third", OvVariant(1.0 / 3.0)},
        {"double large", OvVariant(1.7976931348623157e308)},
        {"double tiny", OvVariant(4.9406564584124654e-324)},
        {"double negative", OvVariant(-123456.789012345)},
        {"bytes", bytes({0x00, 0x7F, 0xFF})},
        {"bytes empty", bytes({})},
        {"string", OvVariant(u"plain")},
        {"string empty", OvVariant(u"")},
        {"string hostile", OvVariant(u"  C:\\a \"b\" & <c> 'd'\t\r\n\x01 \u0416\u00e9 ")},
        {"string escapes", OvVariant(u"\\x20 &amp; \\\\ &#65;")},
        {"string zero", OvVariant(OvString::fromUnits(std::u16string(u"a\0b", 3)))},
    };
}

std::vector<ValueCase> nestedCases() {
    const OvVariant texts(ovTexts({u"one", u"", u"three & four"}));
    OvVariant::Collection inner{OvVariant(5), texts};
    return {
        {"texts", texts},
        {"texts empty", OvVariant(OvStringArray())},
        {"collection", OvVariant(OvVariant::Collection{OvVariant(1), OvVariant(u"x"),
                                                       OvVariant(OvVariant::Collection(inner))})},
        {"collection empty", OvVariant(OvVariant::Collection())},
    };
}

void expectSame(const OvVariant& actual, const OvVariant& expected, const char* label) {
    SCOPED_TRACE(label);
    ASSERT_EQ(actual.typeGet(), expected.typeGet());
    switch (expected.typeGet()) {
    case OvVariant::VAR_EMPTY:
        return;
    case OvVariant::VAR_DOUBLE:
        EXPECT_EQ(actual.asDouble(), expected.asDouble());
        return;
    case OvVariant::VAR_STRING:
        EXPECT_EQ(actual.asString(), expected.asString());
        return;
    case OvVariant::VAR_STRING_COLLECTION:
        EXPECT_EQ(actual.asStringCollection(), expected.asStringCollection());
        return;
    case OvVariant::VAR_VARIANT_COLLECTION:
        ASSERT_EQ(actual.countGet(), expected.countGet());
        for (std::int32_t i = 0; i < expected.countGet(); ++i) {
            expectSame(actual.itemGet(i), expected.itemGet(i), label);
        }
        return;
    default:
        EXPECT_EQ(actual.asString(), expected.asString());
    }
}

// Writes each case under its label, then reads them back from the stream the maker returns.
void roundTrip(const std::vector<ValueCase>& cases,
               OvStreamIntfPtr (*reopen)(const OvStreamIntfPtr& written)) {
    const OvStreamIntfPtr stream = memoryStream();
    ASSERT_TRUE(stream->contextOpenCreate(u"Values"));
    for (const ValueCase& item : cases) {
        stream->valueWrite(OvString::fromUtf8(item.label), item.value);
    }
    const OvStreamIntfPtr read = reopen(stream);
    ASSERT_TRUE(read->contextOpenExisting(u"Values"));
    for (const ValueCase& item : cases) {
        const OvString name = OvString::fromUtf8(item.label);
        ASSERT_TRUE(read->valueExists(name)) << item.label;
        expectSame(read->valueRead(name, OvVariant(u"default")), item.value, item.label);
    }
}

OvStreamIntfPtr sameStream(const OvStreamIntfPtr& written) {
    written->rewind();
    return written;
}

OvStreamIntfPtr throughText(const OvStreamIntfPtr& written) {
    return textStream(textOf(written->asString()));
}

// The tree copied into a binary stream, and read back from that stream's image.
OvStreamIntfPtr throughBinary(const OvStreamIntfPtr& written) {
    const OvStreamIntfPtr binary =
        OvStreamBinary::create(readWrite, OvString(), OvBaseIntfPtr(), OvString());
    binary->fromStream(written);
    return OvStreamBinary::create(readWrite, binary->asString(), OvBaseIntfPtr(), OvString());
}

using ValueTest = StreamTest;

TEST_F(ValueTest, PlainValuesReadBackWithTheirKind) {
    roundTrip(plainCases(), &sameStream);
    roundTrip(plainCases(), &throughText);
    roundTrip(plainCases(), &throughBinary);
}

TEST_F(ValueTest, CollectionsReadBackWithTheirNesting) {
    roundTrip(nestedCases(), &sameStream);
    roundTrip(nestedCases(), &throughText);
    roundTrip(nestedCases(), &throughBinary);
}

TEST_F(ValueTest, ObjectValuesReadBackAsNewObjects) {
    for (auto reopen : {&sameStream, &throughText, &throughBinary}) {
        const OvStreamIntfPtr stream = memoryStream();
        OvBaseIntfPtr probe = Probe::create();
        as<Probe>(probe).count = 4;
        as<Probe>(probe).payload = OvVariant(ovTexts({u"a", u"b"}));
        stream->valueWrite(u"object", OvVariant(probe));
        stream->valueWrite(u"nothing", OvVariant(OvBaseIntfPtr()));
        stream->valueWrite(u"mixed",
                           OvVariant(OvVariant::Collection{OvVariant(7), OvVariant(probe)}));
        const OvStreamIntfPtr read = reopen(stream);

        const OvBaseIntfPtr copy = read->valueRead(u"object", OvVariant()).asExistingObject();
        EXPECT_NE(copy.get(), probe.get());
        EXPECT_EQ(as<Probe>(copy).count, 4);
        EXPECT_EQ(as<Probe>(copy).payload.asStringCollection(), ovTexts({u"a", u"b"}));
        EXPECT_EQ(read->valueRead(u"nothing", OvVariant(1)).typeGet(), OvVariant::VAR_EMPTY);
        const OvVariant mixed = read->valueRead(u"mixed", OvVariant());
        ASSERT_EQ(mixed.countGet(), 2);
        EXPECT_EQ(as<Probe>(mixed.itemGet(1).asExistingObject()).count, 4);
    }
}

TEST_F(ValueTest, MissingValuesGiveTheDefaultAsItIs) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->valueWrite(u"stored empty", OvVariant());
    stream->valueWrite(u"number", OvVariant(5));
    expectSame(stream->valueRead(u"absent", OvVariant(u"dflt")), OvVariant(u"dflt"), "default");
    EXPECT_EQ(stream->valueRead(u"absent", OvVariant()).typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_EQ(stream->valueRead(u"stored empty", OvVariant(3)).typeGet(), OvVariant::VAR_EMPTY);
    expectSame(stream->valueRead(u"number", OvVariant(u"text")), OvVariant(5), "stored kind");
    EXPECT_FALSE(stream->valueExists(u"Number"));
}

TEST_F(ValueTest, FlagsAreCheckedBeforeAnythingChanges) {
    const OvStreamIntfPtr writeOnly = memoryStream(OvStreamFlag::Write);
    EXPECT_EQ(ovThrownMessage([&] { writeOnly->valueRead(u"absent", OvVariant()); }),
              u"Stream is not configured for reading");
    EXPECT_EQ(ovThrownMessage([&] { writeOnly->valueReadObject(u"absent", Probe::create()); }),
              u"Stream is not configured for reading");
    const OvStreamIntfPtr readOnly = memoryStream(OvStreamFlag::Read);
    EXPECT_EQ(ovThrownMessage([&] { readOnly->valueWrite(u"x", 1); }),
              u"Stream is not configured for writing");
    EXPECT_TRUE(readOnly->isEmpty());
}

TEST_F(ValueTest, RewritingMovesTheValueToTheEnd) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->valueWrite(u"a", 1);
    stream->valueWrite(u"b", 2);
    stream->valueWrite(u"a", 3);
    const std::string text = textOf(stream->asString());
    EXPECT_LT(text.find("NAME=\"b\""), text.find("NAME=\"a\""));
    EXPECT_EQ(text.find("NAME=\"a\""), text.rfind("NAME=\"a\""));
    EXPECT_EQ(stream->valueRead(u"a", OvVariant()).asLong(), 3);
}

TEST_F(ValueTest, RewritingReplacesEveryEarlierTwin) {
    const OvStreamIntfPtr stream =
        textStream(documentOf("<VALUE NAME=\"x\" TYPE=\"VAR_INT\">1</VALUE><VALUE NAME=\"x\" "
                              "TYPE=\"VAR_INT\">2</VALUE>"));
    stream->valueWrite(u"x", 3);
    EXPECT_EQ(stream->valueRead(u"x", OvVariant()).asLong(), 3);
    stream->valueRemove(u"x");
    EXPECT_FALSE(stream->valueExists(u"x"));
    stream->valueRemove(u"x");
}

TEST_F(ValueTest, AFailedWriteKeepsTheOldValue) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->valueWrite(u"x", 1);
    int anything = 0;
    OvBaseIntfPtr failing = Probe::create();
    as<Probe>(failing).payload = OvVariant(static_cast<void*>(&anything));
    const OvVariant refused[] = {OvVariant(static_cast<void*>(&anything)), OvVariant(failing)};
    for (const OvVariant& value : refused) {
        EXPECT_EQ(ovThrownMessage([&] { stream->valueWrite(u"x", value); }),
                  u"Streaming of values of type 'Pointer', is not supported");
        EXPECT_EQ(stream->valueRead(u"x", OvVariant()).asLong(), 1);
        EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
    }
    const std::string text = textOf(stream->asString());
    EXPECT_EQ(text.find("NAME=\"x\""), text.rfind("NAME=\"x\""));
    EXPECT_EQ(text.find("OBJECT"), std::string::npos);
    EXPECT_EQ(ovThrownMessage([&] { stream->valueWrite(OvString(), 1); }),
              u"Block 'VALUE' should have a name");
}

TEST_F(ValueTest, ReadObjectFillsTheGivenObject) {
    const OvStreamIntfPtr stream = memoryStream();
    OvBaseIntfPtr written = Probe::create();
    as<Probe>(written).title = u"kept";
    stream->valueWrite(u"probe", OvVariant(written));
    stream->valueWrite(u"number", 5);

    OvBaseIntfPtr target = Probe::create();
    stream->valueReadObject(u"probe", target);
    EXPECT_EQ(as<Probe>(target).title, u"kept");
    as<Probe>(target).title = u"untouched";
    stream->valueReadObject(u"absent", target);
    EXPECT_EQ(as<Probe>(target).title, u"untouched");
    EXPECT_EQ(ovThrownMessage([&] { stream->valueReadObject(u"number", target); }),
              u"Value 'number' does not contain an object data");
    EXPECT_TRUE(stream->valueExists(u"number"));
    EXPECT_EQ(ovThrownMessage([&] { stream->valueReadObject(u"probe", FullList::create()); }),
              u"Object type name does not match stream entry, expected 'TestStreamFullList' got "
              u"'TestStreamProbe'");
    EXPECT_TRUE(stream->valueExists(u"number"));
}

TEST_F(ValueTest, UnreadableTypesAreRefused) {
    const OvStreamIntfPtr stream = textStream(documentOf(
        "<VALUE NAME=\"p\" TYPE=\"VAR_POINTER\"/><VALUE NAME=\"o\" TYPE=\"VAR_OBJECT\"/>"));
    EXPECT_EQ(ovThrownMessage([&] { stream->valueRead(u"p", OvVariant()); }),
              u"Pointer type serialization is not supported");
    const OvVariant object = stream->valueRead(u"o", OvVariant());
    EXPECT_EQ(object.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_TRUE(object.asObject().isNull());
    OvBaseIntfPtr target = Probe::create();
    EXPECT_EQ(ovThrownMessage([&] { stream->valueReadObject(u"o", target); }),
              u"Object type name does not match stream entry, expected 'TestStreamProbe' got ''");
}

} // namespace
} // namespace streamtest
