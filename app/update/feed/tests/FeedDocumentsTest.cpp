// The three feed documents: what each parser accepts, each refusal, and what the readers
// answer.

#include "app/update/feed/banList.h"
#include "app/update/feed/feedDocument.h"
#include "app/update/feed/forcedUpdateList.h"
#include "app/update/feed/updateCast.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each parser on top of an earlier accepted document: true when nothing of it is left.
using parseLeavesEmpty = bool (*)(const OvString& text, std::int32_t& result);

bool castParseLeavesEmpty(const OvString& text, std::int32_t& result) {
    updateCast cast;
    updateCastParse(u"<updateCast><item version='0.1' url='u' length='1' type='2'/></updateCast>",
                    cast);
    result = updateCastParse(text, cast);
    return cast.url(u"0.1").empty() && cast.newestVersion() == u" ";
}

bool banListParseLeavesEmpty(const OvString& text, std::int32_t& result) {
    banList bans;
    banListParse(u"<banList><banned device='PX420' serial='1'/></banList>", bans);
    result = banListParse(text, bans);
    return !bans.isBanned(u"PX420", u"1");
}

bool forcedListParseLeavesEmpty(const OvString& text, std::int32_t& result) {
    forcedUpdateList forced;
    forcedUpdateListParse(u"<forcedUpdates><forced device='PX420' version='0.1'/></forcedUpdates>",
                          forced);
    result = forcedUpdateListParse(text, forced);
    return forced.versionGet(u"PX420", u"1").empty();
}

struct refusalCase {
    const char* name;
    parseLeavesEmpty parse;
    const char16_t* text;
    std::int32_t expected;
};

void PrintTo(const refusalCase& refusal, std::ostream* os) {
    *os << refusal.name;
}

class FeedRefusalTest : public ::testing::TestWithParam<refusalCase> {};

TEST_P(FeedRefusalTest, RefusesWithItsResultAndLeavesNothing) {
    std::int32_t result = feedAccepted;
    EXPECT_TRUE(GetParam().parse(GetParam().text, result));
    EXPECT_EQ(result, GetParam().expected);
}

