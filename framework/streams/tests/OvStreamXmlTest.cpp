// The XML form on texts: the document it writes, the checks of a document, and the reading of
// hand-written documents.

#include "framework/streams/OvStreamXmlReader.h"
#include "framework/streams/tests/StreamTestSupport.h"

#include <pugixml.hpp>

#include <sstream>

namespace streamtest {
namespace {

using XmlTest = StreamTest;

const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

OvString loadFailure(const std::string& document) {
    return ovThrownMessage([&] { textStream(document); });
}

TEST_F(XmlTest, DocumentLayoutFollowsTheExample) {
    OvStreamXml stream(readWrite, 1, OvString(), OvBaseIntfPtr());
    ASSERT_TRUE(stream.contextOpenCreate(u"Main"));
    stream.valueWrite(u"Path", OvVariant(u"C:\\a \"b\""));
    stream.valueWrite(u"Count", OvVariant(3));
    EXPECT_EQ(textOf(stream.asString()),
              declaration +
                  "<CONTEXT NAME=\"ROOT\" VERSION=\"1\">\n"
                  "\t<CONTEXT NAME=\"Main\">\n"
                  "\t\t<VALUE NAME=\"Path\" TYPE=\"VAR_STRING\">C:\\\\a \\x22b\\x22</VALUE>\n"
                  "\t\t<VALUE NAME=\"Count\" TYPE=\"VAR_INT\">3</VALUE>\n"
                  "\t</CONTEXT>\n"
                  "</CONTEXT>\n");
    EXPECT_EQ(textOf(memoryStream()->asString()), declaration + "<CONTEXT NAME=\"ROOT\" />\n");
}

// The writer lays the document out itself: pugixml, reading it and writing it indented
// again, must give the very same bytes, whatever the texts hold. Only an empty text, which
// pugixml's reading drops, keeps its two tags.
TEST_F(XmlTest, TheLayoutIsPugixmlsIndentedLayout) {
    static constexpr char16_t units[] =
        u"  <a> & \"b\" 'c' \\ \t\r\n\x01\x1F\0 \u0416\U0001F600 ]]> \x7F";
    const OvString hostile = OvString::fromUnits(std::u16string_view(units, std::size(units) - 1));
    // Type names are written without the backslash escapes of names and values.
    const std::string typeName = "T&lt;&gt;&quot;'&#1;&#9;\xD0\x96";
    const OvStreamIntfPtr stream = textStream(documentOf(
        "<OBJECT TYPENAME=\"O\"><FIELDS><FIELD NAME=\"f\" TYPE=\"VAR_OBJECT\" TYPENAME=\"" +
        typeName + "\"><OBJECT NAME=\"" + typeName + "\"/></FIELD></FIELDS></OBJECT>"));
    ASSERT_TRUE(stream->contextOpenCreate(hostile, 4));
    stream->valueWrite(hostile, OvVariant(hostile));
    for (char16_t unit : {u'&', u'<', u'>', u'"', u'\0', u'\t', u'\x7F', u'\u0416'}) {
        stream->valueWrite(OvString(u"c") + OvString::fromUnits(std::u16string(1, unit)),
                           OvVariant(unit));
    }
    stream->valueWrite(u"list", OvVariant(ovTexts({u"&amp;", u"]]>"})));
    stream->valueWrite(u"bytes", OvVariant(OvString::toBinBuffer(u"00FF")));
    stream->valueWrite(u"none", OvVariant());
    stream->valueWrite(u"numbers", OvVariant(OvVariant::Collection{
                                       OvVariant(-1), OvVariant(2.5), OvVariant(true),
                                       OvVariant(18446744073709551615ULL)}));
    ASSERT_TRUE(stream->contextOpenCreate(u"empty"));
    stream->contextCurrentClose();
    OvBaseIntfPtr probe = Probe::create();
    as<Probe>(probe).title = hostile;
    stream->objectWrite(probe);

    const std::string written = textOf(stream->asString());
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(written.data(), written.size(),
                                   pugi::parse_default | pugi::parse_declaration));
    std::ostringstream rewritten;
    parsed.save(rewritten, "\t", pugi::format_indent, pugi::encoding_utf8);
    EXPECT_EQ(written, rewritten.str());
    EXPECT_NE(written.find("<VALUE NAME=\"bytes\" TYPE=\"VAR_BIN_BUFFER\">00FF</VALUE>"),
              std::string::npos);

