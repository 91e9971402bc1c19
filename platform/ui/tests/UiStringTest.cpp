// Texts cross between OvString and QString unit by unit, whatever they hold.

#include "platform/ui/UiString.h"

#include <gtest/gtest.h>

namespace {

TEST(UiStringTest, RoundTripsEveryUnit) {
    const std::u16string units{u'A', u'\0', u'Ж', u'№', 0xD83D, 0xDE00, 0xDC00, u'z'};
    const OvString original = OvString::fromUnits(units);
    const QString converted = ui::qt(original);
    ASSERT_EQ(converted.size(), qsizetype(units.size()));
    for (std::size_t index = 0; index < units.size(); ++index) {
        EXPECT_EQ(converted.at(qsizetype(index)).unicode(), units[index]);
    }
    EXPECT_EQ(ui::ov(converted).units(), units);
}

TEST(UiStringTest, EmptyStaysEmpty) {
    EXPECT_TRUE(ui::qt(OvString()).isEmpty());
    EXPECT_EQ(ui::ov(QString()).length(), 0u);
}

} // namespace
