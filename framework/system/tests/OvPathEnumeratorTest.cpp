// Directory walks: masks, recursion, the order of entries and folders, stopping, exceptions,
// symbolic links and relative start folders.

#include "framework/system/OvPathEnumerator.h"
#include "framework/core/OvException.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/system/OvPathEnumeratorFlag.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Flag = OvReflection::OvPathEnumeratorFlag;
namespace fs = std::filesystem;

struct Entry {
    OvString folder;
    OvString name;
    bool isDirectory;
};

// Records every callback; stops or throws at a chosen entry name.
class Recorder : public OvPathEnumerator {
public:
    using OvPathEnumerator::OvPathEnumerator;

    std::vector<Entry> entries;
    int starts = 0;
    int ends = 0;
    OvString stopAt;
    OvString throwAt;

protected:
    void onStart() override { ++starts; }
    void onEnd() override { ++ends; }
    bool onObject(const OvString& folder, const OvString& name, bool isDirectory) override {
        entries.push_back({folder, name, isDirectory});
        if (name == throwAt) {
            OvException::Throw(u"stop here");
        }
        return !(name == stopAt);
    }
};

// name -> isDirectory of the entries reported with the folder text.
std::map<OvString, bool> entriesIn(const std::vector<Entry>& entries, const OvString& folder) {
    std::map<OvString, bool> found;
    for (const Entry& entry : entries) {
        if (entry.folder == folder) {
            found[entry.name] = entry.isDirectory;
        }
    }
    return found;
}

class OvPathEnumeratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.fileMake("x.txt", "");
        folder_.fileMake("y.dat", "");
        fs::create_directories(folder_.pathGet() / "B" / "deep");
        folder_.fileMake("B/z.txt", "");
        folder_.fileMake("B/deep/w.txt", "");
        fs::create_directories(folder_.pathGet() / "C");
        folder_.fileMake("C/v.txt", "");
        fs::create_directories(folder_.pathGet() / "old.txt");
        folder_.fileMake("old.txt/u.txt", "");
    }

    OvString folderText(const std::string& relative) const {
        return folder_.textGet(relative) + u"/";
    }

    OvTempFolder folder_;
};