    const OvStreamIntfPtr empty = memoryStream();
    empty->valueWrite(u"e", OvVariant(u""));
    EXPECT_NE(textOf(empty->asString()).find("\n\t<VALUE NAME=\"e\" TYPE=\"VAR_STRING\"></VALUE>\n"),
              std::string::npos);
}

TEST_F(XmlTest, DoublesAreWrittenToReadBackEqual) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->valueWrite(u"pi", OvVariant(3.14159265));
    stream->valueWrite(u"round", OvVariant(2.0));
    const std::string text = textOf(stream->asString());
    EXPECT_NE(text.find(">3.14159265</VALUE>"), std::string::npos);
    EXPECT_NE(text.find(">2</VALUE>"), std::string::npos);
}

TEST_F(XmlTest, DocumentChecks) {
    struct Case {
        const char* label;
        std::string document;
        const char16_t* failure; // null: loads
    };
    const std::string root = "<CONTEXT NAME=\"ROOT\"/>";
    const Case cases[] = {
        {"upper-case encoding", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + root, nullptr},
        {"lower-case encoding", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + root, nullptr},
        {"element before the root",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><Other/><CONTEXT NAME=\"ROOT\"/>", nullptr},
        {"latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + root,
         u"Document encoding is not supported, expected 'utf-8'"},
        {"no encoding", "<?xml version=\"1.0\"?>" + root,
         u"Document encoding is not supported, expected 'utf-8'"},
        {"version 1.1", "<?xml version=\"1.1\" encoding=\"UTF-8\"?>" + root,
         u"Document version is not supported, expected 1.0"},
        {"no declaration", root,
         u"Document is malformed, XML document declaration node is missing"},
        {"root named Root", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONTEXT NAME=\"Root\"/>",
         u"Document is malformed, 'ROOT' element is expected at root"},
        {"no context", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VALUE/>",
         u"Document is malformed, 'ROOT' element is expected at root"},
        {"not XML", "<?xml version=\"1.0\"?><CONTEXT",
         u"Could not parse XML document, document is malformed"},
        {"encrypted", "", u"Encryption is not supported in OvStreamXml"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.label);
        if (std::string(item.label) == "encrypted") {
            for (std::uint32_t flags :
                 {OvStreamFlag::Encrypted | OvStreamFlag::Compressed, OvStreamFlag::Encrypted}) {
                EXPECT_EQ(ovThrownMessage([&] { memoryStream(flags); }), item.failure);
            }
            EXPECT_EQ(ovThrownMessage([&] { memoryStream(OvStreamFlag::Compressed); }),
                      u"Compression is not supported in OvStreamXml");
        } else if (item.failure == nullptr) {
            EXPECT_TRUE(textStream(item.document)->isEmpty());
        } else {
            EXPECT_EQ(loadFailure(item.document), item.failure);
        }
    }
}

