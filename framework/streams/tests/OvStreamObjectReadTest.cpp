// Object reading: objects come back from what the writer wrote and from hand-written
// documents; the strictness flags, the ways of filling indexed objects, and the current block
// after every failure.

#include "framework/streams/tests/StreamTestSupport.h"

namespace streamtest {
namespace {

using ObjectReadTest = StreamTest;

// A document whose root context holds one object block with the given content.
OvStreamIntfPtr objectDocument(const std::string& typeName, const std::string& content,
                               std::uint32_t flags = readWrite) {
    const OvStreamIntfPtr stream = textStream(
        documentOf("<OBJECT TYPENAME=\"" + typeName + "\">" + content + "</OBJECT>"), flags);
    stream->firstRootObjectLocate();
    return stream;
}

// The object read from the stream's first root object, or the failure's message.
OvString readFailure(const OvStreamIntfPtr& stream, const OvBaseIntfPtr& object) {
    return ovThrownMessage([&] { stream->objectRead(object); });
}

TEST_F(ObjectReadTest, WrittenObjectsComeBackWhole) {
    const OvStreamIntfPtr stream = memoryStream();
    OvBaseIntfPtr probe = Probe::create();
    as<Probe>(probe).count = -3;
    as<Probe>(probe).title = u"title";
    OvBaseIntfPtr list = FullList::create();
    as<FullList>(list).items = {OvVariant(1), OvVariant(probe), OvVariant(ovTexts({u"x"}))};
    OvBaseIntfPtr outer = Probe::create();
    as<Probe>(outer).payload = OvVariant(list);
    stream->objectWrite(outer);

    for (const OvStreamIntfPtr& source : {stream, textStream(textOf(stream->asString()))}) {
        ASSERT_TRUE(source->rootObjectTypeEntryLocate(u"TestStreamProbe", true));
        OvBaseIntfPtr read = Probe::create();
        source->objectRead(read);
        const OvBaseIntfPtr readList = as<Probe>(read).payload.asExistingObject();
        const std::vector<OvVariant>& items = as<FullList>(readList).items;
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].asLong(), 1);
        EXPECT_EQ(as<Probe>(items[1].asExistingObject()).count, -3);
        EXPECT_EQ(as<Probe>(items[1].asExistingObject()).title, u"title");
        EXPECT_EQ(items[2].asStringCollection(), ovTexts({u"x"}));
        EXPECT_EQ(as<FullList>(readList).countSets, 1);
    }
}

TEST_F(ObjectReadTest, ScriptedObjectsComeBackWithTheirFields) {
    OvBaseIntfPtr written = Scripted::create();
    as<Scripted>(written).title = u"T";
    ScriptField& plain = as<Scripted>(written).fieldAdd(u"plain");
    plain.value = OvVariant(u"p");
    ScriptField& array = as<Scripted>(written).fieldAdd(u"array");
    array.pod = false;
    array.array = true;
    array.items = {OvVariant(1), OvVariant(2)};
    ScriptField& nested = as<Scripted>(written).fieldAdd(u"nested");
    nested.pod = false;
    nested.value = OvVariant(2.5);
    const OvStreamIntfPtr stream = memoryStream();
    stream->objectWrite(written);

    OvBaseIntfPtr read = Scripted::create();
    Scripted& target = as<Scripted>(read);
    target.fieldAdd(u"plain");
    target.fieldAdd(u"array").pod = false;
    target.fieldFind(u"array")->array = true;
    target.fieldAdd(u"nested").pod = false;
    const OvStreamIntfPtr source = textStream(textOf(stream->asString()));
    source->firstRootObjectLocate();
    source->objectRead(read);
    EXPECT_EQ(target.title, u"T");
    EXPECT_EQ(target.fieldFind(u"plain")->value.asString(), u"p");
    ASSERT_EQ(target.fieldFind(u"array")->items.size(), 2u);
    EXPECT_EQ(target.fieldFind(u"array")->items[1].asLong(), 2);
    EXPECT_EQ(target.fieldFind(u"nested")->value.asDouble(), 2.5);
}

