// Spans and date-times in object streams: what they write, what they accept back, what a
// failed read leaves, and the reference counts of the stream they are handed.

#include "DateTimeTestSupport.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr std::uint32_t readWrite = OvStreamFlag::Read | OvStreamFlag::Write;

OvStreamIntfPtr memoryStream() {
    return OvStreamXml::create(readWrite, OvString(), OvBaseIntfPtr());
}

// A stream whose first root object is an OBJECT block of the class with that value.
OvStreamIntfPtr objectBlockStream(const char* className, const std::string& typeAndPayload) {
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<CONTEXT NAME=\"ROOT\">"
        "<OBJECT TYPENAME=\"" +
        std::string(className) + "\" " + typeAndPayload + "</CONTEXT>\n";
    OvStreamIntfPtr stream =
        OvStreamXml::create(OvStreamFlag::Read, OvString::fromUtf8(document), OvBaseIntfPtr());
    EXPECT_TRUE(stream->firstRootObjectLocate());
    return stream;
}

// The text the object writes as a root object of a new stream.
std::string writtenText(const OvBaseIntfPtr& object) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->objectWrite(object);
    return OvString::toUtf8(stream->asString());
}

std::string writtenBlock(const char* className, std::int64_t value) {
    return "<OBJECT TYPENAME=\"" + std::string(className) + "\" TYPE=\"VAR_INT64\">" +
           std::to_string(value) + "</OBJECT>";
}

TEST(OvTimeStream, SpansWriteTheirSignedCount) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::int64_t start;
        std::function<void(OvTimeSpan&)> change;
        std::int64_t written;
    } cases[] = {
        {"zero", 0, [](OvTimeSpan&) {}, 0},
        {"negative", 90061001, [](OvTimeSpan& s) { s.negativeSet(true); }, -90061001},
        {"components set", 0,
         [](OvTimeSpan& s) {
             s.daysSet(1);
             s.hoursSet(2);
         },
         93600000},
        {"sign after components", 0,
         [](OvTimeSpan& s) {
             s.daysSet(1);
             s.negativeSet(true);
         },
         -86400000},
        {"lowest", lowest, [](OvTimeSpan&) {}, lowest},
        {"highest", highest, [](OvTimeSpan&) {}, highest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OvBaseIntfPtr owner = OvTimeSpan::create(c.start);
        OvTimeSpan& span = *dynamic_cast<OvTimeSpan*>(owner.get());
        c.change(span);
        EXPECT_NE(writtenText(owner).find(writtenBlock("OvTimeSpan", c.written)),
                  std::string::npos);

        OvTimeSpan back(1);
        objectBlockStream("OvTimeSpan",
                          "TYPE=\"VAR_INT64\">" + std::to_string(c.written) + "</OBJECT>")
            ->objectRead(back.asWeakReference());
        EXPECT_EQ(back.allMillisecondsGet(), c.written);
        EXPECT_EQ(back.formatStr(u"%D %H:%M:%S.%l"), span.formatStr(u"%D %H:%M:%S.%l"));
    }
}

