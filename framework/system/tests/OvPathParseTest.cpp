// The path value: parsing in both dialects, the name checks and modifiers, and the helpers
// for unsafe names and environment references.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr auto posix = OvPathDialect::posix;
constexpr auto windows = OvPathDialect::windows;

struct ParseCase {
    OvPathDialect dialect;
    const char16_t* text;
    bool file;
    const char16_t* root;
    const char16_t* volume;
    std::initializer_list<const char16_t*> dirs;
    const char16_t* fileName;
    const char16_t* fileExt;
    std::uint32_t flags; // without IsOk, which every case here has
};

constexpr std::uint32_t ABS = OvPath::IsAbsolute;
constexpr std::uint32_t UNC = OvPath::IsUNC;
constexpr std::uint32_t REMOTE = OvPath::IsRemote;
constexpr std::uint32_t VARS = OvPath::HasVars;

const ParseCase parseCases[] = {
    // Windows dialect.
    {windows, u"", false, u"", u"", {}, u"", u"", ABS},
    {windows, u"C:", false, u"", u"C:", {}, u"", u"", ABS},
    {windows, u"C:\\", false, u"", u"C:", {}, u"", u"", ABS},
    {windows, u"C:\\x", false, u"", u"C:", {u"x"}, u"", u"", ABS},
    {windows, u"C:x", false, u"", u"C:", {u"x"}, u"", u"", 0},
    {windows, u"C:x", true, u"", u"C:", {}, u"x", u"", 0},
    {windows, u"c:/a/b.txt", true, u"", u"c:", {u"a"}, u"b", u"txt", ABS},
    {windows,
     u"\\\\server\\share\\x",
     false,
     u"\\\\",
     u"server",
     {u"share", u"x"},
     u"",
     u"",
     ABS | UNC | REMOTE},
    {windows, u"//server/share", false, u"//", u"server", {u"share"}, u"", u"", ABS | UNC | REMOTE},
    {windows, u"\\\\?\\C:\\x", false, u"\\\\?\\", u"C:", {u"x"}, u"", u"", ABS | UNC},
    {windows, u"\\\\C:\\x", false, u"\\\\", u"C:", {u"x"}, u"", u"", ABS | UNC},
    {windows,
     u"\\\\?\\UNC\\server\\share",
     false,
     u"\\\\?\\UNC\\",
     u"server",
     {u"share"},
     u"",
     u"",
     ABS | UNC | REMOTE},
    {windows,
     u"\\\\?\\unc\\server",
     false,
     u"\\\\?\\unc\\",
     u"server",
     {},
     u"",
     u"",
     ABS | UNC | REMOTE},
    {windows,
     u"\\\\?\\volume{01234567-89ab-cdef-0123-456789ABCDEF}\\x",
     false,
     u"\\\\?\\",
     u"volume{01234567-89ab-cdef-0123-456789ABCDEF}",
     {u"x"},
     u"",
     u"",
     ABS | UNC},
    {windows, u"\\\\?\\", false, u"\\\\", u"?", {}, u"", u"", ABS | UNC | REMOTE},
    {windows, u"/", false, u"/", u"", {}, u"", u"", ABS},
    {windows, u"/x", false, u"/", u"", {u"x"}, u"", u"", ABS},
    {windows, u"\\x", false, u"", u"", {u"x"}, u"", u"", 0},
    {windows, u"$HOME/x", false, u"", u"", {u"$HOME", u"x"}, u"", u"", VARS},
    {windows,
     u"\\\\$SRV\\share",
     false,
     u"\\\\",
     u"$SRV",
     {u"share"},
     u"",
     u"",
     ABS | UNC | REMOTE},
    {windows, u"C:\\$Recycle.Bin", false, u"", u"C:", {u"$Recycle.Bin"}, u"", u"", ABS | VARS},
    {windows, u"C:\\$1", false, u"", u"C:", {u"$1"}, u"", u"", ABS},
    {windows, u"..\\a", false, u"", u"", {u"..", u"a"}, u"", u"", 0},
    {windows, u"a\\..\\b", false, u"", u"", {u"b"}, u"", u"", 0},
    {windows, u"a\\..\\..", false, u"", u"", {u".."}, u"", u"", 0},
    {windows, u"..\\..\\a", false, u"", u"", {u"..", u"..", u"a"}, u"", u"", 0},
    {windows, u".\\a", false, u"", u"", {u"a"}, u"", u"", 0},
    {windows, u"~\\x\\..", false, u"", u"", {u"~"}, u"", u"", 0},
    {windows, u"C:\\dir\\", false, u"", u"C:", {u"dir"}, u"", u"", ABS},
    {windows, u"C:\\dir\\", true, u"", u"C:", {}, u"dir", u"", ABS},
    {windows, u"a.b.c", true, u"", u"", {}, u"a.b", u"c", 0},
    {windows, u".profile", true, u"", u"", {}, u"", u"profile", 0},
    {windows, u"name.", true, u"", u"", {}, u"name", u"", 0},
    {windows, u"a\\\\b//c", false, u"", u"", {u"a", u"b", u"c"}, u"", u"", 0},
    // POSIX dialect.
    {posix, u"", false, u"", u"", {}, u"", u"", ABS},
    {posix, u"/", false, u"/", u"", {}, u"", u"", ABS},
    {posix, u"/x", false, u"/", u"", {u"x"}, u"", u"", ABS},
    {posix, u"//x//y/", false, u"/", u"", {u"x", u"y"}, u"", u"", ABS},
    {posix, u"/home/u/file.txt", true, u"/", u"", {u"home", u"u"}, u"file", u"txt", ABS},
    {posix, u"x/y", false, u"", u"", {u"x", u"y"}, u"", u"", 0},
    {posix, u"C:\\Data\\x.txt", true, u"", u"", {}, u"C:\\Data\\x", u"txt", 0},
    {posix, u"\\\\server\\share", false, u"", u"", {u"\\\\server\\share"}, u"", u"", 0},
    {posix, u"a:b/c", false, u"", u"", {u"a:b", u"c"}, u"", u"", 0},
    {posix, u"$HOME/x", false, u"", u"", {u"$HOME", u"x"}, u"", u"", VARS},
    {posix, u"/srv/$_x1", false, u"/", u"", {u"srv", u"$_x1"}, u"", u"", ABS | VARS},
    {posix, u"../a", false, u"", u"", {u"..", u"a"}, u"", u"", 0},
    {posix, u"a/../b", false, u"", u"", {u"b"}, u"", u"", 0},
    {posix, u"a/../..", false, u"", u"", {u".."}, u"", u"", 0},
    {posix, u"./a", false, u"", u"", {u"a"}, u"", u"", 0},
    {posix, u"~/x/..", false, u"", u"", {u"~"}, u"", u"", 0},
    {posix, u"/dir/", true, u"/", u"", {}, u"dir", u"", ABS},
    {posix, u"a.b.c", true, u"", u"", {}, u"a.b", u"c", 0},
    {posix, u".profile", true, u"", u"", {}, u"", u"profile", 0},
    {posix, u"name.", true, u"", u"", {}, u"name", u"", 0},
};

class OvPathParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OvPathParse, Parts) {
    const ParseCase& c = GetParam();
    SCOPED_TRACE(ovTestText(c.text));
    const OvPath path = c.file ? OvPath::createFromFilePath(c.text, c.dialect)
                               : OvPath::createFromPath(c.text, c.dialect);
    EXPECT_EQ(path.flagsGet(), c.flags | OvPath::IsOk);
    EXPECT_EQ(path.rootGet(), OvString(c.root) + c.volume);
    EXPECT_EQ(path.volumeGet(), OvString(c.volume));
    EXPECT_EQ(path.dirsGet(), ovTexts(c.dirs));
    EXPECT_EQ(path.fileNameGet(), OvString(c.fileName));
    EXPECT_EQ(path.fileExtGet(), OvString(c.fileExt));
    EXPECT_EQ(path.isRelative(), !(c.flags & ABS));
    EXPECT_EQ(path.hasDirs(), c.dirs.size() > 0);
    EXPECT_EQ(path.isFile(), *c.fileName != 0 || *c.fileExt != 0);
}

INSTANTIATE_TEST_SUITE_P(Table, OvPathParse, ::testing::ValuesIn(parseCases), [](const auto& info) {
    return "Row" + std::to_string(info.index) +
           (info.param.dialect == windows ? "_Windows_" : "_Posix_") +
           ovTestName(OvString(info.param.text));
});