TEST_F(ObjectReadTest, ScriptedPodObjectReadsItsValue) {
    OvBaseIntfPtr read = Scripted::create();
    as<Scripted>(read).pod = true;
    const OvStreamIntfPtr withValue = textStream(
        documentOf("<OBJECT TYPENAME=\"TestStreamScript\" TYPE=\"VAR_INT\">42</OBJECT>"));
    withValue->firstRootObjectLocate();
    withValue->objectRead(read);
    EXPECT_EQ(as<Scripted>(read).value.asLong(), 42);
}

TEST_F(ObjectReadTest, NoReadFlagLeavesTheObjectAlone) {
    const OvStreamIntfPtr stream =
        objectDocument("TestStreamProbe",
                       "<PROPERTIES><PROPERTY NAME=\"count\" TYPE=\"VAR_INT\">1</PROPERTY>"
                       "</PROPERTIES>",
                       OvStreamFlag::Write);
    OvBaseIntfPtr probe = Probe::create();
    EXPECT_EQ(readFailure(stream, probe), u"Stream is not configured for reading");
    EXPECT_EQ(as<Probe>(probe).count, 0);
}

TEST_F(ObjectReadTest, TheCurrentBlockMustBeTheObjectsBlock) {
    const OvStreamIntfPtr stream =
        textStream(documentOf("<VALUE NAME=\"v\" TYPE=\"VAR_INT\">1</VALUE>"));
    const OvBaseIntfPtr probe = Probe::create();
    EXPECT_FALSE(stream->rootObjectTypeEntryLocate(u"TestStreamProbe", false));
    EXPECT_EQ(readFailure(stream, probe),
              u"Object type name does not match stream entry, expected 'TestStreamProbe' got ''");
    stream->rewind();
    EXPECT_EQ(readFailure(stream, probe), u"Object block is expected");
    // The read chain is empty again: named reads look in the context.
    EXPECT_EQ(stream->valueRead(u"v", OvVariant()).asLong(), 1);
    const OvStreamIntfPtr other = objectDocument("TestStreamFullList", "");
    EXPECT_EQ(readFailure(other, probe), u"Object type name does not match stream entry, "
                                         u"expected 'TestStreamProbe' got 'TestStreamFullList'");
}

TEST_F(ObjectReadTest, SelfStreamedObjectsReadTheirOwnValues) {
    const OvStreamIntfPtr stream =
        objectDocument("TestStreamSelf", "<VALUE NAME=\"alpha\" TYPE=\"VAR_INT\">9</VALUE>"
                                         "<PROPERTIES><PROPERTY NAME=\"ignored\" TYPE=\"VAR_INT\">"
                                         "4</PROPERTY></PROPERTIES>");
    OvBaseIntfPtr self = SelfStreamed::create();
    stream->objectRead(self);
    EXPECT_EQ(as<SelfStreamed>(self).alpha, 9);
    EXPECT_EQ(as<SelfStreamed>(self).beta, OvString());
    EXPECT_EQ(as<SelfStreamed>(self).ignored, 0);
}

TEST_F(ObjectReadTest, PropertiesAreStrictUnlessTheFlagSaysOtherwise) {
    const std::string content = "<PROPERTIES><PROPERTY NAME=\"count\" TYPE=\"VAR_INT\">5</PROPERTY>"
                                "<PROPERTY NAME=\"stranger\" TYPE=\"VAR_INT\">1</PROPERTY>"
                                "</PROPERTIES>";
    OvBaseIntfPtr probe = Probe::create();
    EXPECT_EQ(readFailure(objectDocument("TestStreamProbe", content), probe),
              u"Could not read property entry for 'title'");
    const OvStreamIntfPtr lenient =
        objectDocument("TestStreamProbe", content, readWrite | OvStreamFlag::NonStrictProperties);
    lenient->objectRead(probe);
    EXPECT_EQ(as<Probe>(probe).count, 5);
    // No PROPERTIES block at all is no error.
    as<Probe>(probe).count = 8;
    objectDocument("TestStreamProbe", "")->objectRead(probe);
    EXPECT_EQ(as<Probe>(probe).count, 8);
}