TEST(OvTimeStream, SpansReadWhatConvertsToACount) {
    struct Case {
        std::string block;
        std::int64_t value;
        const char16_t* refusal; // Null: read.
    } cases[] = {
        {"TYPE=\"VAR_INT\">5000</OBJECT>", 5000, nullptr},
        {"TYPE=\"VAR_DOUBLE\">2.5</OBJECT>", 3, nullptr},
        {"TYPE=\"VAR_DOUBLE\">-2.5</OBJECT>", -3, nullptr},
        {"TYPE=\"VAR_BIN_BUFFER\">1027</OBJECT>", 10000, nullptr},
        {"TYPE=\"VAR_INT64\">-90061001</OBJECT>", -90061001, nullptr},
        {"TYPE=\"VAR_EMPTY\"/>", 0, u"No value exists"},
        {"TYPE=\"VAR_UINT64\">9223372036854775808</OBJECT>", 0,
         u"Could not convert '9223372036854775808' to 64 bit signed integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        OvTimeSpan span(0);
        span.hoursSet(5);
        const OvStreamIntfPtr stream = objectBlockStream("OvTimeSpan", c.block);
        const OvBaseIntfPtr self = span.asWeakReference();
        if (c.refusal == nullptr) {
            stream->objectRead(self);
            EXPECT_EQ(span.allMillisecondsGet(), c.value);
        } else {
            EXPECT_EQ(ovThrownMessage([&] { stream->objectRead(self); }), c.refusal);
            EXPECT_EQ(span.hoursGet(), 5u);
            EXPECT_EQ(span.allMillisecondsGet(), 5 * 3600000);
        }
    }
    OvTimeSpan negative(0);
    objectBlockStream("OvTimeSpan", "TYPE=\"VAR_INT64\">-90061001</OBJECT>")
        ->objectRead(negative.asWeakReference());
    EXPECT_TRUE(negative.negativeGet());
    EXPECT_EQ(negative.formatStr(u"%D %H %M %S %l"), u"-1 01 01 01 001");
}

TEST(OvTimeStream, DateTimesRoundTripTheirValue) {
    OvDateTime changed(0);
    changed.yearSet(2024);
    changed.monthSet(2);
    changed.dayOfMonthSet(29);
    const std::string text = writtenText(OvDateTime::create(changed.valueGet()));
    EXPECT_NE(text.find(writtenBlock("OvDateTime", changed.valueGet())), std::string::npos);

    OvDateTime back(1);
    const OvStreamIntfPtr stream =
        OvStreamXml::create(OvStreamFlag::Read, OvString::fromUtf8(text), OvBaseIntfPtr());
    ASSERT_TRUE(stream->firstRootObjectLocate());
    stream->objectRead(back.asWeakReference());
    EXPECT_EQ(back.asString(), u"2024-02-29 00:00:00");

    OvDateTime hour(5);
    objectBlockStream("OvDateTime", "TYPE=\"VAR_INT64\">3600000</OBJECT>")
        ->objectRead(hour.asWeakReference());
    EXPECT_EQ(hour.asString(u"%F %H:%M:%S.%l"), u"2000-01-01 01:00:00.000");
}

TEST(OvTimeStream, DateTimesAsNamedValues) {
    const OvStreamIntfPtr stream = memoryStream();
    stream->valueWrite(u"when", OvDateTime::variantFromValue(1234567890123));
    stream->valueWrite(u"length", OvTimeSpan::variantFromValue(-5000));
    const OvStreamIntfPtr back =
        OvStreamXml::create(OvStreamFlag::Read, stream->asString(), OvBaseIntfPtr());
    EXPECT_EQ(dateTimeValueOf(back->valueRead(u"when", OvVariant())), 1234567890123);
    EXPECT_EQ(spanValueOf(back->valueRead(u"length", OvVariant())), -5000);
}

TEST(OvTimeStream, SettersAfterAReadWorkOnTheReadInstant) {
    OvDateTime t(0);
    t.yearSet(2024);
    t.dayOfMonthSet(31);
    ovDT june = 0;
    {
        OvDateTime source(0);
        source.yearSet(2023);
        source.monthSet(6);
        source.dayOfMonthSet(15);
        source.hoursSet(10);
        june = source.valueGet();
    }
    objectBlockStream("OvDateTime", "TYPE=\"VAR_INT64\">" + std::to_string(june) + "</OBJECT>")
        ->objectRead(t.asWeakReference());
    t.hoursSet(11);
    EXPECT_EQ(t.asString(), u"2023-06-15 11:00:00");
    EXPECT_EQ(t.dayOfYearGet(), 165u);
}

TEST(OvTimeStream, TheStreamsCountIsGivenBack) {
    const OvStreamIntfPtr stream = objectBlockStream("OvTimeSpan", "TYPE=\"VAR_INT\">8</OBJECT>");
    const std::int32_t before = stream.get()->refCountGet();
    const OvBaseIntfPtr owning(stream);
    for (const OvBaseIntfPtr& argument : {owning.weakGet(), owning}) {
        SCOPED_TRACE(argument.ownGet() ? "owning" : "weak");
        OvTimeSpan span(7);
        OvDateTime dateTime(9);
        span.streamRead(argument);
        dateTime.streamRead(argument);
        EXPECT_EQ(span.allMillisecondsGet(), 8);
        EXPECT_EQ(dateTime.valueGet(), 8);
    }
    EXPECT_EQ(stream.get()->refCountGet(), before + 1);
}

TEST(OvTimeStream, AnArgumentThatIsNoStreamIsRefused) {
    OvTimeSpan span(7);
    OvDateTime dateTime(8);
    for (const OvBaseIntfPtr& argument : {OvBaseIntfPtr(), OvTimeSpan::create(1)}) {
        EXPECT_EQ(ovThrownMessage([&] { span.streamWrite(argument); }),
                  u"Object is not an object stream");
        EXPECT_EQ(ovThrownMessage([&] { span.streamRead(argument); }),
                  u"Object is not an object stream");
        EXPECT_EQ(ovThrownMessage([&] { dateTime.streamRead(argument); }),
                  u"Object is not an object stream");
    }
    EXPECT_EQ(span.allMillisecondsGet(), 7);
    EXPECT_EQ(dateTime.valueGet(), 8);
}

} // namespace