TEST(OvPathValue, DefaultIsEmptyAbsoluteAndNotOk) {
    for (const OvPathDialect dialect : {posix, windows}) {
        const OvPath path(dialect);
        EXPECT_FALSE(path.isOk());
        EXPECT_TRUE(path.isAbsolute());
        EXPECT_FALSE(path.isRelative());
        EXPECT_EQ(path.rootGet(), OvString());
        EXPECT_FALSE(path.isFile());
        EXPECT_FALSE(path.hasDirs());
        EXPECT_EQ(path.dialectGet(), dialect);
    }
    EXPECT_EQ(OvPath().dialectGet(), OvPathDialect::native);
}

TEST(OvPathValue, ParseFailures) {
    struct Case {
        OvPathDialect dialect;
        const char16_t* text;
        bool file;
        const char16_t* message;
        std::initializer_list<const char16_t*> dirsLeft;
    } cases[] = {
        {windows, u"\\\\?\\C:x", false, u"Invalid GUID Volume specified", {}},
        {windows,
         u"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}y",
         false,
         u"Invalid GUID Volume specified",
         {}},
        {windows,
         u"a\\.\\b",
         false,
         u"Current directory specifier '.' is valid only at the beginning of the path",
         {u"a"}},
        {posix,
         u"a/./b",
         false,
         u"Current directory specifier '.' is valid only at the beginning of the path",
         {u"a"}},
        {windows, u"~\\..", false, u"Could not change parent beyond Home directory", {u"~"}},
        {posix, u"~/..", false, u"Could not change parent beyond Home directory", {u"~"}},
        {windows, u"a/b:c", false, u"Directory name contains invalid symbols", {u"a"}},
        {windows, u"a/b:c", true, u"File name contains invalid symbols", {u"a"}},
        {windows, u"a/b.c|d", true, u"File extension contains invalid symbols", {u"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.text));
        OvPath path(c.dialect);
        EXPECT_EQ(ovThrownMessage([&] { path.pathParse(c.text, c.file); }), OvString(c.message));
        EXPECT_FALSE(path.isOk());
        EXPECT_EQ(path.dirsGet(), ovTexts(c.dirsLeft));
        EXPECT_EQ(ovThrownMessage([&] {
                      c.file ? OvPath::createFromFilePath(c.text, c.dialect)
                             : OvPath::createFromPath(c.text, c.dialect);
                  }),
                  OvString(c.message));
        // A failed value parses again.
        path.pathParse(u"x", false);
        EXPECT_TRUE(path.isOk());
    }
}

TEST(OvPathValue, Modifiers) {
    OvPath path(windows);
    path.dirAppend(u"a");
    path.fileNameSet(u"f");
    path.fileExtSet(u"tar.gz");
    EXPECT_EQ(path.fileNameExtGet(), OvString(u"f.tar.gz"));
    EXPECT_FALSE(path.isOk());
    EXPECT_TRUE(path.isAbsolute());
    path.fileNameSet(OvString());
    EXPECT_EQ(path.fileNameExtGet(), OvString(u".tar.gz"));
    path.dirRemoveLast();
    path.dirRemoveLast();
    EXPECT_FALSE(path.hasDirs());

    struct Case {
        OvPathDialect dialect;
        const char16_t* name;
        const char16_t* message;
    } refused[] = {
        {windows, u"", u"Could not append empty directory name"},
        {posix, u"", u"Could not append empty directory name"},
        {windows, u"a\\b", u"Directory name contains invalid symbols"},
        {windows, u"a/b", u"Directory name contains invalid symbols"},
        {windows, u"a*", u"Directory name contains invalid symbols"},
        {posix, u"a/b", u"Directory name contains invalid symbols"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(ovTestText(c.name));
        OvPath value = OvPath::createFromPath(u"x", c.dialect);
        EXPECT_EQ(ovThrownMessage([&] { value.dirAppend(c.name); }), OvString(c.message));
        EXPECT_EQ(value.dirsGet(), ovTexts({u"x"}));
    }
    OvPath posixValue(posix);
    posixValue.dirAppend(u"a\\b:c*");
    posixValue.fileNameSet(u"x?y");
    EXPECT_EQ(posixValue.dirsGet(), ovTexts({u"a\\b:c*"}));
    EXPECT_EQ(ovThrownMessage([&] { posixValue.fileExtSet(u"a/b"); }),
              OvString(u"File extension contains invalid symbols"));
    EXPECT_EQ(posixValue.fileNameGet(), OvString(u"x?y"));
}

TEST(OvPathValue, NameCheck) {
    OvPath::nameCheck(OvString(), u"Progress task id");
    OvPath::nameCheck(u"task-1", u"Progress task id");
    for (const char16_t unit : std::u16string_view(OvPath::invalidCharacters)) {
        const OvString name = OvString(u"a") + OvString::fromUnits({&unit, 1});
        EXPECT_EQ(ovThrownMessage([&] { OvPath::nameCheck(name, u"Progress task id"); }),
                  OvString(u"Progress task id contains invalid symbols"));
    }
}

TEST(OvPathValue, MakeSafe) {
    struct Case {
        const char16_t* name;
        const char16_t* extra;
        char16_t replacement;
        const char16_t* safe;
    } cases[] = {
        {u"a:b/c", u"", u'_', u"a_b_c"},
        {u"a::b", u"", u'_', u"a_b"},
        {u"x,y", u"", u'_', u"x_y"},
        {u"a\\b", u"", u'_', u"a_b"},
        {u"", u"", u'_', u""},
        {u"ok", u"", u'_', u"ok"},
        {u"a b-c", u" \\-", u'.', u"a.b.c"},
        {u"abc1", u"a-c", u'#', u"#1"},
        {u"a<b", u"", u'$', u"a$b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.name));
        EXPECT_EQ(OvPath::makeSafe(c.name, c.extra, c.replacement), OvString(c.safe));
    }
}

TEST(OvPathValue, VarsExpand) {
    OvStringIndexedMap env{OvString()};
    env.itemAddOrValueSet(u"A", OvVariant(u"\\\\srv\\x \"q\""), false);
    env.itemAddOrValueSet(u"B", OvVariant(u"$A"), false);
    env.itemAddOrValueSet(u"n_1", OvVariant(7), false);
    struct Case {
        const char16_t* text;
        const char16_t* expanded;
    } cases[] = {
        {u"$A/$B", u"\\\\srv\\x \"q\"/$A"},
        {u"$C/$B", u"$C/$A"},
        {u"$1 and $ and $", u"$1 and $ and $"},
        {u"x$n_1y", u"x$n_1y"},
        {u"x$n_1.y", u"x7.y"},
        {u"$a", u"$a"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.text));
        OvString text = c.text;
        OvPath::varsExpand(text, env);
        EXPECT_EQ(text, OvString(c.expanded));
    }
}

TEST(OvPathValue, Separators) {
    EXPECT_EQ(OvPath::nativeSeparatorGet(), u'/');
    EXPECT_EQ(OvPath::separatorGet(posix), u'/');
    EXPECT_EQ(OvPath::separatorGet(windows), u'\\');
}

} // namespace
