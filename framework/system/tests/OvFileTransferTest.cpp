// OvFile transfers: raw and checked bytes, typed values and records in the binary and the
// text form, whole files, and what a failed or short transfer gives.

#include "framework/core/OvOsErrorText.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvFileFlag.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using Flag = OvReflection::OvFileFlag;

OvBinBuffer bytesOf(const std::string& text) {
    return OvBinBuffer(reinterpret_cast<const ovU8*>(text.data()),
                       static_cast<std::uint32_t>(text.size()));
}

class OvFileTransferTest : public ::testing::Test {
protected:
    // A file of the given bytes opened with the flags.
    OvFile& opened(const std::string& bytes, std::uint32_t flags) {
        file_.reset();
        folder_.fileMake("f", bytes);
        file_ = std::make_unique<OvFile>(folder_.textGet("f"), flags);
        EXPECT_TRUE(file_->open());
        return *file_;
    }
    // Everything the file holds after closing it.
    std::string written() {
        file_->close();
        return folder_.fileRead("f");
    }

    OvTempFolder folder_;
    std::unique_ptr<OvFile> file_;
};

TEST_F(OvFileTransferTest, BinaryReads) {
    struct Case {
        const char* label;
        std::string bytes;
        std::function<std::int64_t(OvFile&)> read;
        std::int64_t value;
    } cases[] = {
        {"int8 of FF", "\xFF", [](OvFile& f) { return f.int8Read(); }, -1},
        {"uint8 of FF", "\xFF", [](OvFile& f) { return f.uint8Read(); }, 255},
        {"int16 of 00 80", std::string("\x00\x80", 2), [](OvFile& f) { return f.int16Read(); },
         -32768},
        {"uint16 of 00 80", std::string("\x00\x80", 2), [](OvFile& f) { return f.uint16Read(); },
         32768},
        {"int32", "\x04\x03\x02\x81", [](OvFile& f) { return f.int32Read(); },
         static_cast<std::int32_t>(0x81020304u)},
        {"uint32", "\x04\x03\x02\x81", [](OvFile& f) { return f.uint32Read(); }, 0x81020304},
        {"int64", "\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF", [](OvFile& f) { return f.int64Read(); }, -2},
        {"uint64", "\x01\x02\x03\x04\x05\x06\x07\x08",
         [](OvFile& f) { return static_cast<std::int64_t>(f.uint64Read()); }, 0x0807060504030201},
        {"int32 short", "\x01\x02", [](OvFile& f) { return f.int32Read(); }, 0},
        {"int32 at end", "", [](OvFile& f) { return f.int32Read(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OvFile& file = opened(c.bytes, Flag::Read);
        EXPECT_EQ(c.read(file), c.value);
        EXPECT_EQ(file.offsetGet(), static_cast<std::int64_t>(c.bytes.size()));
    }
}

TEST_F(OvFileTransferTest, EofComesWithTheFirstShortRead) {
    OvFile& file = opened("\x01\x02\x03\x04\x05\x06", Flag::Read);
    EXPECT_EQ(file.int32Read(), 0x04030201);
    EXPECT_FALSE(file.eofGet());
    EXPECT_EQ(file.int32Read(), 0);
    EXPECT_TRUE(file.eofGet());
    EXPECT_EQ(file.offsetGet(), 6);

    OvFile& exact = opened("\x01\x02\x03\x04", Flag::Read);
    EXPECT_EQ(exact.int32Read(), 0x04030201);
    EXPECT_FALSE(exact.eofGet());
    EXPECT_EQ(exact.uint8Read(), 0u);
    EXPECT_TRUE(exact.eofGet());
}

TEST_F(OvFileTransferTest, Writes) {
    struct Case {
        const char* label;
        std::uint32_t flags;
        std::function<std::uint64_t(OvFile&)> write;
        std::uint64_t result;
        std::string bytes;
    } cases[] = {
        {"uint32", 0, [](OvFile& f) { return f.uint32Write(0x01020304); }, 4, "\x04\x03\x02\x01"},
        {"int8 of 300", 0, [](OvFile& f) { return f.int8Write(300); }, 1, "\x2C"},
        {"int16", 0, [](OvFile& f) { return f.int16Write(-2); }, 2, "\xFE\xFF"},
        {"uint64", 0, [](OvFile& f) { return f.uint64Write(0x0102030405060708); }, 8,
         "\x08\x07\x06\x05\x04\x03\x02\x01"},
        {"text int32", Flag::Text, [](OvFile& f) { return f.int32Write(-5); }, 2, "-5"},
        {"text int8 of 300", Flag::Text, [](OvFile& f) { return f.int8Write(300); }, 3, "300"},
        {"text uint64", Flag::Text, [](OvFile& f) { return f.uint64Write(18446744073709551615u); },
         20, "18446744073709551615"},
        {"text two numbers", Flag::Text,
         [](OvFile& f) { return f.int32Write(1) + f.int32Write(2); }, 2, "12"},
        {"string", 0, [](OvFile& f) { return f.stringWrite(u"\u0416\u0416\u0416"); }, 10,
         std::string("\x06\x00\x00\x00", 4) + "\xD0\x96\xD0\x96\xD0\x96"},
        {"empty string", 0, [](OvFile& f) { return f.stringWrite(OvString()); }, 4,
         std::string(4, '\0')},
        {"text string", Flag::Text, [](OvFile& f) { return f.stringWrite(u"a b"); }, 3, "a b"},
        {"buffer", 0, [](OvFile& f) { return f.binBufferWrite(bytesOf("xyz")); }, 7,
         std::string("\x03\x00\x00\x00xyz", 7)},
        {"empty buffer", 0, [](OvFile& f) { return f.binBufferWrite(OvBinBuffer()); }, 4,
         std::string(4, '\0')},
        {"text buffer", Flag::Text, [](OvFile& f) { return f.binBufferWrite(bytesOf("\x0A\xFF")); },
         4, "0AFF"},
        {"all as string", 0, [](OvFile& f) { return f.writeAllAsString(u"AB"); }, 2, "AB"},
        {"text all as string", Flag::Text, [](OvFile& f) { return f.writeAllAsString(u"AB"); }, 2,
         "AB"},
        {"all as buffer", 0, [](OvFile& f) { return f.writeAllAsBinBuffer(bytesOf("\x01\x02")); },
         2, "\x01\x02"},
        {"text all as buffer", Flag::Text,
         [](OvFile& f) { return f.writeAllAsBinBuffer(bytesOf("\x01\x02")); }, 4, "0102"},
        {"empty all as buffer", 0, [](OvFile& f) { return f.writeAllAsBinBuffer(OvBinBuffer()); },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OvFile& file = opened("", Flag::Write | c.flags);
        EXPECT_EQ(c.write(file), c.result);
        EXPECT_EQ(written(), c.bytes);
    }
}

TEST_F(OvFileTransferTest, TextReads) {
    struct Case {
        const char* label;
        std::string bytes;
        std::function<std::int64_t(OvFile&)> read;
        std::int64_t value;
    } cases[] = {
        {"int8 not narrowed", "300", [](OvFile& f) { return f.int8Read(); }, 300},
        {"uint16 not narrowed", "70000", [](OvFile& f) { return f.uint16Read(); }, 70000},
        {"hexadecimal", " 0x1F ", [](OvFile& f) { return f.int32Read(); }, 31},
        {"octal", "010", [](OvFile& f) { return f.int32Read(); }, 8},
        {"negative 64", "-9000000000", [](OvFile& f) { return f.int64Read(); }, -9000000000},
        {"empty", " \r\n", [](OvFile& f) { return f.int32Read(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OvFile& file = opened(c.bytes, Flag::Read | Flag::Text);
        EXPECT_EQ(c.read(file), c.value);
    }
    OvFile& bad = opened("12x ", Flag::Read | Flag::Text);
    EXPECT_EQ(ovThrownMessage([&] { bad.int32Read(); }).substr(0, 27),
              OvString(u"Could not convert string '1"));
    EXPECT_EQ(bad.offsetGet(), 4);
}

TEST_F(OvFileTransferTest, TextTokensWithDelimiters) {
    OvFile& file = opened("  17\r\n42 ", Flag::Read | Flag::Text);
    EXPECT_EQ(file.int32Read(), 17);
    EXPECT_EQ(file.int32Read(), 42);
    EXPECT_FALSE(file.eofGet());
    EXPECT_EQ(file.int32Read(), 0);
    EXPECT_TRUE(file.eofGet());

    folder_.fileMake("g", "a;b;;\xD0\x96");
    OvFile custom(folder_.textGet("g"), Flag::Read | Flag::Text);
    custom.delimitersSet(u";");
    ASSERT_TRUE(custom.open());
    EXPECT_EQ(custom.stringRead(), OvString(u"a"));
    EXPECT_EQ(custom.stringRead(), OvString(u"b"));
    EXPECT_EQ(custom.stringRead(), OvString(u"\u0416"));
    EXPECT_EQ(custom.stringRead(), OvString());
}

TEST_F(OvFileTransferTest, RecordsRoundTrip) {
    OvFile& file = opened("", Flag::Read | Flag::Write);
    file.stringWrite(u"\u0416\u0416\u0416");
    file.stringWrite(OvString());
    file.binBufferWrite(bytesOf("xyz"));
    file.binBufferWrite(OvBinBuffer());
    file.seek(0);
    EXPECT_EQ(file.stringRead(), OvString(u"\u0416\u0416\u0416"));
    EXPECT_EQ(file.stringRead(), OvString());
    EXPECT_EQ(file.binBufferRead(), bytesOf("xyz"));
    EXPECT_EQ(file.binBufferRead(), OvBinBuffer());
    EXPECT_EQ(file.stringRead(), OvString());
    EXPECT_TRUE(file.eofGet());

    OvFile& text = opened("", Flag::Read | Flag::Write | Flag::Text);
    // Nothing in the text form writes a delimiter: the caller does.
    text.stringWrite(u"two words ");
    text.binBufferWrite(bytesOf("\x0A\xFF"));
    text.seek(0);
    EXPECT_EQ(text.stringRead(), OvString(u"two"));
    EXPECT_EQ(text.stringRead(), OvString(u"words"));
    EXPECT_EQ(text.binBufferRead(), bytesOf("\x0A\xFF"));
}

TEST_F(OvFileTransferTest, RecordBeyondTheEndIsRefused) {
    struct Case {
        const char* label;
        std::function<void(OvFile&)> read;
    } cases[] = {
        {"string", [](OvFile& f) { f.stringRead(); }},
        {"buffer", [](OvFile& f) { f.binBufferRead(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OvFile& file = opened(std::string("\x09\x00\x00\x00"
                                          "abc",
                                          7),
                              Flag::Read);
        EXPECT_EQ(ovThrownMessage([&] { c.read(file); }),
                  OvString(u"Invalid data length 9 would result in reading beyond EOF"));
        EXPECT_EQ(file.offsetGet(), 4);
    }
    OvFile& shortCount = opened("\x01\x00", Flag::Read);
    EXPECT_EQ(shortCount.binBufferRead(), OvBinBuffer());
}

TEST_F(OvFileTransferTest, WholeFileReads) {
    struct Case {
        const char* label;
        std::uint32_t flags;
        std::string bytes;
        const char16_t* text;
    } cases[] = {
        {"text", Flag::Text, "AB", u"AB"},
        {"binary", 0, "AB", u"4142"},
        {"utf-8", Flag::Text, "\xD0\x96", u"\u0416"},
        {"empty", Flag::Text, "", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(opened(c.bytes, Flag::Read | c.flags).readAllAsString(), OvString(c.text));
        EXPECT_EQ(opened(c.bytes, Flag::Read | c.flags).readAllAsBinBuffer(), bytesOf(c.bytes));
    }
    OvFile& moved = opened("abc", Flag::Read);
    moved.uint8Read();
    EXPECT_EQ(moved.readAllAsBinBuffer(), OvBinBuffer());
}

TEST_F(OvFileTransferTest, FailedReadsAreRecordedOrRaised) {
    OvFile& file = opened("", Flag::Write);
    file.writeAllAsString(u"abc");
    file.seek(0);
    char byte = 0;
    EXPECT_EQ(file.dataReadRaw(&byte, 1), 0u);
    EXPECT_FALSE(file.eofGet());
    EXPECT_EQ(file.recentErrorStringGet(),
              OvString(u"'") + folder_.textGet("f") + u"': " + osErrorStringGet(EBADF));
    const OvException checked = ovThrownBy([&] { file.dataRead(&byte, 1); });
    EXPECT_EQ(checked.codeGet(), std::uint32_t(EBADF));
    EXPECT_EQ(checked.facilityGet(), OvException::facilityOs);
    EXPECT_EQ(ovThrownBy([&] { file.readAllAsBinBuffer(); }).codeGet(), std::uint32_t(EBADF));
    EXPECT_EQ(ovThrownBy([&] { file.readAllAsString(); }).codeGet(), std::uint32_t(EBADF));
    // A good transfer after a recorded failure does not raise the old code.
    OvFile& good = opened("abc", Flag::Read);
    good.dataReadRaw(&byte, 1);
    EXPECT_EQ(good.dataRead(&byte, 1), 1u);
}

TEST_F(OvFileTransferTest, ClosedFile) {
    OvFile file(u"closed", Flag::Write);
    const OvString message = u"File 'closed' is not open";
    EXPECT_EQ(file.writeAllAsString(OvString()), 0u);
    EXPECT_EQ(file.writeAllAsBinBuffer(OvBinBuffer()), 0u);
    EXPECT_EQ(ovThrownMessage([&] { file.stringWrite(OvString()); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.writeAllAsString(u"x"); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.int32Read(); }), message);
    EXPECT_EQ(ovThrownMessage([&] { file.readAllAsString(); }), message);
    OvFile text(u"closed", Flag::Write | Flag::Text);
    EXPECT_EQ(text.stringWrite(OvString()), 0u);
}

TEST_F(OvFileTransferTest, FullDevice) {
    OvFile full(u"/dev/full", Flag::Write);
    ASSERT_TRUE(full.open());
    EXPECT_EQ(full.uint32Write(1), 0u);
    EXPECT_EQ(full.recentErrorStringGet(), OvString(u"'/dev/full': ") + osErrorStringGet(ENOSPC));
    for (const auto& write : std::initializer_list<std::function<void()>>{
             [&] { full.writeAllAsString(u"data"); },
             [&] { full.writeAllAsBinBuffer(bytesOf("data")); },
             [&] { full.dataWrite("data", 4); }}) {
        const OvException failure = ovThrownBy(write);
        EXPECT_EQ(failure.codeGet(), std::uint32_t(ENOSPC));
        EXPECT_EQ(failure.facilityGet(), OvException::facilityOs);
    }
}

TEST_F(OvFileTransferTest, WholeWriteStoppedPartWayRaises) {
    OvFile& file = opened("", Flag::Write);
    const std::string big(10000, 'x');
    const OvFileSizeLimit limit(4096);
    const OvException failure = ovThrownBy([&] { file.writeAllAsString(OvString::fromUtf8(big)); });
    EXPECT_EQ(failure.codeGet(), std::uint32_t(EFBIG));
    // The raw form reports the part that went through.
    OvFile& raw = opened("", Flag::Write);
    EXPECT_EQ(raw.dataWriteRaw(big.data(), big.size()), 4096u);
    EXPECT_EQ(raw.recentErrorStringGet(),
              OvString(u"'") + folder_.textGet("f") + u"': " + osErrorStringGet(EFBIG));
}

} // namespace
