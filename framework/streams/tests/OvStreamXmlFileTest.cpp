// Settings files: first use, loading, damaged files, saving, and the final save when the
// stream goes away.

#include "framework/core/OvCoreHooks.h"
#include "framework/streams/tests/StreamTestSupport.h"
#include "framework/system/OvPath.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace streamtest {
namespace {

std::vector<OvString> logLines;

void logCapture(std::int32_t, const OvString& text, const OvVariant&) {
    logLines.push_back(text);
}

class XmlFileTest : public StreamFileTest {
protected:
    void SetUp() override {
        StreamFileTest::SetUp();
        logLines.clear();
    }
    void TearDown() override {
        OvCoreHooks::logPosterSet(nullptr);
        StreamFileTest::TearDown();
    }

    std::string contentOf(const std::string& name) const {
        std::ifstream file(pathOf(name), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }
    void contentSet(const std::string& name, const std::string& content) const {
        std::ofstream(pathOf(name), std::ios::binary) << content;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    // xmllint accepts the file.
    bool wellFormed(const std::string& name) const {
        const std::string command = "xmllint --noout '" + pathOf(name) + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }
    OvStreamIntfPtr open(const std::string& name, std::uint32_t flags = settingsFlags) const {
        return OvStreamXml::create(flags, fileOf(name), OvBaseIntfPtr());
    }
};

TEST_F(XmlFileTest, FirstUseWritesTheFileWhenTheStreamGoes) {
    {
        const OvStreamIntfPtr stream = open("settings.xml");
        EXPECT_TRUE(stream->isEmpty());
        EXPECT_EQ(dynamic_cast<OvStreamXml&>(streamOf(stream)).fileNameGet(),
                  fileOf("settings.xml"));
        EXPECT_FALSE(exists("settings.xml"));
    }
    EXPECT_EQ(contentOf("settings.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<CONTEXT NAME=\"ROOT\" />\n");
    EXPECT_TRUE(wellFormed("settings.xml"));
}

TEST_F(XmlFileTest, SettingsSurviveTheRoundTrip) {
    {
        const OvStreamIntfPtr stream = open("settings.xml");
        ASSERT_TRUE(stream->contextOpenCreate(u"Window"));
        stream->valueWrite(u"Width", OvVariant(640));
        stream->valueWrite(u"Title", OvVariant(u" \u0416 & \"x\" \t"));
        stream->valueWrite(u"Skipped", OvVariant(ovTexts({u"1.2", u"1.3"})));
    }
    EXPECT_TRUE(wellFormed("settings.xml"));
    const OvStreamIntfPtr stream = open("settings.xml");
    ASSERT_TRUE(stream->contextOpenExisting(u"Window"));
    EXPECT_EQ(stream->valueRead(u"Width", OvVariant()).asLong(), 640);
    EXPECT_EQ(stream->valueRead(u"Title", OvVariant()).asString(), u" \u0416 & \"x\" \t");
    EXPECT_EQ(stream->valueRead(u"Skipped", OvVariant()).asStringCollection(),
              ovTexts({u"1.2", u"1.3"}));
}

TEST_F(XmlFileTest, ASettingsPathThatIsALinkStaysALink) {
    std::filesystem::create_directory(folder_ / "kept");
    std::filesystem::create_symlink("kept/real.xml", folder_ / "settings.xml");
    for (const int width : {640, 800}) {
        const OvStreamIntfPtr stream = open("settings.xml");
        stream->valueWrite(u"Width", OvVariant(width));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "settings.xml"));
    EXPECT_NE(contentOf("kept/real.xml").find(">800<"), std::string::npos);
}

TEST_F(XmlFileTest, WrittenFilesAreWellFormedWhateverTheyHold) {
    static constexpr char16_t units[] =
        u"  <a> & \"b\" 'c' \\ \t\r\n\x01\x1F\0 \u0416\U0001F600 ]]> ";
    const OvString hostile = OvString::fromUnits(std::u16string_view(units, std::size(units) - 1));
    {
        const OvStreamIntfPtr stream = open("settings.xml");
        ASSERT_TRUE(stream->contextOpenCreate(hostile));
        stream->valueWrite(hostile, OvVariant(hostile));
        for (char16_t unit : {u'&', u'<', u'\0', u'\x1F', u'"', u'\\'}) {
            stream->valueWrite(OvString(u"c") + OvString::fromUnits(std::u16string(1, unit)),
                               OvVariant(unit));
        }
        stream->valueWrite(u"list", OvVariant(ovTexts({u"&amp;", u"]]>", u"\x20"})));
        OvBaseIntfPtr probe = Probe::create();
        as<Probe>(probe).title = hostile;
        stream->objectWrite(probe);
    }
    EXPECT_TRUE(wellFormed("settings.xml"));
    const OvStreamIntfPtr stream = open("settings.xml");
    ASSERT_TRUE(stream->contextOpenExisting(hostile));
    EXPECT_EQ(stream->valueRead(hostile, OvVariant()).asString(), hostile);
    const OvString zeroName = OvString::fromUnits(std::u16string_view(u"c\0", 2));
    EXPECT_EQ(stream->valueRead(zeroName, OvVariant(u'x')).asChar(), u'\0');
}

TEST_F(XmlFileTest, StreamsThatAreNotBoundOrNotWritableWriteNothing) {
    open("", settingsFlags);
    open("readonly.xml", OvStreamFlag::Read | OvStreamFlag::File);
    EXPECT_FALSE(exists("readonly.xml"));
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(XmlFileTest, DamagedFilesRaiseErrorsThatNameTheFile) {
    const std::string valid = documentOf("<VALUE NAME=\"x\" TYPE=\"VAR_INT\">1</VALUE>");
    const struct {
        const char* label;
        std::string content;
        const char* detail; // after the file name
    } cases[] = {
        {"empty", "", ", or document is malformed"},
        {"truncated", valid.substr(0, valid.size() / 2), ", or document is malformed"},
        {"binary", std::string("\0\xFF\xFE\x01", 4), ", or document is malformed"},
        {"unknown node", documentOf("<Value/>"), ", Unknown XML stream node 'Value'"},
        {"bad number", documentOf("<VALUE NAME=\"x\" TYPE=\"VAR_INT\">x</VALUE>"), ", "},
        {"bad UTF-8", documentOf("<VALUE NAME=\"\xC3\x28\" TYPE=\"VAR_INT\">1</VALUE>"), ", "},
        {"no declaration", "<CONTEXT NAME=\"ROOT\"/>",
         ", Document is malformed, XML document declaration node is missing"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.label);
        contentSet("settings.xml", item.content);
        const std::string message = textOf(ovThrownMessage([&] { open("settings.xml"); }));
        const std::string prefix = "Could not load XML document '" + pathOf("settings.xml") + "'";
        EXPECT_EQ(message.substr(0, prefix.size() + std::strlen(item.detail)),
                  prefix + item.detail);
        EXPECT_EQ(contentOf("settings.xml"), item.content);
    }
}

TEST_F(XmlFileTest, FilesBeyondSixteenMegabytesAreRefusedByName) {
    constexpr std::uintmax_t cap = 16 << 20;
    const std::string prefix = "Could not load XML document '" + pathOf("settings.xml") + "', ";
    const struct {
        std::uintmax_t size;
        const char* detail;
    } cases[] = {
        {cap + 1, "the file is larger than the 16 MB that a settings file may hold"},
        {cap, "or document is malformed"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.size);
        // Sparse: the size costs no writing.
        contentSet("settings.xml", "");
        std::filesystem::resize_file(pathOf("settings.xml"), item.size);
        const std::string message = textOf(ovThrownMessage([&] { open("settings.xml"); }));
        EXPECT_EQ(message.substr(0, prefix.size() + std::strlen(item.detail)),
                  prefix + item.detail);
        EXPECT_EQ(std::filesystem::file_size(pathOf("settings.xml")), item.size);
    }
}

TEST_F(XmlFileTest, SaveNeedsAFileAndRemembersTheOneItWasGiven) {
    const OvStreamIntfPtr stream = memoryStream();
    OvStreamXml& xml = dynamic_cast<OvStreamXml&>(streamOf(stream));
    EXPECT_EQ(ovThrownMessage([&] { xml.save(OvString()); }),
              u"Could not save the document to default file, document must be saved to the file "
              u"at list once first");
    const OvString cwd = OvPath::cwdGet();
    OvPath::cwdSet(OvString::fromUtf8(folder_.string()));
    xml.save(u"relative.xml");
    OvPath::cwdSet(cwd);
    EXPECT_EQ(xml.fileNameGet(), fileOf("relative.xml"));
    EXPECT_TRUE((xml.flagsGet() & OvStreamFlag::File) != 0);
    EXPECT_FALSE(xml.isModified());
    stream->valueWrite(u"x", 1);
    xml.save(OvString());
    EXPECT_NE(contentOf("relative.xml").find("NAME=\"x\""), std::string::npos);
    EXPECT_TRUE(wellFormed("relative.xml"));
}

TEST_F(XmlFileTest, AFailedSaveRaisesAndKeepsTheOldFile) {
    const OvStreamIntfPtr stream = open("settings.xml");
    OvStreamXml& xml = dynamic_cast<OvStreamXml&>(streamOf(stream));
    xml.save(OvString());
    const std::string saved = contentOf("settings.xml");
    stream->valueWrite(u"broken", OvVariant(OvString::fromUnits(std::u16string(1, u'\xD800'))));
    EXPECT_FALSE(ovThrownMessage([&] { xml.save(OvString()); }).empty());
    EXPECT_EQ(contentOf("settings.xml"), saved);

    const std::string missingFolder = pathOf("missing/settings.xml");
    const std::string message =
        textOf(ovThrownMessage([&] { xml.save(OvString::fromUtf8(missingFolder)); }));
    EXPECT_EQ(message.rfind("Could not save document to file '" + missingFolder + "', ", 0), 0u)
        << message;
    EXPECT_EQ(xml.fileNameGet(), fileOf("settings.xml"));
    stream->valueRemove(u"broken");
}

TEST_F(XmlFileTest, AFailingFinalSaveIsLoggedNotThrown) {
    OvCoreHooks::logPosterSet(&logCapture);
    std::filesystem::create_directory(folder_ / "folder.xml");
    open("folder.xml");
    bool found = false;
    for (const OvString& line : logLines) {
        found = found ||
                textOf(line).rfind(
                    "Settings file '" + pathOf("folder.xml") + "' could not be saved, ", 0) == 0;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "folder.xml"));
}

} // namespace
} // namespace streamtest