const refusalCase castRefusals[] = {
    {"empty text", castParseLeavesEmpty, u"", feedNotXml},
    {"plain text", castParseLeavesEmpty, u"1.10 http://x/1.10.hex", feedNotXml},
    {"unclosed", castParseLeavesEmpty, u"<updateCast>", feedNotXml},
    {"two top elements", castParseLeavesEmpty, u"<updateCast/><updateCast/>", feedNotXml},
    {"text beside the top element", castParseLeavesEmpty, u"<updateCast/>x", feedNotXml},
    {"attribute given twice", castParseLeavesEmpty,
     u"<updateCast><item version='1' version='2' url='u' length='1' type='2'/></updateCast>",
     feedNotXml},
    {"reference to a surrogate", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='&#xD800;' length='1' type='2'/></updateCast>",
     feedNotXml},
    {"another document", castParseLeavesEmpty, u"<banList/>", feedWrongRoot},
    {"root attribute", castParseLeavesEmpty, u"<updateCast family='PX420'/>", feedUnknownContent},
    {"unknown element", castParseLeavesEmpty,
     u"<updateCast><firmware version='1' url='u' length='1' type='2'/></updateCast>",
     feedUnknownContent},
    {"unknown attribute", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='2' size='3'/></updateCast>",
     feedUnknownContent},
    {"text in the list", castParseLeavesEmpty, u"<updateCast>1.10</updateCast>",
     feedUnknownContent},
    {"text in an item", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='2'>notes</item></updateCast>",
     feedUnknownContent},
    {"element in the notes", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='2'><notes lang='en' "
     u"url='n'><b/></notes></item>"
     u"</updateCast>",
     feedUnknownContent},
    {"version missing", castParseLeavesEmpty,
     u"<updateCast><item url='u' length='1' type='2'/></updateCast>", feedMissingAttribute},
    {"url empty", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='' length='1' type='2'/></updateCast>",
     feedMissingAttribute},
    {"length missing", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' type='2'/></updateCast>", feedMissingAttribute},
    {"type missing", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1'/></updateCast>", feedMissingAttribute},
    {"notes language missing", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='2'><notes "
     u"url='n'/></item></updateCast>",
     feedMissingAttribute},
    {"notes url empty", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='2'><notes lang='en' "
     u"url=''/></item></updateCast>",
     feedMissingAttribute},
    {"negative length", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='-1' type='2'/></updateCast>",
     feedNotUnsignedNumber},
    {"signed length", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='+1' type='2'/></updateCast>",
     feedNotUnsignedNumber},
    {"fractional length", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1.5' type='2'/></updateCast>",
     feedNotUnsignedNumber},
    {"blank in the length", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length=' 1' type='2'/></updateCast>",
     feedNotUnsignedNumber},
    {"hexadecimal length", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='0x10' type='2'/></updateCast>",
     feedNotUnsignedNumber},
    {"length beyond 32 bits", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='4294967296' type='2'/></updateCast>",
     feedNotUnsignedNumber},
    {"type in words", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='two'/></updateCast>",
     feedNotUnsignedNumber},
    {"version twice", castParseLeavesEmpty,
     u"<updateCast><item version='1.10' url='u' length='1' type='2'/>"
     u"<item version='1.10' url='v' length='1' type='2'/></updateCast>",
     feedDuplicateEntry},
    {"versions of one value", castParseLeavesEmpty,
     u"<updateCast><item version='1.10' url='u' length='1' type='2'/>"
     u"<item version='1.010' url='v' length='1' type='2'/></updateCast>",
     feedDuplicateEntry},
    {"notes language twice", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='2'>"
     u"<notes lang='en' url='a'/><notes lang='en' url='b'/></item></updateCast>",
     feedDuplicateEntry},
    {"a bad item after good ones", castParseLeavesEmpty,
     u"<updateCast><item version='1' url='u' length='1' type='2'/><item version='2' url='u' "
     u"length='x' type='2'/>"
     u"</updateCast>",
     feedNotUnsignedNumber},
};

const refusalCase listRefusals[] = {
    {"ban list: empty text", banListParseLeavesEmpty, u"", feedNotXml},
    {"ban list: another document", banListParseLeavesEmpty, u"<forcedUpdates/>", feedWrongRoot},
    {"ban list: serial missing", banListParseLeavesEmpty,
     u"<banList><banned device='PX420'/></banList>", feedMissingAttribute},
    {"ban list: device missing", banListParseLeavesEmpty,
     u"<banList><banned serial='1'/></banList>", feedMissingAttribute},
    {"ban list: unknown attribute", banListParseLeavesEmpty,
     u"<banList><banned device='PX420' serial='1' version='1.0'/></banList>", feedUnknownContent},
    {"ban list: serial as text", banListParseLeavesEmpty,
     u"<banList><banned device='PX420'>1</banned></banList>", feedMissingAttribute},
    {"forced list: empty text", forcedListParseLeavesEmpty, u"", feedNotXml},
    {"forced list: another document", forcedListParseLeavesEmpty, u"<updateCast/>", feedWrongRoot},
    {"forced list: version missing", forcedListParseLeavesEmpty,
     u"<forcedUpdates><forced device='PX420'/></forcedUpdates>", feedMissingAttribute},
    {"forced list: empty serial", forcedListParseLeavesEmpty,
     u"<forcedUpdates><forced device='PX420' serial='' version='1.0'/></forcedUpdates>",
     feedMissingAttribute},
    {"forced list: misspelt serial", forcedListParseLeavesEmpty,
     u"<forcedUpdates><forced device='PX420' serail='1' version='1.0'/></forcedUpdates>",
     feedUnknownContent},
    {"forced list: family twice", forcedListParseLeavesEmpty,
     u"<forcedUpdates><forced device='PX420' version='1.0'/><forced device='PX420' version='1.1'/>"
     u"</forcedUpdates>",
     feedDuplicateEntry},
    {"forced list: serial twice", forcedListParseLeavesEmpty,
     u"<forcedUpdates><forced device='PX420' serial='1' version='1.0'/>"
     u"<forced device='PX420' serial='1' version='1.1'/></forcedUpdates>",
     feedDuplicateEntry},
};

INSTANTIATE_TEST_SUITE_P(UpdateCast, FeedRefusalTest, ::testing::ValuesIn(castRefusals),
                         ovCaseName<refusalCase>);
INSTANTIATE_TEST_SUITE_P(Lists, FeedRefusalTest, ::testing::ValuesIn(listRefusals),
                         ovCaseName<refusalCase>);

// Items out of order, notes in two languages, the largest numbers, a declaration, a comment
// and a byte-order mark: all of it is read.
const char16_t castDocument[] =
    u"\uFEFF<?xml version='1.0' encoding='UTF-8'?>\r\n"
    u"<!-- PX420 -->\r\n"
    u"<updateCast>\r\n"
    u"  <item version='1.9' url='http://feed/1.9.hex' length='0' type='2'>\r\n"
    u"    <notes lang='en' url='http://feed/1.9-en.txt'/>\r\n"
    u"  </item>\r\n"
    u"  <item version='1.10' url='https://feed/1.10.hex?a=1&amp;b=2' length='4294967295' "
    u"type='3'>\r\n"
    u"    <notes lang='ru' url='http://feed/1.10-ru.txt'/>\r\n"
    u"    <notes lang='en' url='http://feed/1.10-en.txt'/>\r\n"
    u"  </item>\r\n"
    u"  <item version='1.8' url='http://feed/1.8.hex' length='7' type='0'/>\r\n"
    u"  <item version='2.0-beta' url='http://feed/2.0-beta.hex' length='12' type='2'/>\r\n"
    u"</updateCast>\r\n";

class UpdateCastTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(updateCastParse(castDocument, cast), feedAccepted); }

    updateCast cast;
};