TEST_F(ObjectReadTest, IndexedObjectsAreFilledTheWayTheyAllow) {
    const std::string threeItems = "<ITEMS><ITEM IDX=\"0\" TYPE=\"VAR_INT\">10</ITEM>"
                                   "<ITEM IDX=\"1\" TYPE=\"VAR_INT\">11</ITEM>"
                                   "<ITEM IDX=\"2\" TYPE=\"VAR_INT\">12</ITEM></ITEMS>";
    OvBaseIntfPtr full = FullList::create();
    as<FullList>(full).items = {OvVariant(1)};
    objectDocument("TestStreamFullList", threeItems)->objectRead(full);
    EXPECT_EQ(as<FullList>(full).items.size(), 3u);
    EXPECT_EQ(as<FullList>(full).countSets, 1);
    EXPECT_EQ(as<FullList>(full).appends, 0);
    objectDocument("TestStreamFullList", "<ITEMS />")->objectRead(full);
    EXPECT_TRUE(as<FullList>(full).items.empty());

    OvBaseIntfPtr append = AppendList::create();
    objectDocument("TestStreamAppendList", threeItems)->objectRead(append);
    ASSERT_EQ(as<AppendList>(append).items.size(), 3u);
    EXPECT_EQ(as<AppendList>(append).items[2].asLong(), 12);

    OvBaseIntfPtr fixed = FixedList::create();
    const OvStreamIntfPtr stream = objectDocument("TestStreamFixedList", threeItems);
    EXPECT_EQ(readFailure(stream, fixed),
              u"Unexpected count of items when reading indexed object. Expected 2 got 3");
    EXPECT_EQ(stream->rootObjectTypeNameGet(), u"TestStreamFixedList");
    // A count that already matches is filled item by item.
    objectDocument("TestStreamFixedList", "<ITEMS><ITEM IDX=\"1\" TYPE=\"VAR_INT\">21</ITEM>"
                                          "<ITEM IDX=\"0\" TYPE=\"VAR_INT\">20</ITEM></ITEMS>")
        ->objectRead(fixed);
    EXPECT_EQ(as<FixedList>(fixed).items[0].asLong(), 20);
    EXPECT_EQ(as<FixedList>(fixed).items[1].asLong(), 21);
}

TEST_F(ObjectReadTest, AMissingItemStopsTheRead) {
    OvBaseIntfPtr full = FullList::create();
    const OvStreamIntfPtr stream =
        objectDocument("TestStreamFullList", "<ITEMS><ITEM IDX=\"0\" TYPE=\"VAR_INT\">10</ITEM>"
                                             "<ITEM IDX=\"1\" TYPE=\"VAR_INT\">11</ITEM>"
                                             "<ITEM IDX=\"3\" TYPE=\"VAR_INT\">13</ITEM></ITEMS>");
    EXPECT_EQ(readFailure(stream, full), u"Indexed item '2' could not be found in current block");
    EXPECT_EQ(as<FullList>(full).items[1].asLong(), 11);
    EXPECT_EQ(stream->rootObjectTypeNameGet(), u"TestStreamFullList");
}

// A scripted object with one field of each kind, for the field checks.
class FieldReadTest : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        object = Scripted::create();
        as<Scripted>(object).fieldAdd(u"f");
    }
    void TearDown() override {
        object.reset();
        StreamTest::TearDown();
    }
    OvString failure(const std::string& fields, std::uint32_t flags = readWrite) {
        return readFailure(objectDocument("TestStreamScript", fields, flags), object);
    }
    OvBaseIntfPtr object;
};

