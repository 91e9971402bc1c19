// The identifier in an object stream: its 16 stored bytes as the payload of a block, through
// its own members and through the stream's object writing and reading.

#include "CodecsTestSupport.h"

#include "framework/codecs/OvCRC8.h"
#include "framework/codecs/OvUUID.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"

#include <gtest/gtest.h>

namespace {

const OvString exampleText(u"00112233-4455-6677-8899-AABBCCDDEEFF");

OvStreamIntfPtr memoryStream() {
    return OvStreamXml::create(OvStreamFlag::Read | OvStreamFlag::Write, OvString(),
                               OvBaseIntfPtr());
}

OvBaseIntfPtr uuidOf(const OvString& text) {
    return ovCreate<OvBaseIntf, OvUUID>(guidFromString(text));
}

OvUUID& uuidIn(const OvBaseIntfPtr& object) {
    return *dynamic_cast<OvUUID*>(object.get());
}

// An identifier's object block as the stream's text form writes it.
OvString objectBlock(const char16_t* type, const char16_t* payload) {
    return OvString(u"<OBJECT TYPENAME=\"OvUUID\" TYPE=\"") + type + u"\">" + payload +
           u"</OBJECT>";
}

// The stream asks the identifier to write and read itself as the payload of its object block.
TEST(OvUUIDStream, RoundTripThroughTheStreamsTextForm) {
    OvUUID::classInfoGetStatic();
    const OvStreamIntfPtr written = memoryStream();
    written->objectWrite(uuidOf(exampleText));
    const OvString document = written->asString();
    EXPECT_NE(document.find(objectBlock(u"VAR_BIN_BUFFER", u"33221100554477668899AABBCCDDEEFF")),
              ovNpos)
        << ovTestText(document);

    const OvStreamIntfPtr read = OvStreamXml::create(OvStreamFlag::Read, document, OvBaseIntfPtr());
    ASSERT_TRUE(read->firstRootObjectLocate());
    const OvBaseIntfPtr restored = uuidOf(OvString());
    read->objectRead(restored);
    EXPECT_EQ(uuidIn(restored).stringGet(), exampleText);
}

TEST(OvUUIDStream, RefusedPayloadsKeepTheValue) {
    OvUUID::classInfoGetStatic();
    struct Case {
        const char* what;
        const char16_t* type;
        const char16_t* payload;
        const char16_t* message; // null: the conversion's own error
    } cases[] = {
        {"empty buffer", u"VAR_BIN_BUFFER", u"", u"Vector position is out of bounds"},
        {"15 bytes", u"VAR_BIN_BUFFER", u"000102030405060708090A0B0C0D0E",
         u"Vector position is out of bounds"},
        {"17 bytes", u"VAR_BIN_BUFFER", u"000102030405060708090A0B0C0D0E0F10",
         u"Could not convert variant to UUID"},
        {"not bytes", u"VAR_STRING", u"not hexadecimal", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OvString document = OvString(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                           u"<CONTEXT NAME=\"ROOT\">") +
                                  objectBlock(c.type, c.payload) + u"</CONTEXT>";
        const OvStreamIntfPtr stream =
            OvStreamXml::create(OvStreamFlag::Read, document, OvBaseIntfPtr());
        ASSERT_TRUE(stream->firstRootObjectLocate());
        const OvBaseIntfPtr uuid = uuidOf(exampleText);
        const OvString message = ovThrownMessage([&] { stream->objectRead(uuid); });
        if (c.message != nullptr) {
            EXPECT_EQ(message, OvString(c.message));
        }
        EXPECT_EQ(uuidIn(uuid).stringGet(), exampleText);
    }
}

TEST(OvUUIDStream, OnlyAStreamIsAccepted) {
    OvUUID uuid;
    const OvBaseIntfPtr notAStream = OvCRC8::classInfoGetStatic().classCall(u"new").asObject();
    for (const OvBaseIntfPtr& argument : {notAStream, OvBaseIntfPtr()}) {
        EXPECT_EQ(ovThrownMessage([&] { uuid.streamWrite(argument); }),
                  OvString(u"Argument is not an object stream"));
        EXPECT_EQ(ovThrownMessage([&] { uuid.streamRead(argument); }),
                  OvString(u"Argument is not an object stream"));
    }
}

} // namespace