TEST_F(UpdateCastTest, GettersAnswerTheExactVersionOnly) {
    EXPECT_EQ(cast.url(u"1.10"), u"https://feed/1.10.hex?a=1&b=2");
    EXPECT_EQ(cast.length(u"1.10"), 4294967295u);
    EXPECT_EQ(cast.type(u"1.10"), 3u);
    EXPECT_EQ(cast.length(u"1.8"), 7u);
    EXPECT_EQ(cast.type(u"1.8"), 0u);
    EXPECT_EQ(cast.length(u"1.9"), 0u);
    // Equal in version order, but the lookup is by the text as the cast writes it.
    for (const char16_t* missing : {u"1.010", u"2.0-BETA", u"1.1", u""}) {
        EXPECT_EQ(cast.url(missing), u"") << ovTestText(missing);
        EXPECT_EQ(cast.length(missing), 0u);
        EXPECT_EQ(cast.type(missing), 0u);
    }
}

TEST_F(UpdateCastTest, VersionsBetweenAreHighestFirstInVersionOrder) {
    EXPECT_EQ(cast.newestVersion(), u"2.0-beta");
    const std::vector<OvString> all{u"2.0-beta", u"1.10", u"1.9", u"1.8"};
    EXPECT_EQ(cast.versionsBetween(u"0.0", u"9"), all);
    const std::vector<OvString> aboveEight{u"1.10", u"1.9"};
    EXPECT_EQ(cast.versionsBetween(u"1.8", u"1.10"), aboveEight);
    // The bounds need not be versions of the cast.
    const std::vector<OvString> nine{u"1.9"};
    EXPECT_EQ(cast.versionsBetween(u"1.8.5", u"1.9.1"), nine);
    EXPECT_TRUE(cast.versionsBetween(u"1.10", u"1.10").empty());
    EXPECT_TRUE(cast.versionsBetween(u"1.10", u"1.9").empty());
}

TEST_F(UpdateCastTest, NotesInTheLanguageElseTheFallback) {
    EXPECT_EQ(cast.notesUrl(u"1.10", u"ru", u"en"), u"http://feed/1.10-ru.txt");
    EXPECT_EQ(cast.notesUrl(u"1.10", u"de", u"en"), u"http://feed/1.10-en.txt");
    EXPECT_EQ(cast.notesUrl(u"1.9", u"ru", u"en"), u"http://feed/1.9-en.txt");
    EXPECT_EQ(cast.notesUrl(u"1.9", u"ru", u"de"), u"");
    EXPECT_EQ(cast.notesUrl(u"1.8", u"en", u"en"), u"");
    EXPECT_EQ(cast.notesUrl(u"3.0", u"en", u"en"), u"");
}

struct newestCase {
    std::vector<const char16_t*> versions;
    const char16_t* newest;
};

class NewestVersionTest : public ::testing::TestWithParam<newestCase> {};

TEST_P(NewestVersionTest, KeepsTheHighestInVersionOrder) {
    OvString document = u"<updateCast>";
    for (const char16_t* version : GetParam().versions) {
        document += OvString(u"<item version='") + version + u"' url='u' length='1' type='2'/>";
    }
    document += u"</updateCast>";
    updateCast cast;
    ASSERT_EQ(updateCastParse(document, cast), feedAccepted);
    EXPECT_EQ(cast.newestVersion(), GetParam().newest);
}

