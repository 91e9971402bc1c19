// Object writing: the layout of native, indexed, self-streamed and scripted objects, seen in
// the document that the stream renders.

#include "framework/streams/tests/StreamTestSupport.h"

namespace streamtest {
namespace {

// The document of the stream's root content, each line without its indentation.
std::string bodyOf(const OvStreamIntfPtr& stream) {
    std::string text = textOf(stream->asString());
    std::string body;
    std::size_t start = text.find('\n') + 1;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::size_t first = text.find_first_not_of('\t', start);
        body += text.substr(first, end - first);
        start = end + 1;
    }
    return body;
}

class ObjectWriteTest : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        ASSERT_TRUE(stream->contextOpenCreate(u"S"));
    }
    OvStreamIntfPtr stream = memoryStream();
};

TEST_F(ObjectWriteTest, NativeObjectWithLabelsNestedObjectsAndItems) {
    OvBaseIntfPtr probe = Probe::create();
    as<Probe>(probe).count = 7;
    OvBaseIntfPtr nested = VersionedProbe::create();
    as<VersionedProbe>(nested).title = u"t";
    as<Probe>(probe).payload = OvVariant(nested);
    as<Probe>(probe).note = u"not persistent";
    OvBaseIntfPtr list = FullList::create();
    as<FullList>(list).items = {OvVariant(u"u"), OvVariant(u"w")};
    stream->objectWrite(probe);
    stream->objectWrite(list);
    EXPECT_EQ(stream->contextCurrentNameGet(), u"S");
    EXPECT_EQ(bodyOf(stream),
              "<CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"S\">"
              "<OBJECT TYPENAME=\"TestStreamProbe\"><PROPERTIES>"
              "<PROPERTY NAME=\"count\" LABEL=\"Count\" TYPE=\"VAR_INT\">7</PROPERTY>"
              "<PROPERTY NAME=\"title\" TYPE=\"VAR_STRING\"></PROPERTY>"
              "<PROPERTY NAME=\"payload\" TYPENAME=\"TestStreamVersioned\" TYPE=\"VAR_OBJECT\">"
              "<OBJECT VERSION=\"3\" TYPENAME=\"TestStreamVersioned\"><PROPERTIES>"
              "<PROPERTY NAME=\"title\" TYPE=\"VAR_STRING\">t</PROPERTY>"
              "</PROPERTIES></OBJECT></PROPERTY></PROPERTIES></OBJECT>"
              "<OBJECT TYPENAME=\"TestStreamFullList\"><ITEMS>"
              "<ITEM IDX=\"0\" TYPE=\"VAR_STRING\">u</ITEM>"
              "<ITEM IDX=\"1\" TYPE=\"VAR_STRING\">w</ITEM>"
              "</ITEMS></OBJECT></CONTEXT></CONTEXT>");
}

TEST_F(ObjectWriteTest, BareObjectsAndEmptyLists) {
    const OvBaseIntfPtr factory = ovCreate<OvBaseIntf, Factory>();
    stream->objectWrite(factory);
    stream->objectWrite(AppendList::create());
    EXPECT_EQ(bodyOf(stream), "<CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"S\">"
                              "<OBJECT TYPENAME=\"TestStreamFactory\" />"
                              "<OBJECT TYPENAME=\"TestStreamAppendList\"><ITEMS /></OBJECT>"
                              "</CONTEXT></CONTEXT>");
}

TEST_F(ObjectWriteTest, WritingAgainReplacesTheEarlierObject) {
    OvBaseIntfPtr probe = Probe::create();
    stream->objectWrite(probe);
    stream->valueWrite(u"v", 1);
    as<Probe>(probe).count = 2;
    stream->objectWrite(probe);
    EXPECT_LT(bodyOf(stream).find("<VALUE NAME=\"v\""), bodyOf(stream).find("<OBJECT"));
    ASSERT_TRUE(stream->firstRootObjectLocate());
    EXPECT_FALSE(stream->nextRootObjectLocate());
    EXPECT_NE(bodyOf(stream).find(">2</PROPERTY>"), std::string::npos);
}

