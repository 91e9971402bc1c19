#include "app/devices/px420DumpPages.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct lastPageCase {
    std::uint32_t count;
    std::uint32_t recordSize;
    std::uint32_t lastPage;
};

class LastPageIndexTest : public ::testing::TestWithParam<lastPageCase> {};

TEST_P(LastPageIndexTest, IsThePageOfTheLastRecord) {
    const lastPageCase& c = GetParam();
    EXPECT_EQ(px420DumpPages::lastPageIndexGet(c.count, c.recordSize), c.lastPage);
}

INSTANTIATE_TEST_SUITE_P(Counts, LastPageIndexTest,
                         ::testing::Values(lastPageCase{1, 32, 0}, lastPageCase{15, 32, 0},
                                           lastPageCase{16, 32, 1}, lastPageCase{30, 32, 1},
                                           lastPageCase{31, 32, 2}, lastPageCase{45, 32, 2},
                                           lastPageCase{46, 32, 3}, lastPageCase{65535, 32, 4368},
                                           lastPageCase{3, 494, 2}, lastPageCase{494, 1, 0},
                                           lastPageCase{495, 1, 1}),
                         [](const auto& info) {
                             return "Records" + std::to_string(info.param.count) + "Of" +
                                    std::to_string(info.param.recordSize) + "Bytes";
                         });

TEST(LastPageIndexTest, RefusesAnEmptyStoreAndImpossibleRecordSizes) {
    EXPECT_EQ(ovThrownMessage([] { px420DumpPages::lastPageIndexGet(0, 32); }),
              u"A download of stored records needs at least one record");
    EXPECT_EQ(ovThrownMessage([] { px420DumpPages::lastPageIndexGet(1, 0); }),
              u"Record size 0 is outside 1..494");
    EXPECT_EQ(ovThrownMessage([] { px420DumpPages::lastPageIndexGet(1, 495); }),
              u"Record size 495 is outside 1..494");
    EXPECT_FALSE(ovThrownMessage([] { px420DumpPages pages(0); }).empty());
}

// Page p of the download: its records numbered from p * 15, each record filled with its
// number's low byte.
OvBinBuffer pageOf(std::uint32_t firstRecord, std::uint32_t records) {
    OvBinBuffer page(records * 32);
    for (std::uint32_t index = 0; index < page.length(); ++index) {
        page[index] = static_cast<ovU8>(firstRecord + index / 32);
    }
    return page;
}

struct pagesCase {
    ovU16 count;
    std::vector<std::uint32_t> pageLengths;
};

class DumpPagesTest : public ::testing::TestWithParam<pagesCase> {};

TEST_P(DumpPagesTest, EachPageMustBringExactlyItsRecords) {
    const pagesCase& c = GetParam();
    px420DumpPages pages(c.count);
    ASSERT_EQ(pages.lastPageIndex() + 1, c.pageLengths.size());
    OvBinBuffer expected;
    for (std::uint32_t index = 0; index < c.pageLengths.size(); ++index) {
        const std::uint32_t length = c.pageLengths[index];
        EXPECT_EQ(pages.pageLengthGet(index), length);
        EXPECT_EQ(pages.pageIndex(), index);
        EXPECT_FALSE(pages.isComplete());
        const OvBinBuffer page = pageOf(index * 15, length / 32);
        OvBinBuffer shortPage = page;
        shortPage.resize(length - 32);
        OvBinBuffer longPage = page;
        longPage.append(pageOf(0, 1));
        OvBinBuffer ragged = page;
        ragged.resize(length - 1);
        for (const OvBinBuffer* refused : {&shortPage, &longPage, &ragged}) {
            EXPECT_FALSE(pages.pageAppend(*refused));
            EXPECT_EQ(pages.pageIndex(), index);
            EXPECT_EQ(pages.dump(), expected);
        }
        ASSERT_TRUE(pages.pageAppend(page));
        expected.append(page);
    }
    EXPECT_TRUE(pages.isComplete());
    EXPECT_EQ(pages.dump(), expected);
    EXPECT_EQ(pages.dump().length(), c.count * 32u);
    EXPECT_FALSE(pages.pageAppend(OvBinBuffer()));
    EXPECT_FALSE(pages.pageAppend(pageOf(0, 1)));
    EXPECT_EQ(pages.dump(), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, DumpPagesTest,
                         ::testing::Values(pagesCase{1, {32}}, pagesCase{15, {480}},
                                           pagesCase{16, {480, 32}}, pagesCase{30, {480, 480}},
                                           pagesCase{31, {480, 480, 32}},
                                           pagesCase{44, {480, 480, 448}}),
                         [](const auto& info) {
                             return "Records" + std::to_string(info.param.count);
                         });

TEST(DumpPagesTest, AnEmptyAnswerIsAFailedRead) {
    px420DumpPages pages(3);
    EXPECT_FALSE(pages.pageAppend(OvBinBuffer()));
    EXPECT_EQ(pages.pageIndex(), 0u);
    EXPECT_TRUE(pages.dump().empty());
    EXPECT_EQ(pages.pageLengthGet(1), 0u);
}

TEST(DumpPagesTest, TheLargestStoreFillsItsLastPagePartly) {
    px420DumpPages pages(65535);
    EXPECT_EQ(pages.lastPageIndex(), 4368u);
    EXPECT_EQ(pages.pageLengthGet(4367), 480u);
    EXPECT_EQ(pages.pageLengthGet(4368), (65535u - 4368u * 15u) * 32u);
}

} // namespace
