// Path texts: the as-is, relative and absolute forms in both dialects, separators, the file
// part, environment references and the current folder as the default base.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvPath.h"
#include "framework/system/OvPathFlag.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using F = OvReflection::OvPathFlag;
constexpr auto posix = OvPathDialect::posix;
constexpr auto windows = OvPathDialect::windows;

struct TextCase {
    OvPathDialect dialect;
    const char16_t* path;
    bool file;
    std::uint32_t flags;
    const char16_t* base;
    const char16_t* text;
};

const TextCase textCases[] = {
    // Windows dialect.
    {windows, u"C:/Data/x.txt", true, F::Default, u"", u"C:\\Data\\x.txt"},
    {windows, u"C:/Data/x.txt", true, 0, u"", u"C:/Data/x.txt"},
    {windows, u"docs\\a.txt", true, F::AsIs, u"", u"docs/a.txt"},
    {windows, u"docs\\$X\\a.txt", true, F::AsIs | F::ExpandEnvVars, u"", u"docs/$X/a.txt"},
    {windows, u"C:/", false, 0, u"", u"C:/"},
    {windows, u"C:", false, F::NativeSeparator, u"", u"C:\\"},
    {windows, u"C:/", false, F::AppendSeparator, u"", u"C:/"},
    {windows, u"C:/f.txt", true, F::ExcludeFile, u"", u"C:/"},
    {windows, u"C:/a/f.txt", true, F::ExcludeFile, u"", u"C:/a"},
    {windows, u"C:/a/f.txt", true, F::ExcludeFile | F::AppendSeparator, u"", u"C:/a/"},
    {windows, u"C:/a/.txt", true, 0, u"", u"C:/a/.txt"},
    {windows, u"f.txt", true, F::Relative, u"", u"f.txt"},
    {windows, u"C:f.txt", true, F::AsIs, u"", u"C:f.txt"},
    {windows, u"C:Data\\f.txt", true, F::AsIs, u"", u"C:Data/f.txt"},
    {windows, u"/f.txt", true, F::AsIs, u"", u"/f.txt"},
    {windows, u"C:/f.txt", true, F::AsIs, u"", u"C:/f.txt"},
    {windows, u"/x/f.txt", true, F::Default, u"C:/a", u"\\x\\f.txt"},
    {windows, u"/", false, F::AppendSeparator, u"", u"/"},
    {windows, u"C:/a/b/c.txt", true, F::Relative, u"c:/A", u"b/c.txt"},
    {windows, u"C:/a/b/c.txt", true, F::Relative | F::NativeSeparator, u"c:/A", u"b\\c.txt"},
    {windows, u"C:/a/c.txt", true, F::Relative, u"C:/a", u"c.txt"},
    {windows, u"C:/a", false, F::Relative, u"C:/a", u""},
    {windows, u"C:/a", false, F::Relative | F::AppendSeparator, u"C:/a", u""},
    {windows, u"a/b", false, F::Relative, u"C:/x", u"a/b"},
    {windows, u"../x/f.txt", true, 0, u"C:/a/b", u"C:/a/x/f.txt"},
    {windows, u"../f.txt", true, 0, u"C:/", u"C:/../f.txt"},
    {windows, u"../../f.txt", true, 0, u"C:/", u"C:/../../f.txt"},
    {windows, u"D:x", false, 0, u"d:/a", u"d:/a/x"},
    {windows, u"x", false, F::AppendSeparator, u"C:/a", u"C:/a/x/"},
    {windows, u"\\\\srv\\share\\a", false, 0, u"", u"\\\\srv\\share\\a"},
    {windows, u"//srv/share/a.txt", true, F::ExcludeFile, u"", u"\\\\srv\\share"},
    {windows, u"x\\y", false, 0, u"\\\\srv\\share", u"\\\\srv\\share\\x\\y"},
    {windows, u"\\\\srv", false, 0, u"", u"\\\\srv\\"},
    // POSIX dialect.
    {posix, u"/data/x.txt", true, F::Default, u"", u"/data/x.txt"},
    {posix, u"/data/x.txt", true, 0, u"", u"/data/x.txt"},
    {posix, u"docs/a\\b.txt", true, F::AsIs | F::NativeSeparator, u"", u"docs/a\\b.txt"},
    {posix, u"/", false, F::Default, u"", u"/"},
    {posix, u"/", false, F::AppendSeparator, u"", u"/"},
    {posix, u"/f.txt", true, F::ExcludeFile, u"", u"/"},
    {posix, u"/a/f.txt", true, F::ExcludeFile, u"", u"/a"},
    {posix, u"/a/f.txt", true, F::ExcludeFile | F::AppendSeparator, u"", u"/a/"},
    {posix, u"/a/.txt", true, 0, u"", u"/a/.txt"},
    {posix, u"f.txt", true, F::Relative, u"", u"f.txt"},
    {posix, u"/a/b/c.txt", true, F::Relative, u"/a", u"b/c.txt"},
    {posix, u"/a/c.txt", true, F::Relative, u"/a", u"c.txt"},
    {posix, u"/a", false, F::Relative | F::AppendSeparator, u"/a", u""},
    {posix, u"../x/f.txt", true, 0, u"/a/b", u"/a/x/f.txt"},
    {posix, u"../f.txt", true, 0, u"/", u"/../f.txt"},
    {posix, u"x", false, F::Default | F::AppendSeparator, u"/a", u"/a/x/"},
    {posix, u"x/f.txt", true, F::Default | F::ExcludeFile, u"/", u"/x"},
};