TEST_F(ObjectWriteTest, MemberValuesOfEveryForm) {
    OvBaseIntfPtr probe = Probe::create();
    Probe& object = as<Probe>(probe);
    object.payload = OvVariant(ovTexts({u"a", u"b", u"c"}));
    stream->objectWrite(probe);
    EXPECT_NE(bodyOf(stream).find("<PROPERTY NAME=\"payload\" TYPE=\"VAR_STRING_COLLECTION\">"
                                  "<ITEMS><ITEM IDX=\"0\" TYPE=\"VAR_STRING\">a</ITEM>"
                                  "<ITEM IDX=\"1\" TYPE=\"VAR_STRING\">b</ITEM>"
                                  "<ITEM IDX=\"2\" TYPE=\"VAR_STRING\">c</ITEM></ITEMS>"),
              std::string::npos);
    object.payload = OvVariant(OvBaseIntfPtr());
    stream->objectWrite(probe);
    EXPECT_NE(bodyOf(stream).find("<PROPERTY NAME=\"payload\" TYPE=\"VAR_EMPTY\" />"),
              std::string::npos);
    int anything = 0;
    object.payload = OvVariant(static_cast<void*>(&anything));
    EXPECT_EQ(ovThrownMessage([&] { stream->objectWrite(probe); }),
              u"Streaming of values of type 'Pointer', is not supported");
    EXPECT_EQ(stream->contextCurrentNameGet(), u"S");
    stream->valueWrite(u"after", 1);
    EXPECT_TRUE(stream->valueExists(u"after"));
}

TEST_F(ObjectWriteTest, SelfStreamedObjectsWriteOnlyWhatTheyChoose) {
    OvBaseIntfPtr self = SelfStreamed::create();
    as<SelfStreamed>(self).alpha = 5;
    as<SelfStreamed>(self).beta = u"b";
    stream->objectWrite(self);
    EXPECT_EQ(bodyOf(stream), "<CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"S\">"
                              "<OBJECT TYPENAME=\"TestStreamSelf\">"
                              "<VALUE NAME=\"alpha\" TYPE=\"VAR_INT\">5</VALUE>"
                              "<VALUE NAME=\"beta\" TYPE=\"VAR_STRING\">b</VALUE>"
                              "</OBJECT></CONTEXT></CONTEXT>");
    EXPECT_FALSE(stream->valueExists(u"alpha"));
}

TEST_F(ObjectWriteTest, AnotherClassInsideStreamWriteIsRefusedAndTheBlockComesBack) {
    SelfStreamed::onWrite = [](const OvStreamIntfPtr& target) {
        target->objectWrite(Probe::create());
    };
    EXPECT_EQ(ovThrownMessage([&] { stream->objectWrite(SelfStreamed::create()); }),
              u"Type name of the object block may not be changed");
    SelfStreamed::onWrite = nullptr;
    EXPECT_EQ(stream->contextCurrentNameGet(), u"S");
    stream->valueWrite(u"after", 1);
    EXPECT_TRUE(stream->valueExists(u"after"));
    EXPECT_EQ(bodyOf(stream).find("VAR_OBJECT"), std::string::npos);
}

TEST_F(ObjectWriteTest, ScriptedPodObjectIsItsValue) {
    OvBaseIntfPtr scripted = Scripted::create();
    as<Scripted>(scripted).pod = true;
    as<Scripted>(scripted).value = OvVariant(42);
    as<Scripted>(scripted).title = u"not written";
    stream->objectWrite(scripted);
    EXPECT_EQ(bodyOf(stream), "<CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"S\">"
                              "<OBJECT TYPENAME=\"TestStreamScript\" TYPE=\"VAR_INT\">42</OBJECT>"
                              "</CONTEXT></CONTEXT>");
}

