// The release notes' layout with a measure of fixed widths: one unit of text is one pixel, a
// text of several lines as wide as its widest, and every text three quarters of a pixel more,
// so that only truncated widths give the expected lines. The indent then measures 5.75, and a
// width of 13 leaves lines of 7 after the indent.

#include "app/update/dialog/releaseNotesLayout.h"

#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

float fixedMeasure(const OvString& text) {
    std::uint32_t widest = 0;
    std::uint32_t line = 0;
    for (std::uint32_t at = 0; at < text.length(); ++at) {
        const bool lineBreak = text[at] == u'\r' || text[at] == u'\n';
        line = lineBreak ? 0 : line + 1;
        widest = std::max(widest, line);
    }
    return static_cast<float>(widest) + 0.75f;
}

constexpr std::int32_t width = 13;
// The memo that leaves that width.
constexpr float memoWidth = 29.5f;

struct DocumentCase {
    std::string name;
    std::u16string document;
    std::u16string laidOut;
};

class ReleaseNoteLayout : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(ReleaseNoteLayout, WrapsAtSpacesOnlyAndKeepsLinesItCannotWrap) {
    const DocumentCase& c = GetParam();
    EXPECT_EQ(releaseNoteLayout(OvString(c.document), width, fixedMeasure), OvString(c.laidOut));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReleaseNoteLayout,
    ::testing::Values(
        DocumentCase{"EmptyDocumentIsEmpty", u"", u""},
        DocumentCase{"TruncatedWidthOfTheWidthFits", u"abcdef ghijkl", u"abcdef ghijkl"},
        DocumentCase{"CrOfEachPairDroppedLfStarts", u"one\r\ntwo\r\n", u"one\ntwo\n"},
        DocumentCase{"LoneCrAndLfAreText", u"a\rb\nc", u"a\rb\nc"},
        DocumentCase{"WideLineIndentedAfterItsFirstLine", u"aaa bbb cc dd eee",
                     u"aaa \r\n     bbb cc \r\n     dd eee"},
        DocumentCase{"WordFillingTheRoomEndsItsLine", u"aaa bbb cccc dd\r\nnext",
                     u"aaa \r\n     bbb \r\n     cccc dd\r\n     \nnext"},
        DocumentCase{"WordWiderThanALineKeepsTheWholeLine", u"aa bb cccccccc dd", u"aa bb cccccccc dd"},
        DocumentCase{"WordOfALineOnAFreshLineIsPlaced", u"aaaaaa bbbbbbb",
                     u"aaaaaa \r\n     bbbbbbb\r\n     "},
        DocumentCase{"WordOfALineAfterOthersKeepsTheWholeLine", u"a bbbbbb cccccc", u"a bbbbbb cccccc"},
        DocumentCase{"NoSpacesNoWrap", u"abcdefghijklmnop", u"abcdefghijklmnop"},
        DocumentCase{"EachBlankOfARunIsAWord", u"aaaa  bbbb cccc", u"aaaa  \r\n     bbbb \r\n     cccc"},
        DocumentCase{"LineBreakMeasuredWithTheFirstWord", u"x\r\naaaa bbbb cccc",
                     u"x\naaaa \r\n     bbbb \r\n     cccc"},
        DocumentCase{"OnlyTheWideLineOfADocumentWraps", u"short\r\naaa bbb cc dd eee\r\nend",
                     u"short\naaa \r\n     bbb cc \r\n     dd eee\nend"}),
    uitest::caseName<DocumentCase>);

struct NotesCase {
    std::string name;
    std::vector<std::u16string> notes;
    std::vector<std::u16string> lines;
};

class ReleaseNotesMemoLines : public ::testing::TestWithParam<NotesCase> {};

TEST_P(ReleaseNotesMemoLines, DocumentsFollowOneLineApart) {
    const NotesCase& c = GetParam();
    const OvStringArray notes(c.notes.begin(), c.notes.end());
    const OvStringArray expected(c.lines.begin(), c.lines.end());
    EXPECT_EQ(releaseNotesLines(notes, memoWidth, fixedMeasure), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ReleaseNotesMemoLines,
    ::testing::Values(NotesCase{"NoDocumentsNoLines", {}, {}},
                      NotesCase{"OneLineEach", {u"first", u"second"}, {u"first", u"second"}},
                      NotesCase{"TwoLinesOfOneDocument", {u"one\r\ntwo"}, {u"one", u"two"}},
                      NotesCase{"DocumentEndingWithAPairNoBlankLine", {u"one\r\n", u"two"}, {u"one", u"two"}},
                      NotesCase{"EmptyDocumentNotLastAnEmptyLine", {u"", u"two"}, {u"", u"two"}},
                      NotesCase{"EmptyLastDocumentAnEmptyLastLine", {u"one", u""}, {u"one", u""}},
                      NotesCase{"IndentLineBeforeTheNextSourceLine",
                                {u"aaa bbb cccc dd\r\nnext"},
                                {u"aaa ", u"     bbb ", u"     cccc dd", u"     ", u"next"}},
                      NotesCase{"WrappedDocumentsFollowEachOther",
                                {u"aaa bbb cc dd eee", u"v1"},
                                {u"aaa ", u"     bbb cc ", u"     dd eee", u"v1"}}),
    uitest::caseName<NotesCase>);

TEST(ReleaseNotesWidth, TheDesignedMemoLeavesFourHundredThirtySix) {
    EXPECT_EQ(releaseNotesWidthGet(452), 436);
    EXPECT_EQ(releaseNotesWidthGet(memoWidth), width) << "truncated";
}

} // namespace
