// Contexts, resets, root objects, stream copies and the context scope guards.

#include "framework/streams/OvStreamContextScope.h"
#include "framework/streams/tests/StreamTestSupport.h"

namespace streamtest {
namespace {

using ContextTest = StreamTest;

TEST_F(ContextTest, NewStreamIsEmptyAtItsRootWithItsVersion) {
    for (std::uint32_t version : {0u, 3u}) {
        const OvStreamXml stream(readWrite, version, OvString(), OvBaseIntfPtr());
        EXPECT_TRUE(stream.isEmpty());
        EXPECT_EQ(stream.contextCurrentNameGet(), u"ROOT");
        EXPECT_EQ(stream.rootVersionGet(), version);
        EXPECT_TRUE(stream.isModified());
    }
}

TEST_F(ContextTest, OpenCreateNeedsWriteAndNeverMakesTwins) {
    const OvStreamIntfPtr readOnly = memoryStream(OvStreamFlag::Read);
    EXPECT_FALSE(readOnly->contextOpenCreate(u"A"));
    EXPECT_EQ(readOnly->contextCurrentNameGet(), u"ROOT");
    EXPECT_FALSE(readOnly->contextOpenCreate(u"ROOT"));

    const OvStreamIntfPtr stream = memoryStream();
    ASSERT_TRUE(stream->contextOpenCreate(u"A", 7));
    EXPECT_EQ(stream->contextCurrentNameGet(), u"A");
    EXPECT_EQ(stream->contextCurrentVersionGet(), 7u);
    stream->contextCurrentClose();
    ASSERT_TRUE(stream->contextOpenCreate(u"A", 5));
    EXPECT_EQ(stream->contextCurrentVersionGet(), 7u);
    stream->contextCurrentClose();
    // One A only: removing it once leaves none.
    stream->contextRemove(u"A");
    EXPECT_TRUE(stream->isEmpty());
}

TEST_F(ContextTest, BadContextNamesAreRefused) {
    const OvStreamIntfPtr stream = memoryStream();
    const OvStreamIntfPtr readOnly = memoryStream(OvStreamFlag::Read);
    const OvString empty = u"Stream context name mey not be empty";
    const OvString reserved =
        u"Stream context name 'ROOT' is reserved and may not be used to create or remove context";
    EXPECT_EQ(ovThrownMessage([&] { stream->contextOpenExisting(OvString()); }), empty);
    EXPECT_EQ(ovThrownMessage([&] { stream->contextOpenCreate(OvString()); }), empty);
    EXPECT_EQ(ovThrownMessage([&] { readOnly->contextOpenCreate(OvString()); }), empty);
    EXPECT_EQ(ovThrownMessage([&] { readOnly->contextRemove(OvString()); }), empty);
    EXPECT_EQ(ovThrownMessage([&] { stream->contextOpenCreate(u"ROOT"); }), reserved);
    EXPECT_EQ(ovThrownMessage([&] { readOnly->contextRemove(u"ROOT"); }), reserved);
    EXPECT_TRUE(stream->contextOpenCreate(u"root"));
    EXPECT_EQ(stream->contextCurrentNameGet(), u"root");
}

TEST_F(ContextTest, CloseClimbsOneLevelAndStopsAtTheRoot) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->contextCurrentClose();
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
    ASSERT_TRUE(stream->contextOpenCreate(u"A"));
    ASSERT_TRUE(stream->contextOpenCreate(u"B"));
    EXPECT_FALSE(stream->contextOpenExisting(u"A"));
    const char16_t* expected[] = {u"A", u"ROOT", u"ROOT"};
    for (const char16_t* name : expected) {
        stream->contextCurrentClose();
        EXPECT_EQ(stream->contextCurrentNameGet(), name);
    }
}

TEST_F(ContextTest, RemoveDropsTheContextAndNeedsWrite) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->contextRemove(u"Missing");
    ASSERT_TRUE(stream->contextOpenCreate(u"A"));
    stream->valueWrite(u"x", 1);
    stream->contextCurrentClose();
    EXPECT_FALSE(stream->contextCurrentIsEmpty());
    stream->contextRemove(u"A");
    EXPECT_FALSE(stream->contextOpenExisting(u"A"));
    EXPECT_TRUE(stream->contextCurrentIsEmpty());

