#include "app/devices/recordBytes.h"
#include "app/devices/tests/RecordTestSupport.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

const OvBinBuffer sample =
    bytesOf({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x88, 0x00, 0x00, 0x48, 0x43});

TEST(RecordFieldTest, ReadsLittleEndianFieldsAtTheirOffsets) {
    EXPECT_EQ(recordField::u8At(sample, 7), 0x88);
    EXPECT_EQ(recordField::u16At(sample, 0), 0x0201);
    EXPECT_EQ(recordField::u32At(sample, 1), 0x05040302u);
    EXPECT_EQ(recordField::i64At(sample, 0), static_cast<std::int64_t>(0x8807060504030201ull));
    EXPECT_FLOAT_EQ(recordField::f32At(sample, 8), 200.0f);
}

struct outsideCase {
    std::uint32_t offset;
    std::uint32_t size;
};

class RecordFieldOutsideTest : public ::testing::TestWithParam<outsideCase> {};

// A field that reaches past the bytes is refused before anything is read or written.
TEST_P(RecordFieldOutsideTest, IsRefusedWithAClearError) {
    const auto [offset, size] = GetParam();
    const OvString expected = u"Record field at offset " +
                              OvString::fromULong(offset, 10, OvLocale::defaultGet()) +
                              u" does not fit in 12 bytes";
    OvBinBuffer target = sample;
    switch (size) {
    case 1:
        EXPECT_EQ(ovThrownMessage([&] { recordField::u8At(sample, offset); }), expected);
        EXPECT_EQ(ovThrownMessage([&] { recordField::u8Put(target, offset, 0xFF); }), expected);
        break;
    case 2:
        EXPECT_EQ(ovThrownMessage([&] { recordField::u16At(sample, offset); }), expected);
        EXPECT_EQ(ovThrownMessage([&] { recordField::u16Put(target, offset, 0xFFFF); }), expected);
        break;
    case 4:
        EXPECT_EQ(ovThrownMessage([&] { recordField::u32At(sample, offset); }), expected);
        EXPECT_EQ(ovThrownMessage([&] { recordField::f32At(sample, offset); }), expected);
        EXPECT_EQ(ovThrownMessage([&] { recordField::f32Put(target, offset, 1.0f); }), expected);
        break;
    default:
        EXPECT_EQ(ovThrownMessage([&] { recordField::i64At(sample, offset); }), expected);
        break;
    }
    EXPECT_EQ(target, sample);
}

INSTANTIATE_TEST_SUITE_P(Fields, RecordFieldOutsideTest,
                         ::testing::Values(outsideCase{12, 1}, outsideCase{11, 2},
                                           outsideCase{9, 4}, outsideCase{5, 8},
                                           outsideCase{0xFFFFFFFF, 2}, outsideCase{13, 8}),
                         [](const auto& info) {
                             return "Offset" + std::to_string(info.param.offset) + "Size" +
                                    std::to_string(info.param.size);
                         });

TEST(RecordFieldTest, AnEmptyViewHoldsNoField) {
    const recordBytes empty(OvBinBuffer::null());
    EXPECT_FALSE(ovThrownMessage([&] { recordField::u8At(empty, 0); }).empty());
}

} // namespace