class OvPathText : public ::testing::TestWithParam<TextCase> {};

TEST_P(OvPathText, Form) {
    const TextCase& c = GetParam();
    SCOPED_TRACE(ovTestText(c.path));
    const OvPath path = c.file ? OvPath::createFromFilePath(c.path, c.dialect)
                               : OvPath::createFromPath(c.path, c.dialect);
    EXPECT_EQ(path.pathGet(c.flags, c.base), OvString(c.text));
}

INSTANTIATE_TEST_SUITE_P(Table, OvPathText, ::testing::ValuesIn(textCases), [](const auto& info) {
    return "Row" + std::to_string(info.index) +
           (info.param.dialect == windows ? "_Windows_" : "_Posix_") +
           ovTestName(OvString(info.param.path));
});

TEST(OvPathTextForms, DefaultValueIsEmpty) {
    for (const OvPathDialect dialect : {posix, windows}) {
        const OvPath path(dialect);
        EXPECT_EQ(path.pathGet(F::Default, u"/x"), OvString());
        EXPECT_EQ(path.pathGet(F::Default | F::AppendSeparator, u"/x"), OvString());
    }
    OvPath built(posix);
    built.dirAppend(u"a");
    built.fileNameSet(u"f");
    EXPECT_EQ(built.pathGet(F::Default, OvString()), OvString(u"/a/f"));
}

