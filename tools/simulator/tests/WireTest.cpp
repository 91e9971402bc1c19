// Little-endian wire values written and read back, byte arrays with their count, and reads past
// the end.

#include "tools/simulator/WireReader.h"
#include "tools/simulator/WireWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using simulator::WireReader;
using simulator::WireWriter;
using Bytes = std::vector<std::uint8_t>;

TEST(Wire, ValuesAreLittleEndianBackToBack) {
    WireWriter out;
    out.u8(0x05).u16(0x080B).u32(0x11223344).u64(0x0102030405060708).f32(1.0f).byteArray({7, 9});
    const Bytes expected = {0x05, 0x0B, 0x08, 0x44, 0x33, 0x22, 0x11, 0x08, 0x07,
                            0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80,
                            0x3F, 0x02, 0x00, 0x00, 0x00, 0x07, 0x09};
    EXPECT_EQ(out.bytes(), expected);

    WireReader in(out.bytes());
    EXPECT_EQ(in.u8(), 0x05);
    EXPECT_EQ(in.u16(), 0x080B);
    EXPECT_EQ(in.u32(), 0x11223344u);
    EXPECT_EQ(in.u64(), 0x0102030405060708u);
    EXPECT_EQ(in.f32(), 1.0f);
    EXPECT_EQ(in.byteArray(), (Bytes{7, 9}));
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(Wire, ReadsPastTheEndThrow) {
    struct Case {
        const char* name;
        Bytes bytes;
        void (*read)(WireReader&);
    } cases[] = {
        {"u16 from one byte", {1}, [](WireReader& in) { in.u16(); }},
        {"u64 from seven", Bytes(7, 0), [](WireReader& in) { in.u64(); }},
        {"array count short", {1, 0, 0}, [](WireReader& in) { in.byteArray(); }},
        {"array bytes short", {3, 0, 0, 0, 1, 2}, [](WireReader& in) { in.byteArray(); }},
        {"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 1}, [](WireReader& in) { in.byteArray(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WireReader in(c.bytes);
        EXPECT_THROW(c.read(in), std::out_of_range);
        EXPECT_EQ(in.remaining(), c.bytes.size()) << "a failed read consumes nothing";
    }
}

} // namespace