TEST_F(XmlTest, NodesThatAreNoBlocksAreRefused) {
    const struct {
        const char* body;
        const char16_t* failure;
    } cases[] = {
        {"<Value NAME=\"x\"/>", u"Unknown XML stream node 'Value'"},
        {"text", u"Unknown XML stream node ''"},
        {"<VALUE NAME=\"x\" TYPE=\"VAR_VARIANT_COLLECTION\"><ITEMS><ITEM/></ITEMS></VALUE>",
         u"XML Stream is malformed, expected attribute 'IDX', is not found"},
        {"<VALUE NAME=\"x\" TYPE=\"VAR_FOO\"/>",
         u"Item 'VAR_FOO' does not exist in 'OvVariantType'"},
        {"<FIELD NAME=\"f\"/>", u"Block 'FIELD' may not be added to Block 'CONTEXT'"},
        {"<CONTEXT NAME=\"ROOT\"/>", u"Only Root Block may have a name 'ROOT'"},
        {"<VALUE TYPE=\"VAR_INT\">1</VALUE>", u"Block 'VALUE' should have a name"},
        {"<VALUE NAME=\"x\" TYPE=\"VAR_INT\">one</VALUE>", nullptr},
        {"<CONTEXT NAME=\"c\" VERSION=\"v1\"/>", nullptr},
        {"<VALUE NAME=\"x\" TYPE=\"VAR_STRING\">&amp;x</VALUE>", u"Unknown XML sequence '&x'"},
        {"<VALUE NAME=\"x\" TYPE=\"VAR_STRING\">a\\q</VALUE>",
         u"Unknown string escape sequence with character 'q'"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.body);
        const OvString failure = loadFailure(documentOf(item.body));
        if (item.failure != nullptr) {
            EXPECT_EQ(failure, item.failure);
        } else {
            EXPECT_FALSE(failure.empty());
        }
    }
}

TEST_F(XmlTest, PayloadTextsAreConvertedByTheirType) {
    const struct {
        const char* type;
        const char* text;
        OvVariant expected;
    } cases[] = {
        {"VAR_BOOL", "false", OvVariant(false)},
        {"VAR_BOOL", "0", OvVariant(false)},
        {"VAR_BOOL", "", OvVariant(false)},
        {"VAR_BOOL", "true", OvVariant(true)},
        {"VAR_BOOL", "2", OvVariant(true)},
        {"VAR_UINT", "4000000000", OvVariant(4000000000u)},
        {"VAR_INT", "-12", OvVariant(-12)},
        {"VAR_DOUBLE", "3.14159", OvVariant(3.14159)},
        {"VAR_DOUBLE", "1e-3", OvVariant(0.001)},
        {"VAR_UINT64", "18446744073709551615", OvVariant(18446744073709551615ULL)},
        {"VAR_INT64", "-9223372036854775808", OvVariant(-9223372036854775807LL - 1)},
        {"VAR_DOUBLE", "-0.5", OvVariant(-0.5)},
        {"VAR_BIN_BUFFER", "00ff10", OvVariant(OvString::toBinBuffer(u"00FF10"))},
        {"VAR_BIN_BUFFER", "", OvVariant(OvBinBuffer())},
        {"VAR_STRING", "C:\\temp", OvVariant(u"C:\temp")},
        {"VAR_STRING", "C:\\\\temp", OvVariant(u"C:\\temp")},
        {"VAR_STRING", "\\x41&amp;#66;&#x43;\\x", OvVariant(u"ABCx")},
        {"VAR_CHAR", "\\x20", OvVariant(u' ')},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(std::string(item.type) + " " + item.text);
        const OvStreamIntfPtr stream = textStream(documentOf(
            std::string("<VALUE NAME=\"x\" TYPE=\"") + item.type + "\">" + item.text + "</VALUE>"));
        const OvVariant value = stream->valueRead(u"x", OvVariant());
        EXPECT_EQ(value.typeGet(), item.expected.typeGet());
        EXPECT_TRUE(value == item.expected) << textOf(value.asString());
    }
}

TEST_F(XmlTest, ItemsAndFieldsWrittenByHand) {
    const OvStreamIntfPtr stream = textStream(documentOf(
        "<OBJECT TYPENAME=\"O\"><PROPERTIES><PROPERTY NAME=\"p\" TYPE=\"VAR_VARIANT_COLLECTION\" "
        "LABEL=\"L\\x26\"><ITEM IDX=\"0x1\" TYPE=\"VAR_INT\">11</ITEM>"
        "<ITEM IDX=\"0\" TYPE=\"VAR_INT\">10</ITEM></PROPERTY>"
        "<PROPERTY NAME=\"q\" LABEL=\"lost\" TYPE=\"VAR_INT\">1</PROPERTY></PROPERTIES>"
        "<FIELDS><FIELD NAME=\"f\" LABEL=\"F\"><PROPERTIES/></FIELD></FIELDS></OBJECT>"));
    const std::string written = textOf(stream->asString());
    EXPECT_NE(written.find("<PROPERTY NAME=\"p\" LABEL=\"L\\x26\" TYPE=\"VAR_VARIANT_COLLECTION\">"
                           "\n\t\t\t\t<ITEMS>\n\t\t\t\t\t<ITEM IDX=\"1\" TYPE=\"VAR_INT\">11</ITEM>"
                           "\n\t\t\t\t\t<ITEM IDX=\"0\" TYPE=\"VAR_INT\">10</ITEM>"),
              std::string::npos);
    EXPECT_NE(written.find("<PROPERTY NAME=\"q\" TYPE=\"VAR_INT\">1</PROPERTY>"),
              std::string::npos);
    EXPECT_NE(written.find("<FIELD NAME=\"f\" LABEL=\"F\" TYPENAME=\"f\" TYPE=\"VAR_OBJECT\">\n"
                           "\t\t\t\t<OBJECT TYPENAME=\"f\">\n\t\t\t\t\t<PROPERTIES />"),
              std::string::npos);
}