TEST_F(OvPathEnumeratorTest, MasksAndRecursion) {
    using Listing = std::map<OvString, bool>;
    struct Case {
        const char* label;
        const char16_t* mask;
        std::uint32_t flags;
        std::map<std::string, Listing> byFolder;
    } cases[] = {
        {"flat star",
         u"*",
         Flag::Default,
         {{"",
           {{u".", true},
            {u"..", true},
            {u"x.txt", false},
            {u"y.dat", false},
            {u"B", true},
            {u"C", true},
            {u"old.txt", true}}}}},
        {"flat text files",
         u"*.txt",
         Flag::Default,
         {{"", {{u"x.txt", false}, {u"old.txt", true}}}}},
        {"recursive text files",
         u"*.txt",
         Flag::Recursive,
         {{"", {{u"x.txt", false}, {u"old.txt", true}}}, {"old.txt", {{u"u.txt", false}}}}},
        {"recursive star",
         u"*",
         Flag::Recursive,
         {{"",
           {{u".", true},
            {u"..", true},
            {u"x.txt", false},
            {u"y.dat", false},
            {u"B", true},
            {u"C", true},
            {u"old.txt", true}}},
          {"B", {{u".", true}, {u"..", true}, {u"z.txt", false}, {u"deep", true}}},
          {"B/deep", {{u".", true}, {u"..", true}, {u"w.txt", false}}},
          {"C", {{u".", true}, {u"..", true}, {u"v.txt", false}}},
          {"old.txt", {{u".", true}, {u"..", true}, {u"u.txt", false}}}}},
        {"question mark", u"?.dat", Flag::Default, {{"", {{u"y.dat", false}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Recorder walk(folder_.textGet(), c.mask);
        walk.execute(c.flags);
        EXPECT_EQ(walk.starts, 1);
        EXPECT_EQ(walk.ends, 1);
        std::size_t total = 0;
        for (const auto& [relative, listing] : c.byFolder) {
            const OvString folder =
                relative.empty() ? folder_.textGet() + u"/" : folderText(relative);
            EXPECT_EQ(entriesIn(walk.entries, folder), listing) << relative;
            total += listing.size();
        }
        EXPECT_EQ(walk.entries.size(), total);
    }
}

TEST_F(OvPathEnumeratorTest, FolderEntriesBeforeSubFoldersInListingOrder) {
    Recorder walk(folder_.textGet(), u"*");
    walk.execute(Flag::Recursive);
    // Each folder's entries come together, and the sub-folders are entered in the order in
    // which they were reported.
    std::vector<OvString> folderOrder;
    for (const Entry& entry : walk.entries) {
        if (folderOrder.empty() || !(folderOrder.back() == entry.folder)) {
            ASSERT_EQ(std::count(folderOrder.begin(), folderOrder.end(), entry.folder), 0);
            folderOrder.push_back(entry.folder);
        }
    }
    std::vector<OvString> topFolders;
    for (const Entry& entry : walk.entries) {
        if (entry.folder == folder_.textGet() + u"/" && entry.isDirectory &&
            !(entry.name == u".") && !(entry.name == u"..")) {
            topFolders.push_back(folder_.textGet() + u"/" + entry.name + u"/");
        }
    }
    std::vector<OvString> enteredTop;
    for (const OvString& folder : folderOrder) {
        if (std::count(topFolders.begin(), topFolders.end(), folder) > 0) {
            enteredTop.push_back(folder);
        }
    }
    EXPECT_EQ(enteredTop, topFolders);
    // B/deep is walked inside B, before the next top-level folder.
    const auto at = [&](const std::string& relative) {
        return std::find(folderOrder.begin(), folderOrder.end(), folderText(relative)) -
               folderOrder.begin();
    };
    EXPECT_EQ(at("B/deep"), at("B") + 1);
}

TEST_F(OvPathEnumeratorTest, StoppingEndsTheWholeWalk) {
    Recorder walk(folder_.textGet(), u"*.txt");
    walk.stopAt = u"old.txt";
    walk.execute(Flag::Recursive);
    EXPECT_EQ(walk.ends, 1);
    EXPECT_EQ(walk.entries.back().name, OvString(u"old.txt"));
    EXPECT_TRUE(entriesIn(walk.entries, folderText("old.txt")).empty());

    Recorder inSubFolder(folder_.textGet(), u"*");
    inSubFolder.stopAt = u"z.txt";
    inSubFolder.execute(Flag::Recursive);
    EXPECT_EQ(inSubFolder.entries.back().name, OvString(u"z.txt"));
    EXPECT_TRUE(entriesIn(inSubFolder.entries, folderText("B/deep")).empty());
    EXPECT_EQ(inSubFolder.ends, 1);
}

TEST_F(OvPathEnumeratorTest, ExceptionLeavesWithoutOnEndAndTheWalkCanRunAgain) {
    Recorder walk(folder_.textGet(), u"*");
    walk.throwAt = u"w.txt";
    EXPECT_EQ(ovThrownMessage([&] { walk.execute(Flag::Recursive); }), OvString(u"stop here"));
    EXPECT_EQ(walk.ends, 0);
    walk.throwAt = OvString();
    walk.entries.clear();
    walk.execute(Flag::Default);
    EXPECT_EQ(walk.ends, 1);
    EXPECT_EQ(entriesIn(walk.entries, folder_.textGet() + u"/").size(), 7u);
    EXPECT_EQ(walk.entries.size(), 7u);
}

TEST_F(OvPathEnumeratorTest, MissingFolderGivesNoEntry) {
    Recorder walk(folder_.textGet("missing"), u"*");
    walk.execute(Flag::Recursive);
    EXPECT_EQ(walk.starts, 1);
    EXPECT_EQ(walk.ends, 1);
    EXPECT_TRUE(walk.entries.empty());
    EXPECT_EQ(
        ovThrownMessage([] { Recorder(u"a/./b", u"*"); }),
        OvString(u"Current directory specifier '.' is valid only at the beginning of the path"));
}

TEST_F(OvPathEnumeratorTest, RelativeStartFolderAndVariables) {
    const OvCurrentFolderOverride current(folder_.pathGet());
    Recorder relative(u"B", u"*.txt");
    relative.execute(Flag::Default);
    ASSERT_EQ(relative.entries.size(), 1u);
    EXPECT_EQ(relative.entries[0].folder, folderText("B"));

    const OvEnvironmentOverride top("OV_TEST_TOP", folder_.pathGet().string());
    Recorder expanded(u"$OV_TEST_TOP/C", u"*.txt");
    expanded.execute(Flag::Default);
    ASSERT_EQ(expanded.entries.size(), 1u);
    EXPECT_EQ(expanded.entries[0].folder, folderText("C"));
}

TEST_F(OvPathEnumeratorTest, SymbolicLinks) {
    // A link back to the top folder, and a link to a folder outside the walk.
    fs::create_directory_symlink(folder_.pathGet(), folder_.pathGet() / "B" / "loop");
    fs::create_directories(folder_.pathGet() / "outside");
    folder_.fileMake("outside/o.txt", "");
    fs::create_directory_symlink(folder_.pathGet() / "outside", folder_.pathGet() / "C" / "link");
    fs::create_symlink("nowhere", folder_.pathGet() / "C" / "broken");

    Recorder plain(folder_.textGet(), u"*");
    plain.execute(Flag::Recursive);
    const auto inC = entriesIn(plain.entries, folderText("C"));
    EXPECT_TRUE(inC.at(u"link"));
    EXPECT_FALSE(inC.at(u"broken"));
    EXPECT_TRUE(entriesIn(plain.entries, folderText("C/link")).empty());
    EXPECT_TRUE(entriesIn(plain.entries, folderText("B/loop")).empty());

    Recorder following(folder_.textGet(), u"*");
    following.execute(Flag::Recursive | Flag::FollowSymlinks);
    EXPECT_EQ(entriesIn(following.entries, folderText("C/link")).count(u"o.txt"), 1u);
    // The loop's target was entered already: the walk ends instead of going round.
    EXPECT_TRUE(entriesIn(following.entries, folderText("B/loop")).empty());
}

TEST(OvPathEnumeratorFlags, Enumeration) {
    const OvEnumerationIntfPtr flags = Flag::instanceGet();
    EXPECT_EQ(flags->symbolsGet(), ovTexts({u"Recursive", u"FollowSymlinks", u"Default"}));
    EXPECT_EQ(flags->valueGet(u"FollowSymlinks").asULong(), 2u);
    EXPECT_EQ(flags->valueGet(u"Default").typeGet(), OvVariant::VAR_UINT);
    EXPECT_EQ(flags->symbolLabelGet(u"Recursive"), OvString(u"Perform recursive path enumeration"));
    const OvClassDescriptor& info = Flag::classInfoGetStatic();
    EXPECT_EQ(info.ancestorGet(), &OvEnumeration::classInfoGetStatic());
    EXPECT_EQ(info.classCall(u"instance").asObject()->classNameGet(),
              OvString(u"OvPathEnumeratorFlag"));
}

} // namespace