    const OvStreamIntfPtr readOnly =
        textStream(documentOf("<CONTEXT NAME=\"A\"/>"), OvStreamFlag::Read);
    for (const char16_t* name : {u"A", u"Missing"}) {
        EXPECT_EQ(ovThrownMessage([&] { readOnly->contextRemove(name); }),
                  u"Stream is not configured for writing");
    }
    EXPECT_TRUE(readOnly->contextOpenExisting(u"A"));
}

TEST_F(ContextTest, ResetsKeepOrDropTheVersion) {
    OvStreamXml stream(OvStreamFlag::Read, 4, OvString(), OvBaseIntfPtr());
    stream.reset();
    EXPECT_EQ(stream.rootVersionGet(), 4u);
    stream.reset(0);
    EXPECT_EQ(stream.rootVersionGet(), 0u);
    stream.reset(9);
    EXPECT_EQ(stream.rootVersionGet(), 9u);

    const OvStreamIntfPtr writable = memoryStream();
    ASSERT_TRUE(writable->contextOpenCreate(u"A", 2));
    writable->valueWrite(u"x", 1);
    writable->contextCurrentReset();
    EXPECT_EQ(writable->contextCurrentNameGet(), u"A");
    EXPECT_EQ(writable->contextCurrentVersionGet(), 2u);
    EXPECT_TRUE(writable->contextCurrentIsEmpty());
    writable->contextCurrentReset(6);
    EXPECT_EQ(writable->contextCurrentVersionGet(), 6u);
    writable->contextCurrentVersionSet(0);
    EXPECT_EQ(writable->contextCurrentVersionGet(), 0u);
}

TEST_F(ContextTest, ChangesNeedWrite) {
    const OvStreamIntfPtr readOnly = memoryStream(OvStreamFlag::Read);
    const std::function<void()> calls[] = {
        [&] { readOnly->contextCurrentReset(); },
        [&] { readOnly->contextCurrentReset(1); },
        [&] { readOnly->contextCurrentVersionSet(1); },
        [&] { readOnly->valueWrite(u"x", 1); },
        [&] { readOnly->valueRemove(u"x"); },
        [&] { readOnly->objectWrite(Probe::create()); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(ovThrownMessage(call), u"Stream is not configured for writing");
    }
    EXPECT_TRUE(readOnly->isEmpty());
}

// A context holding a value and two objects of types T1 and T2, in that order.
class RootObjectTest : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        stream = textStream(documentOf("<VALUE NAME=\"v\" TYPE=\"VAR_INT\">1</VALUE>"
                                       "<OBJECT TYPENAME=\"T1\"/><OBJECT TYPENAME=\"T2\"/>"));
    }
    OvStreamIntfPtr stream;
};

TEST_F(RootObjectTest, LocateWalksTheObjectsInOrder) {
    ASSERT_TRUE(stream->firstRootObjectLocate());
    EXPECT_EQ(stream->rootObjectTypeNameGet(), u"T1");
    ASSERT_TRUE(stream->nextRootObjectLocate());
    EXPECT_EQ(stream->rootObjectTypeNameGet(), u"T2");
    EXPECT_FALSE(stream->nextRootObjectLocate());
    EXPECT_EQ(stream->rootObjectTypeNameGet(), OvString());
    EXPECT_FALSE(stream->nextRootObjectLocate());
    // Without a current block the value operations see nothing and touch nothing.
    EXPECT_FALSE(stream->valueExists(u"v"));
    EXPECT_EQ(stream->valueRead().typeGet(), OvVariant::VAR_EMPTY);
    EXPECT_EQ(ovThrownMessage([&] { stream->valueWrite(OvVariant(1)); }),
              u"Stream has no current block");
    stream->rewind();
    EXPECT_TRUE(stream->valueExists(u"v"));
}