TEST_F(FieldReadTest, FieldsAreCheckedAgainstTheirObjects) {
    EXPECT_EQ(failure("<FIELDS/>"), u"Field 'f' could not be found in stream");
    EXPECT_EQ(failure("<FIELDS><FIELD NAME=\"f\" TYPENAME=\"Other\" TYPE=\"VAR_INT\">1</FIELD>"
                      "</FIELDS>"),
              u"Object type does not match block specs. Expected 'TestStreamField', got 'Other'");
    as<Scripted>(object).fieldFind(u"f")->pod = false;
    const std::string noObject = "<FIELDS><FIELD NAME=\"f\" TYPENAME=\"TestStreamField\" "
                                 "TYPE=\"VAR_OBJECT\"/></FIELDS>";
    const OvString expected =
        u"Object type name does not match stream entry, expected 'TestStreamField' got ''";
    EXPECT_EQ(failure(noObject), expected);
    EXPECT_EQ(failure(noObject, readWrite | OvStreamFlag::NonStrictFields), expected);
}

TEST_F(FieldReadTest, LenientReadsSkipMissingFieldsAndArraysWithoutItems) {
    objectDocument("TestStreamScript",
                   "<FIELDS/><PROPERTIES><PROPERTY NAME=\"title\" TYPE=\"VAR_STRING\">x</PROPERTY>"
                   "</PROPERTIES>",
                   readWrite | OvStreamFlag::NonStrictFields)
        ->objectRead(object);
    EXPECT_EQ(as<Scripted>(object).title, u"x");
    ScriptField& field = *as<Scripted>(object).fieldFind(u"f");
    field.pod = false;
    field.array = true;
    field.items = {OvVariant(7)};
    objectDocument("TestStreamScript", "<FIELDS><FIELD NAME=\"f\" TYPENAME=\"TestStreamField\" "
                                       "TYPE=\"VAR_OBJECT\"/></FIELDS>")
        ->objectRead(object);
    EXPECT_EQ(field.items.size(), 1u);
}

TEST_F(FieldReadTest, AFieldWithoutTypeHoldsAnObject) {
    ScriptField& field = *as<Scripted>(object).fieldFind(u"f");
    field.pod = false;
    const OvStreamIntfPtr stream = objectDocument(
        "TestStreamScript", "<FIELDS><FIELD NAME=\"f\"><PROPERTIES><PROPERTY NAME=\"value\" "
                            "TYPE=\"VAR_INT\">3</PROPERTY></PROPERTIES></FIELD></FIELDS>");
    EXPECT_EQ(readFailure(stream, object),
              u"Object type does not match block specs. Expected 'TestStreamField', got 'f'");
}

TEST_F(FieldReadTest, AnErrorDeepDownLeavesTheCurrentBlockOnTheObject) {
    ScriptField& field = *as<Scripted>(object).fieldFind(u"f");
    field.pod = false;
    const OvStreamIntfPtr stream = objectDocument(
        "TestStreamScript",
        "<FIELDS><FIELD NAME=\"f\" TYPENAME=\"TestStreamField\" TYPE=\"VAR_OBJECT\">"
        "<OBJECT TYPENAME=\"TestStreamField\"><PROPERTIES><PROPERTY NAME=\"value\" "
        "TYPE=\"VAR_VARIANT_COLLECTION\"><ITEMS><ITEM IDX=\"1\" TYPE=\"VAR_INT\">1</ITEM></ITEMS>"
        "</PROPERTY></PROPERTIES></OBJECT></FIELD></FIELDS>");
    EXPECT_EQ(readFailure(stream, object), u"Indexed item '0' could not be found in current block");
    EXPECT_EQ(stream->rootObjectTypeNameGet(), u"TestStreamScript");
    EXPECT_FALSE(stream->valueExists(u"value"));
    stream->rewind();
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
}

} // namespace
} // namespace streamtest