INSTANTIATE_TEST_SUITE_P(Casts, NewestVersionTest,
                         ::testing::Values(newestCase{{u"1.9", u"1.10"}, u"1.10"},
                                           newestCase{{u"1.10", u"1.9"}, u"1.10"},
                                           newestCase{{u"2.0", u"10.0", u"9.9"}, u"10.0"},
                                           newestCase{{u"1.2", u"1.2.1", u"1.1"}, u"1.2.1"},
                                           newestCase{{u"0.0"}, u"0.0"}, newestCase{{}, u" "}),
                         [](const auto& info) {
                             std::string name;
                             for (const char16_t* version : info.param.versions) {
                                 name +=
                                     (name.empty() ? "" : "_And_") + ovTestName(OvString(version));
                             }
                             return name.empty() ? std::string("NoItem") : name;
                         });

TEST(BanListTest, BansTheSerialOfItsFamilyOnly) {
    banList bans;
    ASSERT_EQ(banListParse(u"<banList>"
                           u"<banned device='PX420' serial='00123'/>"
                           u"<banned device='TELMO ONE' serial='777'/>"
                           u"<banned device='TELMO ONE' serial='777'/>"
                           u"</banList>",
                           bans),
              feedAccepted);
    EXPECT_TRUE(bans.isBanned(u"PX420", u"00123"));
    EXPECT_TRUE(bans.isBanned(u"TELMO ONE", u"777"));
    EXPECT_FALSE(bans.isBanned(u"TELMO ONE", u"00123"));
    EXPECT_FALSE(bans.isBanned(u"PX420", u"777"));
    EXPECT_FALSE(bans.isBanned(u"PX420", u"123"));
    EXPECT_FALSE(bans.isBanned(u"px420", u"00123"));

    ASSERT_EQ(banListParse(u"<banList/>", bans), feedAccepted);
    EXPECT_FALSE(bans.isBanned(u"PX420", u"00123"));
}

TEST(ForcedUpdateListTest, SerialEntryBeforeFamilyEntry) {
    forcedUpdateList forced;
    ASSERT_EQ(forcedUpdateListParse(u"<forcedUpdates>"
                                    u"<forced device='PX420' serial='boot' version='1.10'/>"
                                    u"<forced device='PX420' version='1.8'/>"
                                    u"<forced device='TELMO ONE' serial='55' version='2.1'/>"
                                    u"</forcedUpdates>",
                                    forced),
              feedAccepted);
    EXPECT_EQ(forced.versionGet(u"PX420", u"boot"), u"1.10");
    EXPECT_EQ(forced.versionGet(u"PX420", u"55"), u"1.8");
    EXPECT_EQ(forced.versionGet(u"TELMO ONE", u"55"), u"2.1");
    EXPECT_EQ(forced.versionGet(u"TELMO ONE", u"boot"), u"");
    EXPECT_EQ(forced.versionGet(u"TELMO ONE", u"BOOT"), u"");
}

// Large documents: the bounds on their entries, and a stop request that ends the reading.

// The entries between the two tags, each distinct: "#" in the entry stands for its number.
OvString entriesOf(const char16_t* open, std::size_t count, const char16_t* entryFormat,
                   const char16_t* close) {
    std::u16string text = open;
    for (std::size_t index = 0; index < count; ++index) {
        std::u16string entry = entryFormat;
        entry.replace(entry.find(u'#'), 1, OvString::fromUtf8(std::to_string(index)).units());
        text += entry;
    }
    return OvString(text + close);
}

OvString castOf(std::size_t items) {
    return entriesOf(u"<updateCast>", items, u"<item version='1.#' url='u' length='1' type='2'/>",
                     u"</updateCast>");
}

OvString forcedOf(std::size_t entries) {
    return entriesOf(u"<forcedUpdates>", entries,
                     u"<forced device='PX420' serial='S#' version='2'/>", u"</forcedUpdates>");
}

OvString bansOf(std::size_t entries) {
    return entriesOf(u"<banList>", entries, u"<banned device='PX420' serial='S#'/>",
                     u"</banList>");
}

// One item with this many notes, each in a language of its own.
OvString notesOf(std::size_t notes) {
    return entriesOf(u"<updateCast><item version='1' url='u' length='1' type='2'>", notes,
                     u"<notes lang='l#' url='n'/>", u"</item></updateCast>");
}