TEST_F(XmlTest, NamesSurviveWhateverTheyHold) {
    const OvString names[] = {u"a\\b", u"&amp;", u"<x> \"y\" 'z'", u" padded ", u"\t\u0416\x01"};
    const OvStreamIntfPtr stream = memoryStream();
    for (const OvString& name : names) {
        ASSERT_TRUE(stream->contextOpenCreate(name));
        stream->valueWrite(name, OvVariant(name));
        stream->contextCurrentClose();
    }
    const OvStreamIntfPtr read = textStream(textOf(stream->asString()));
    for (const OvString& name : names) {
        SCOPED_TRACE(ovTestText(name));
        ASSERT_TRUE(read->contextOpenExisting(name));
        EXPECT_EQ(read->valueRead(name, OvVariant()).asString(), name);
        read->contextCurrentClose();
    }
}

TEST_F(XmlTest, TwinContextsStayTwo) {
    const std::string body = "<CONTEXT NAME=\"A\"><VALUE NAME=\"x\" TYPE=\"VAR_INT\">1</VALUE>"
                             "</CONTEXT><CONTEXT NAME=\"A\"/>";
    const OvStreamIntfPtr stream = textStream(documentOf(body));
    EXPECT_EQ(textOf(stream->asString()),
              declaration + "<CONTEXT NAME=\"ROOT\">\n\t<CONTEXT NAME=\"A\">\n"
                            "\t\t<VALUE NAME=\"x\" TYPE=\"VAR_INT\">1</VALUE>\n\t</CONTEXT>\n"
                            "\t<CONTEXT NAME=\"A\" />\n</CONTEXT>\n");
}

TEST_F(XmlTest, NestingIsBounded) {
    const auto nested = [](std::uint32_t depth) {
        std::string body;
        for (std::uint32_t i = 0; i < depth; ++i) {
            body += "<CONTEXT NAME=\"c\">";
        }
        for (std::uint32_t i = 0; i < depth; ++i) {
            body += "</CONTEXT>";
        }
        return documentOf(body);
    };
    EXPECT_FALSE(textStream(nested(OvStreamXmlReader::depthLimit))->isEmpty());
    EXPECT_EQ(loadFailure(nested(OvStreamXmlReader::depthLimit + 1)),
              u"XML Stream is nested deeper than 256 levels");
    EXPECT_EQ(loadFailure(nested(100000)), u"XML Stream is nested deeper than 256 levels");
}

TEST_F(XmlTest, ReadingKeepsTheRootVersionAndLeavesTheStreamUnmodified) {
    const OvStreamIntfPtr stream =
        textStream("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONTEXT NAME=\"ROOT\" "
                   "VERSION=\"0X1f\"><CONTEXT NAME=\"c\" VERSION=\"2\"/></CONTEXT>");
    EXPECT_EQ(stream->rootVersionGet(), 31u);
    EXPECT_FALSE(streamOf(stream).isModified());
    ASSERT_TRUE(stream->contextOpenExisting(u"c"));
    EXPECT_EQ(stream->contextCurrentVersionGet(), 2u);
}

} // namespace
} // namespace streamtest