TEST(OvPathTextForms, Refusals) {
    struct Case {
        OvPathDialect dialect;
        const char16_t* path;
        std::uint32_t flags;
        const char16_t* base;
        const char16_t* message;
    } cases[] = {
        {windows, u"C:/a", F::Relative, u"C:/a/b",
         u"Could not construct relative path using 'C:/a/b' as base; existing path nesting level "
         u"is less than that of base path"},
        {windows, u"C:/a/x", F::Relative, u"C:/b",
         u"Could not construct relative path using 'C:/b' as base; directories 'a' and 'b' do not "
         u"match"},
        {windows, u"C:/a", F::Relative, u"D:/a",
         u"Could not construct relative path using 'D:/a' as base; paths roots do not match"},
        {windows, u"//srv/a", F::Relative, u"\\\\srv\\a",
         u"Could not construct relative path using '\\\\srv\\a' as base; paths roots do not "
         u"match"},
        {windows, u"C:/a", F::Relative, u"a/b",
         u"Could not construct relative path using 'a/b' as base; base must not be relative "
         u"path"},
        {windows, u"D:x", 0, u"C:/a",
         u"Could not construct absolute path using 'C:/a' as base; volumes do not match"},
        {windows, u"x", F::Default, u"a/b",
         u"Could not construct absolute path using 'a/b' as base; base must not be relative "
         u"path"},
        {posix, u"/a/X", F::Relative, u"/a/x",
         u"Could not construct relative path using '/a/x' as base; directories 'X' and 'x' do not "
         u"match"},
        {posix, u"x", F::Default, u"a/b",
         u"Could not construct absolute path using 'a/b' as base; base must not be relative "
         u"path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.path));
        const OvPath path = OvPath::createFromPath(c.path, c.dialect);
        EXPECT_EQ(ovThrownMessage([&] { path.pathGet(c.flags, c.base); }), OvString(c.message));
    }
}

TEST(OvPathTextForms, EmptyBaseIsTheCurrentFolder) {
    OvTempFolder folder;
    const OvCurrentFolderOverride current(folder.pathGet());
    const OvPath relative = OvPath::createFromFilePath(u"sub/f.txt");
    EXPECT_EQ(relative.pathGet(F::Default, OvString()), folder.textGet("sub/f.txt"));
    // A path already in the asked form never reads the current folder.
    EXPECT_EQ(relative.pathGet(F::Relative, OvString()), OvString(u"sub/f.txt"));
    const OvPath absolute = OvPath::createFromPath(folder.textGet("a/b"));
    EXPECT_EQ(absolute.pathGet(F::Relative, OvString()), OvString(u"a/b"));
}

TEST(OvPathTextForms, EnvironmentReferences) {
    OvTempFolder folder;
    const std::string place = folder.pathGet().string();
    const OvEnvironmentOverride top("OV_TEST_TOP", place);
    const OvEnvironmentOverride odd("OV_TEST_ODD", std::string(" x\\y\"z "));
    const OvEnvironmentOverride missing("OV_TEST_MISSING", std::nullopt);
    const OvEnvironmentOverride unc("OV_TEST_UNC", std::string("\\\\srv\\share"));
    struct Case {
        OvPathDialect dialect;
        const char16_t* path;
        bool file;
        std::uint32_t flags;
        OvString text;
    } cases[] = {
        {posix, u"$OV_TEST_TOP/a/f.txt", true, F::Default, folder.textGet("a/f.txt")},
        {posix, u"$OV_TEST_TOP/f.txt", true, F::Default | F::ExcludeFile, folder.textGet()},
        {posix, u"$OV_TEST_TOP/a", false, F::Default | F::AppendSeparator,
         folder.textGet("a") + u"/"},
        {posix, u"/$OV_TEST_MISSING/x", false, F::Default, u"/$OV_TEST_MISSING/x"},
        {posix, u"/q/$OV_TEST_ODD", false, F::Default, u"/q/ x\\y\"z "},
        {posix, u"$OV_TEST_TOP", false, F::Relative, u"$OV_TEST_TOP"},
        {windows, u"$OV_TEST_UNC\\a", false, F::Default, u"\\\\srv\\share\\a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ovTestText(c.path));
        const OvPath path = c.file ? OvPath::createFromFilePath(c.path, c.dialect)
                                   : OvPath::createFromPath(c.path, c.dialect);
        const OvCurrentFolderOverride current("/");
        EXPECT_EQ(path.pathGet(c.flags, OvString()), c.text);
    }
}

TEST(OvPathTextForms, FlagEnumeration) {
    const OvEnumerationIntfPtr flags = F::instanceGet();
    EXPECT_EQ(flags->symbolsGet(),
              ovTexts({u"Absolute", u"Relative", u"ExpandEnvVars", u"NativeSeparator",
                       u"AppendSeparator", u"ExcludeFile", u"AsIs", u"Default"}));
    EXPECT_EQ(flags->valueGet(u"Default").asULong(), 6u);
    EXPECT_EQ(flags->valueGet(u"AsIs").typeGet(), OvVariant::VAR_UINT);
    EXPECT_EQ(flags->symbolLabelGet(u"Relative"), OvString(u"Construct relative path"));
    const OvClassDescriptor& info = F::classInfoGetStatic();
    EXPECT_EQ(info.ancestorGet(), &OvEnumeration::classInfoGetStatic());
    EXPECT_EQ(info.classCall(u"instance").asObject().get(),
              info.classCall(u"instance").asObject().get());
}

} // namespace