// Each parser with a stop query; what it leaves on refusal must be nothing.
using stoppableParse = std::int32_t (*)(const OvString& text, const feedStopQuery& stop);

template <class Document, std::int32_t (*parse)(const OvString&, Document&, const feedStopQuery&),
          bool (*isEmpty)(const Document&)>
std::int32_t documentRead(const OvString& text, const feedStopQuery& stop) {
    Document document;
    const std::int32_t result = parse(text, document, stop);
    EXPECT_EQ(result != feedAccepted, isEmpty(document));
    return result;
}

bool castEmpty(const updateCast& cast) {
    return cast.newestVersion() == u" ";
}
bool forcedEmpty(const forcedUpdateList& forced) {
    return forced.versionGet(u"PX420", u"S0").empty();
}
bool bansEmpty(const banList& bans) {
    return !bans.isBanned(u"PX420", u"S0");
}

const stoppableParse castRead = documentRead<updateCast, updateCastParse, castEmpty>;
const stoppableParse forcedRead = documentRead<forcedUpdateList, forcedUpdateListParse, forcedEmpty>;
const stoppableParse bansRead = documentRead<banList, banListParse, bansEmpty>;

// The documents are made when their test runs: made at registration, they cost every start of
// the program seconds.
using documentMake = std::function<OvString()>;

struct boundCase {
    std::string name;
    stoppableParse parse;
    documentMake text;
    std::int32_t expected;
};

class FeedBoundTest : public ::testing::TestWithParam<boundCase> {};

TEST_P(FeedBoundTest, RefusesPastTheBoundOnly) {
    EXPECT_EQ(GetParam().parse(GetParam().text(), {}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, FeedBoundTest,
    ::testing::Values(
        boundCase{"CastAtTheBound", castRead, [] { return castOf(feedEntriesMax); }, feedAccepted},
        boundCase{"CastPastIt", castRead, [] { return castOf(feedEntriesMax + 1); }, feedTooManyEntries},
        boundCase{"ForcedListPastIt", forcedRead, [] { return forcedOf(feedEntriesMax + 1); },
                  feedTooManyEntries},
        boundCase{"BanListPastIt", bansRead, [] { return bansOf(feedEntriesMax + 1); }, feedTooManyEntries},
        boundCase{"NotesAtTheBound", castRead, [] { return notesOf(feedNotesMax); }, feedAccepted},
        boundCase{"NotesPastIt", castRead, [] { return notesOf(feedNotesMax + 1); }, feedTooManyEntries}),
    [](const ::testing::TestParamInfo<boundCase>& info) { return info.param.name; });

struct stopCase {
    std::string name;
    stoppableParse parse;
    documentMake text;
};

class FeedStopTest : public ::testing::TestWithParam<stopCase> {};

// A stop asked for before the reading, or part way through a long document, ends it with
// nothing read; a query that never stops changes nothing.
TEST_P(FeedStopTest, AStopRequestEndsTheReading) {
    const stopCase& c = GetParam();
    const OvString text = c.text();
    for (const int stopAtQuestion : {1, 2}) {
        int questions = 0;
        EXPECT_EQ(c.parse(text, [&] { return ++questions >= stopAtQuestion; }), feedStopped)
            << "stop at question " << stopAtQuestion;
        EXPECT_EQ(questions, stopAtQuestion);
    }
    EXPECT_EQ(c.parse(text, [] { return false; }), feedAccepted);
}

INSTANTIATE_TEST_SUITE_P(Documents, FeedStopTest,
                         ::testing::Values(stopCase{"Cast", castRead, [] { return castOf(5000); }},
                                           stopCase{"ForcedList", forcedRead, [] { return forcedOf(5000); }},
                                           stopCase{"BanList", bansRead, [] { return bansOf(5000); }}),
                         [](const ::testing::TestParamInfo<stopCase>& info) { return info.param.name; });

// Two versions of one value are found however far apart they stand.
TEST(UpdateCastDuplicates, FoundAcrossALongCast) {
    const OvString text = entriesOf(u"<updateCast><item version='1.0004999' url='u' length='1' type='2'/>",
                                    5000, u"<item version='1.#' url='u' length='1' type='2'/>",
                                    u"</updateCast>");
    EXPECT_EQ(castRead(text, {}), feedDuplicateEntry);
}

} // namespace