TEST_F(ObjectWriteTest, ScriptedObjectWritesFieldsThenProperties) {
    OvBaseIntfPtr scripted = Scripted::create();
    Scripted& object = as<Scripted>(scripted);
    object.title = u"T";
    ScriptField& plain = object.fieldAdd(u"plain");
    plain.value = OvVariant(1.5);
    plain.hasLabel = true;
    ScriptField& array = object.fieldAdd(u"array");
    array.pod = false;
    array.array = true;
    array.items = {OvVariant(1)};
    array.hasLabel = true;
    array.label = u"Array & co";
    ScriptField& nested = object.fieldAdd(u"nested");
    nested.pod = false;
    nested.value = OvVariant(u"n");
    stream->objectWrite(scripted);
    EXPECT_EQ(bodyOf(stream),
              "<CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"S\">"
              "<OBJECT TYPENAME=\"TestStreamScript\"><FIELDS>"
              "<FIELD NAME=\"plain\" LABEL=\"\" TYPENAME=\"TestStreamField\" TYPE=\"VAR_DOUBLE\">"
              "1.5</FIELD>"
              "<FIELD NAME=\"array\" LABEL=\"Array \\x26 co\" TYPENAME=\"TestStreamField\" "
              "TYPE=\"VAR_OBJECT\"><ITEMS><ITEM IDX=\"0\" TYPE=\"VAR_INT\">1</ITEM></ITEMS></FIELD>"
              "<FIELD NAME=\"nested\" TYPENAME=\"TestStreamField\" TYPE=\"VAR_OBJECT\">"
              "<OBJECT TYPENAME=\"TestStreamField\"><PROPERTIES>"
              "<PROPERTY NAME=\"value\" TYPE=\"VAR_STRING\">n</PROPERTY></PROPERTIES><ITEMS />"
              "</OBJECT></FIELD></FIELDS>"
              "<PROPERTIES><PROPERTY NAME=\"title\" TYPE=\"VAR_STRING\">T</PROPERTY></PROPERTIES>"
              "</OBJECT></CONTEXT></CONTEXT>");
}

TEST_F(ObjectWriteTest, PartWritersNeedAnObjectBlock) {
    OvStream& direct = streamOf(stream);
    const OvBaseIntfPtr probe = Probe::create();
    EXPECT_EQ(ovThrownMessage([&] { direct.propertiesWrite(probe); }),
              u"Block 'PROPERTIES' may not be added to Block 'CONTEXT'");
    EXPECT_EQ(ovThrownMessage([&] { direct.itemsWrite(FullList::create()); }),
              u"Block 'ITEMS' may not be added to Block 'CONTEXT'");
    EXPECT_EQ(ovThrownMessage([&] { direct.itemsWrite(OvBaseIntfPtr()); }), u"No value exists");
    direct.itemsWrite(probe);
    EXPECT_TRUE(stream->contextCurrentIsEmpty());
}

TEST_F(ObjectWriteTest, AnObjectThatHoldsItselfIsRefused) {
    OvBaseIntfPtr outer = Probe::create();
    OvBaseIntfPtr inner = Probe::create();
    as<Probe>(outer).payload = OvVariant(OvVariant::Collection{OvVariant(inner)});
    as<Probe>(inner).payload = OvVariant(outer);
    EXPECT_EQ(ovThrownMessage([&] { stream->objectWrite(outer); }),
              u"Object of class 'TestStreamProbe' holds itself and cannot be written");
    EXPECT_EQ(stream->contextCurrentNameGet(), u"S");
    // Break the cycle, so that both objects go.
    as<Probe>(inner).payload = OvVariant();
}

TEST_F(ObjectWriteTest, ObjectsThatCannotBeWrittenAreRefused) {
    EXPECT_EQ(ovThrownMessage([&] { stream->objectWrite(OvBaseIntfPtr()); }), u"No value exists");
    EXPECT_EQ(ovThrownMessage([&] { stream->objectWrite(ovCreate<OvBaseIntf, Unreflected>()); }),
              u"Object is not of reflected kind");
    EXPECT_TRUE(stream->contextCurrentIsEmpty());
}

} // namespace
} // namespace streamtest
