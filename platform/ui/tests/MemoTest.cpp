// The memo's text: lines joined by CR LF, split at CR LF, CR and LF alike.

#include "platform/ui/Memo.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct MemoCase {
    const char* name;
    const char* set;
    QStringList lines;
    const char* read;
};

class MemoTextTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(MemoTextTest, SplitsAtEveryBreakAndJoinsWithCrLf) {
    const MemoCase& c = GetParam();
    ui::Memo memo;
    memo.textSet(QString::fromLatin1(c.set));
    EXPECT_EQ(memo.linesGet(), c.lines);
    EXPECT_EQ(memo.textGet(), QString::fromLatin1(c.read));
}

const MemoCase memoCases[] = {
    {"Empty", "", {""}, ""},
    {"OneLine", "one", {"one"}, "one"},
    {"CrLf", "a\r\nb", {"a", "b"}, "a\r\nb"},
    {"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd"},
    {"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb"},
    {"FinalBreakLeavesAnEmptyLine", "a\r\n", {"a", ""}, "a\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, MemoTextTest, ::testing::ValuesIn(memoCases), uitest::caseName<MemoCase>);

TEST(MemoTest, NeitherWrapsNorOffersAContextMenu) {
    ui::Memo memo;
    memo.resize(50, 50);
    memo.textSet(QString(200, QLatin1Char('x')) + QStringLiteral(" ") + QString(200, QLatin1Char('y')));
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo.document()->blockCount(), 1);
    EXPECT_EQ(memo.contextMenuPolicy(), Qt::NoContextMenu);
}

} // namespace
