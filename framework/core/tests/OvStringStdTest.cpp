// Byte string services: the bounded length, the shared empty string and the widening of bytes.

#include "framework/core/OvStringStd.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

namespace {

TEST(OvStringStdLength, StopsAtZeroOrAtTheMaximum) {
    struct Case {
        const char* text;
        std::uint32_t maximum;
        std::uint32_t length;
    } cases[] = {
        {nullptr, ovNpos, 0}, {nullptr, 5, 0}, {nullptr, 0, 0}, {"abc", ovNpos, 3}, {"abc", 2, 2},
        {"abc", 0, 0},        {"abc", 3, 3},   {"", ovNpos, 0}, {"ab\0cd", 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "(null)" : c.text);
        SCOPED_TRACE(c.maximum);
        EXPECT_EQ(OvStringStd::cstrLengthGet(c.text, c.maximum), c.length);
    }
}

TEST(OvStringStdLength, ReadsNothingAtOrBeyondTheMaximum) {
    // No terminating zero: a read past the third byte would leave the array.
    const char unterminated[3] = {'x', 'y', 'z'};
    EXPECT_EQ(OvStringStd::cstrLengthGet(unterminated, 3), 3u);
}

TEST(OvStringStdNull, IsOneEmptyStringForEveryCaller) {
    const std::string* fromOtherThread = nullptr;
    std::thread other([&] { fromOtherThread = &OvStringStd::nullString(); });
    const std::string& shared = OvStringStd::nullString();
    other.join();
    EXPECT_TRUE(shared.empty());
    EXPECT_EQ(&shared, fromOtherThread);
    EXPECT_EQ(&shared, &OvStringStd::nullString());
}

TEST(OvStringStdWidening, AsciiStaysAndHighBytesKeepTheirLowByte) {
    EXPECT_EQ(OvStringStd::unitFromByte('\0'), u'\0');
    EXPECT_EQ(OvStringStd::unitFromByte('A'), u'A');
    EXPECT_EQ(OvStringStd::unitFromByte('\x7F'), u'\x7F');
    EXPECT_EQ(OvStringStd::unitFromByte('\x80'), u'\xFF80');
    EXPECT_EQ(OvStringStd::unitFromByte('\xFF'), u'\xFFFF');
    // The same rule as the widening of whole byte strings, and undone by narrowing.
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::string byte(1, static_cast<char>(value));
        EXPECT_EQ(OvString::fromNarrow(byte)[0], OvStringStd::unitFromByte(byte[0]));
        EXPECT_EQ(OvString::toNarrow(OvString::fromNarrow(byte)), byte);
    }
}

} // namespace
