// Object creation by the class registry or the stream's factory, and objects that change the
// stream while it reads or writes them.

#include "framework/streams/tests/StreamTestSupport.h"

namespace streamtest {
namespace {

class ObjectCreateTest : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        stream = textStream(
            documentOf("<OBJECT TYPENAME=\"TestStreamProbe\"><PROPERTIES>"
                       "<PROPERTY NAME=\"count\" TYPE=\"VAR_INT\">6</PROPERTY>"
                       "<PROPERTY NAME=\"title\" TYPE=\"VAR_STRING\">t</PROPERTY>"
                       "<PROPERTY NAME=\"payload\" TYPE=\"VAR_EMPTY\"/></PROPERTIES></OBJECT>"
                       "<OBJECT TYPENAME=\"TestStreamUnknown\"/>"
                       "<VALUE NAME=\"v\" TYPE=\"VAR_INT\">1</VALUE>"));
        factoryObject = ovCreate<OvBaseIntf, Factory>();
    }
    void TearDown() override {
        factoryObject.reset();
        stream.reset();
        StreamTest::TearDown();
    }

    OvStreamIntfPtr stream;
    OvBaseIntfPtr factoryObject;
};

TEST_F(ObjectCreateTest, TheRegistryCreatesAndTheStreamReads) {
    ASSERT_TRUE(stream->firstRootObjectLocate());
    const OvBaseIntfPtr created = stream->objectCreate();
    EXPECT_EQ(as<Probe>(created).count, 6);
    EXPECT_EQ(as<Probe>(created).title, u"t");
    ASSERT_TRUE(stream->nextRootObjectLocate());
    EXPECT_EQ(ovThrownMessage([&] { stream->objectCreate(); }),
              u"Class 'TestStreamUnknown' is not registered");
    EXPECT_FALSE(stream->nextRootObjectLocate());
    EXPECT_EQ(ovThrownMessage([&] { stream->objectCreate(); }), u"Class '' is not registered");
    stream->rewind();
    EXPECT_EQ(ovThrownMessage([&] { stream->objectCreate(); }), u"Object block is expected");
}

TEST_F(ObjectCreateTest, AFactoryWithObjectCreateDecidesForEveryTypeName) {
    stream->factorySet(factoryObject);
    ASSERT_TRUE(stream->rootObjectTypeEntryLocate(u"TestStreamUnknown", true));
    // The factory's Probe is then read from the block of another type.
    EXPECT_EQ(ovThrownMessage([&] { stream->objectCreate(); }),
              u"Object type name does not match stream entry, expected 'TestStreamProbe' got "
              u"'TestStreamUnknown'");
    EXPECT_EQ(as<Factory>(factoryObject).lastTypeName, u"TestStreamUnknown");
    as<Factory>(factoryObject).answerEmpty = true;
    ASSERT_TRUE(stream->firstRootObjectLocate());
    EXPECT_EQ(ovThrownMessage([&] { stream->objectCreate(); }), u"No value exists");
    EXPECT_EQ(as<Factory>(factoryObject).calls, 2);
    EXPECT_EQ(streamOf(stream).factoryGet().get(), factoryObject.get());
}

TEST_F(ObjectCreateTest, OtherFactoriesAreIgnoredOrRefused) {
    stream->factorySet(Probe::create());
    ASSERT_TRUE(stream->firstRootObjectLocate());
    EXPECT_EQ(as<Probe>(stream->objectCreate()).count, 6);
    stream->factorySet(ovCreate<OvBaseIntf, Unreflected>());
    EXPECT_TRUE(streamOf(stream).factoryGet().isNull());
    const OvStreamIntfPtr withFactory = OvStreamXml::create(readWrite, OvString(), factoryObject);
    EXPECT_EQ(streamOf(withFactory).factoryGet().get(), factoryObject.get());
}

TEST_F(ObjectCreateTest, ValuesHoldingObjectsUseTheFactoryToo) {
    const OvStreamIntfPtr written = memoryStream();
    written->valueWrite(u"o", OvVariant(FullList::create()));
    const OvStreamIntfPtr read = OvStreamXml::create(readWrite, written->asString(), factoryObject);
    EXPECT_EQ(ovThrownMessage([&] { read->valueRead(u"o", OvVariant()); }),
              u"Object type name does not match stream entry, expected 'TestStreamProbe' got "
              u"'TestStreamFullList'");
    EXPECT_EQ(as<Factory>(factoryObject).calls, 1);
}

// Objects may call any stream operation while they are read or written; the stream must
// never work on a block that such a call dropped.
class ReentrantTest : public StreamTest {
protected:
    void TearDown() override {
        SelfStreamed::onWrite = nullptr;
        SelfStreamed::onRead = nullptr;
        StreamTest::TearDown();
    }
};

TEST_F(ReentrantTest, DroppingTheValueBeingReadIsSafe) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->valueWrite(u"x", OvVariant(SelfStreamed::create()));
    SelfStreamed::onRead = [](const OvStreamIntfPtr& source) {
        // The read chain is not empty, but the writer's holder is the context: this drops
        // the very value being read.
        source->valueWrite(u"x", 1);
    };
    const OvVariant read = stream->valueRead(u"x", OvVariant());
    EXPECT_EQ(read.typeGet(), OvVariant::VAR_OBJECT);
    EXPECT_EQ(stream->valueRead(u"x", OvVariant()).asLong(), 1);
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
}

TEST_F(ReentrantTest, ResettingTheStreamWhileWritingIsSafe) {
    const OvStreamIntfPtr stream = memoryStream();
    ASSERT_TRUE(stream->contextOpenCreate(u"A"));
    SelfStreamed::onWrite = [](const OvStreamIntfPtr& target) { target->reset(); };
    OvBaseIntfPtr probe = Probe::create();
    as<Probe>(probe).payload =
        OvVariant(OvVariant::Collection{OvVariant(SelfStreamed::create()), OvVariant(2)});
    EXPECT_EQ(ovThrownMessage([&] { stream->objectWrite(probe); }),
              u"Block 'ITEM' may not be added to Block 'CONTEXT'");
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
    stream->valueWrite(u"after", 1);
    EXPECT_TRUE(stream->valueExists(u"after"));
}

TEST_F(ReentrantTest, RemovingTheContextBeingReadIsSafe) {
    const OvStreamIntfPtr stream = memoryStream();
    ASSERT_TRUE(stream->contextOpenCreate(u"A"));
    stream->valueWrite(
        u"list", OvVariant(OvVariant::Collection{OvVariant(SelfStreamed::create()), OvVariant(2)}));
    stream->contextCurrentClose();
    SelfStreamed::onRead = [](const OvStreamIntfPtr& source) {
        source->rewind();
        source->contextRemove(u"A");
    };
    ASSERT_TRUE(stream->contextOpenExisting(u"A"));
    EXPECT_EQ(ovThrownMessage([&] { stream->valueRead(u"list", OvVariant()); }),
              u"Indexed item '1' could not be found in current block");
    EXPECT_EQ(stream->contextCurrentNameGet(), u"ROOT");
    EXPECT_TRUE(stream->isEmpty());
}

} // namespace
} // namespace streamtest
