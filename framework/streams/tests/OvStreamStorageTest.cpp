// The final save of both storage forms: a settings file is written back when the stream goes
// only if something changed since it was loaded or saved.

#include "framework/streams/OvStreamBinary.h"
#include "framework/streams/OvStreamStorage.h"
#include "framework/streams/tests/StreamTestSupport.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace streamtest {
namespace {

struct StorageForm {
    const char* label;
    OvStreamIntfPtr (*open)(const OvString& path);
    // Fills a new file the way a user or another program might have left it.
    void (*seed)(const std::string& path);
};

void PrintTo(const StorageForm& form, std::ostream* out) {
    *out << form.label;
}

OvStreamIntfPtr xmlOpen(const OvString& path) {
    return OvStreamXml::create(settingsFlags, path, OvBaseIntfPtr());
}

OvStreamIntfPtr binaryOpen(const OvString& path) {
    return OvStreamBinary::create(settingsFlags, path, OvBaseIntfPtr(), OvString());
}

// Not the layout the stream writes, so a rewrite shows in the bytes too.
void xmlSeed(const std::string& path) {
    std::ofstream(path, std::ios::binary) << documentOf(
        "<CONTEXT NAME=\"A\"><VALUE NAME=\"x\" TYPE=\"VAR_INT\">1</VALUE></CONTEXT>");
}

void binarySeed(const std::string& path) {
    const OvStreamIntfPtr stream = binaryOpen(OvString::fromUtf8(path));
    stream->contextOpenCreate(u"A");
    stream->valueWrite(u"x", OvVariant(1));
}

// What changes when a file is written again: its bytes, or its inode and time when a save
// replaces it by a new file.
struct FileState {
    explicit FileState(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        inode = status.st_ino;
        modified = status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        content = text.str();
    }
    bool operator==(const FileState& other) const {
        return inode == other.inode && modified == other.modified && content == other.content;
    }

    ino_t inode;
    long long modified;
    std::string content;
};

class StorageFileTest : public StreamFileTest, public ::testing::WithParamInterface<StorageForm> {};

TEST_P(StorageFileTest, AFileIsWrittenBackOnlyAfterAChange) {
    const StorageForm& form = GetParam();
    const std::string path = pathOf("settings");
    form.seed(path);
    const FileState seeded(path);
    {
        const OvStreamIntfPtr stream = form.open(fileOf("settings"));
        EXPECT_FALSE(streamOf(stream).isModified());
        ASSERT_TRUE(stream->contextOpenExisting(u"A"));
        EXPECT_EQ(stream->valueRead(u"x", OvVariant()).asLong(), 1);
    }
    EXPECT_TRUE(FileState(path) == seeded);

    std::unique_ptr<FileState> saved;
    {
        const OvStreamIntfPtr stream = form.open(fileOf("settings"));
        ASSERT_TRUE(stream->contextOpenExisting(u"A"));
        stream->valueWrite(u"x", OvVariant(2));
        dynamic_cast<OvStreamStorage&>(streamOf(stream)).save(OvString());
        saved = std::make_unique<FileState>(path);
    }
    EXPECT_FALSE(*saved == seeded);
    EXPECT_TRUE(FileState(path) == *saved);

    {
        const OvStreamIntfPtr stream = form.open(fileOf("settings"));
        ASSERT_TRUE(stream->contextOpenExisting(u"A"));
        stream->valueWrite(u"x", OvVariant(3));
    }
    EXPECT_FALSE(FileState(path) == *saved);
    const OvStreamIntfPtr stream = form.open(fileOf("settings"));
    ASSERT_TRUE(stream->contextOpenExisting(u"A"));
    EXPECT_EQ(stream->valueRead(u"x", OvVariant()).asLong(), 3);
}

INSTANTIATE_TEST_SUITE_P(Forms, StorageFileTest,
                         ::testing::Values(StorageForm{"xml", &xmlOpen, &xmlSeed},
                                           StorageForm{"binary", &binaryOpen, &binarySeed}),
                         [](const ::testing::TestParamInfo<StorageForm>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
} // namespace streamtest
