// A failing check on texts prints them as text, not as their UTF-16 units' bytes, in a source
// that includes no printer of its own, as most of the widget tests.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

TEST(TextPrinterTest, PrintsTextsQuoted) {
    EXPECT_EQ(testing::PrintToString(QString("Offline")), "\"Offline\"");
    EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
    // Beyond ASCII: the UTF-8 bytes escaped, then the text itself, as for a std::string.
    EXPECT_EQ(testing::PrintToString(QString("1 µSv/h")), "\"1 \\xC2\\xB5Sv/h\"\n    As Text: \"1 µSv/h\"");
    EXPECT_EQ(testing::PrintToString(QStringList{"Audio", "Threshold"}), "{ \"Audio\", \"Threshold\" }");
}

TEST(TextPrinterTest, FailedComparisonShowsBothTexts) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("Offline"), QString("Connected")), "Which is: \"Offline\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("Offline"), QString("Connected")), "Which is: \"Connected\"");
}

} // namespace