TEST_F(RootObjectTest, LocateByTypeName) {
    EXPECT_TRUE(stream->rootObjectTypeEntryLocate(u"T2", false));
    EXPECT_EQ(stream->rootObjectTypeNameGet(), u"T2");
    EXPECT_FALSE(stream->rootObjectTypeEntryLocate(u"t2", false));
    EXPECT_EQ(stream->rootObjectTypeNameGet(), OvString());
    EXPECT_EQ(ovThrownMessage([&] { stream->rootObjectTypeEntryLocate(u"T3", true); }),
              u"Could not find Block for root object 'T3' in stream");
}

TEST_F(RootObjectTest, ValueExistsLooksUnderTheLocatedObject) {
    ASSERT_TRUE(stream->firstRootObjectLocate());
    EXPECT_FALSE(stream->valueExists(u"v"));
    EXPECT_EQ(stream->valueRead(u"v", OvVariant()).asLong(), 1);
}

TEST_F(ContextTest, FromStreamChecksInOrderThenCopiesTheWholeTree) {
    const OvStreamIntfPtr stream = memoryStream();
    const OvStreamIntfPtr readOnly = memoryStream(OvStreamFlag::Read);
    EXPECT_EQ(ovThrownMessage([&] { stream->fromStream(OvStreamIntfPtr()); }),
              u"Could not copy stream from an empty object");
    EXPECT_EQ(ovThrownMessage([&] { readOnly->fromStream(readOnly); }),
              u"Could not copy stream from itself");
    EXPECT_EQ(ovThrownMessage([&] { readOnly->fromStream(stream); }),
              u"Stream is not configured for writing");

    const OvStreamIntfPtr source =
        textStream("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONTEXT NAME=\"ROOT\" VERSION=\"5\">"
                   "<CONTEXT NAME=\"A\"><VALUE NAME=\"x\" TYPE=\"VAR_STRING\">a</VALUE></CONTEXT>"
                   "<VALUE NAME=\"y\" TYPE=\"VAR_INT\">2</VALUE></CONTEXT>");
    ASSERT_TRUE(stream->contextOpenCreate(u"Old"));
    stream->fromStream(source);
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
    EXPECT_EQ(stream->rootVersionGet(), 5u);
    EXPECT_FALSE(stream->contextOpenExisting(u"Old"));
    EXPECT_EQ(stream->asString(), source->asString());
}

TEST_F(ContextTest, GuardsOpenAndCloseOneLevel) {
    const OvStreamIntfPtr stream = memoryStream();
    {
        OvStreamContextOpenExistingScope missing(stream, u"A");
        EXPECT_FALSE(missing.opened);
        OvStreamContextOpenCreateScope created(stream, u"A");
        EXPECT_TRUE(created.opened);
        EXPECT_EQ(stream->contextCurrentNameGet(), u"A");
    }
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
    {
        OvStreamContextOpenExistingScope existing(stream, u"A");
        EXPECT_TRUE(existing.opened);
        OvStreamContextOpenCreateScope inner(stream, u"B");
        EXPECT_EQ(stream->contextCurrentNameGet(), u"B");
    }
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
    {
        OvStreamContextOpenCreateScope onNothing(OvStreamIntfPtr(), u"A");
        EXPECT_FALSE(onNothing.opened);
    }
    EXPECT_EQ(ovThrownMessage([&] { OvStreamContextOpenCreateScope bad(stream, OvString()); }),
              u"Stream context name mey not be empty");
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
}

TEST_F(ContextTest, GuardAfterAnEarlyCloseLeavesTheRootAlone) {
    const OvStreamIntfPtr stream = memoryStream();
    {
        OvStreamContextOpenCreateScope first(stream, u"A");
        stream->contextCurrentClose();
        OvStreamContextOpenCreateScope second(stream, u"B");
        EXPECT_EQ(stream->contextCurrentNameGet(), u"B");
    }
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
}

} // namespace
} // namespace streamtest
