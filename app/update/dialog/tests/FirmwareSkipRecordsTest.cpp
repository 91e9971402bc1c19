// The skipped versions of the user's "updater" file: what a check is told after the user's
// skips, across dialogs and families; what the file holds when the records go; and files that
// hold something else than the program writes.

#include "app/update/dialog/firmwareSkipRecords.h"

#include "app/shell/testing/ShellTestSupport.h"
#include "framework/core/OvException.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* px420 = u"PX420";
constexpr const char16_t* telmoOne = u"TELMO ONE";

class SkipRecordsFile : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder_.settingsFolder() / "updater.xml"; }

    // The file as another program would leave it: the PX420 record of serial S holding the
    // given value element.
    void storedWrite(const std::string& skipValue) const {
        std::filesystem::create_directories(folder_.settingsFolder());
        std::ofstream(file()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<CONTEXT NAME=\"ROOT\"><CONTEXT NAME=\"PX420\"><CONTEXT NAME=\"S\">"
                              << skipValue << "</CONTEXT></CONTEXT></CONTEXT>\n";
    }

    std::string text() const {
        std::ostringstream content;
        content << std::ifstream(file()).rdbuf();
        return content.str();
    }

    // The file as written, read without writing it back.
    OvStreamIntfPtr written() const {
        using OvReflection::OvStreamFlag;
        return OvStreamXml::create(OvStreamFlag::Read | OvStreamFlag::File,
                                   OvString::fromUtf8(file().string()), OvBaseIntfPtr());
    }

private:
    shelltest::TemporaryUserFolder folder_;
};

struct Step {
    enum Kind { ask, skip, reopen };
    Kind kind;
    const char16_t* device = u"";
    const char16_t* serial = u"";
    const char16_t* version = u"";
    // What an ask expects.
    bool skipped = false;
};

Step asked(const char16_t* device, const char16_t* serial, const char16_t* version, bool skipped) {
    return {Step::ask, device, serial, version, skipped};
}

Step skips(const char16_t* device, const char16_t* serial, const char16_t* version) {
    return {Step::skip, device, serial, version};
}

// The dialog goes (its records are written) and a new one comes with the next step.
Step reopened() {
    return {Step::reopen};
}

struct SkipRecordCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const SkipRecordCase& c, std::ostream* os) {
    *os << c.name;
}

class SkipRecordsAnswer : public SkipRecordsFile, public ::testing::WithParamInterface<SkipRecordCase> {};

// Each step runs on the records of its family; another family's step ends the dialog before.
TEST_P(SkipRecordsAnswer, AsTheUserSkipped) {
    std::optional<firmwareSkipRecords> records;
    OvString open;
    for (std::size_t index = 0; index < GetParam().steps.size(); ++index) {
        const Step& step = GetParam().steps[index];
        if (step.kind == Step::reopen || (records && open != step.device)) {
            records.reset();
        }
        if (step.kind == Step::reopen) {
            continue;
        }
        if (!records) {
            records.emplace(step.device);
            open = step.device;
        }
        if (step.kind == Step::skip) {
            records->skippedVersionAdd(step.serial, step.version);
        } else {
            EXPECT_EQ(records->isVersionSkipped(step.serial, step.version), step.skipped)
                << "step " << index << ": " << OvString::toUtf8(step.version);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SkipRecordsAnswer,
    ::testing::Values(
        SkipRecordCase{"NothingSkipped", {asked(px420, u"S", u"1.5", false)}},
        SkipRecordCase{"TheVersionAndThoseBelowAreHidden",
                 {skips(px420, u"S", u"1.5"), asked(px420, u"S", u"1.5", true), asked(px420, u"S", u"1.4", true),
                  asked(px420, u"S", u"1.6", false), asked(px420, u"S", u"1.5.1", false)}},
        // Mended: compared as texts, a skipped 1.9 hid 1.10.
        SkipRecordCase{"VersionsComparedPartByPart",
                 {skips(px420, u"S", u"1.9"), asked(px420, u"S", u"1.10", false), asked(px420, u"S", u"2.0", false),
                  asked(px420, u"S", u"1.8", true), skips(px420, u"S", u"1.10"), asked(px420, u"S", u"1.9", true)}},
        SkipRecordCase{"AnotherSerialStillOffered", {skips(px420, u"S", u"1.5"), asked(px420, u"T", u"1.5", false)}},
        SkipRecordCase{"FamiliesKeptApart",
                 {skips(px420, u"S", u"1.5"), asked(telmoOne, u"S", u"1.5", false),
                  skips(telmoOne, u"S", u"0.9"), asked(px420, u"S", u"1.5", true),
                  asked(telmoOne, u"S", u"1.0", false)}},
        SkipRecordCase{"ALowerSkipReplacesTheHigher",
                 {skips(px420, u"S", u"1.5"), skips(px420, u"S", u"1.4"), asked(px420, u"S", u"1.5", false),
                  asked(px420, u"S", u"1.4", true)}},
        SkipRecordCase{"KeptForTheNextDialog",
                 {skips(px420, u"S", u"1.5"), reopened(), asked(px420, u"S", u"1.5", true)}}),
    [](const ::testing::TestParamInfo<SkipRecordCase>& info) { return std::string(info.param.name); });

TEST_F(SkipRecordsFile, RecordsThatWereNotUsedWriteAFileWithoutContexts) {
    { firmwareSkipRecords records(px420); }
    ASSERT_TRUE(std::filesystem::exists(file()));
    const OvStreamIntfPtr stream = written();
    EXPECT_TRUE(stream->contextCurrentIsEmpty());
}

TEST_F(SkipRecordsFile, AskingKeepsTheInstrumentWithoutASkip) {
    {
        firmwareSkipRecords records(px420);
        EXPECT_FALSE(records.isVersionSkipped(u"S", u"1.0"));
    }
    const OvStreamIntfPtr stream = written();
    ASSERT_TRUE(stream->contextOpenExisting(px420));
    ASSERT_TRUE(stream->contextOpenExisting(u"S"));
    EXPECT_FALSE(stream->valueExists(u"SKIP"));
}

TEST_F(SkipRecordsFile, ASkipIsWrittenAsTheVersionText) {
    {
        firmwareSkipRecords records(telmoOne);
        records.skippedVersionAdd(u"0012", u"2.10");
    }
    const OvStreamIntfPtr stream = written();
    ASSERT_TRUE(stream->contextOpenExisting(telmoOne));
    ASSERT_TRUE(stream->contextOpenExisting(u"0012"));
    const OvVariant skip = stream->valueRead(u"SKIP", OvVariant());
    EXPECT_EQ(skip.typeGet(), OvVariant::VAR_STRING);
    EXPECT_EQ(skip.asString(), OvString(u"2.10"));
}

// Both screens keep a dialog for the program's life: the one that goes last must not take back
// what the other one recorded meanwhile.
TEST_F(SkipRecordsFile, TheRecordsOfBothFamiliesLiveSideBySideWithoutUndoingEachOther) {
    {
        firmwareSkipRecords pocketDosimeters(telmoOne);
        firmwareSkipRecords radonMonitors(px420);
        pocketDosimeters.skippedVersionAdd(u"S", u"1.5");
        EXPECT_FALSE(radonMonitors.isVersionSkipped(u"S", u"1.5"));
        radonMonitors.skippedVersionAdd(u"T", u"2.0");
    }
    firmwareSkipRecords later(telmoOne);
    EXPECT_TRUE(later.isVersionSkipped(u"S", u"1.5"));
    EXPECT_TRUE(firmwareSkipRecords(px420).isVersionSkipped(u"T", u"2.0"));
}

TEST_F(SkipRecordsFile, AFileThatIsNoDocumentStopsTheRecordsAndStays) {
    std::filesystem::create_directories(file().parent_path());
    std::ofstream(file()) << "<CONTEXT NAME=\"ROOT\"><CONTEXT";
    try {
        firmwareSkipRecords records(px420);
        ADD_FAILURE() << "the damaged file was taken";
    } catch (const OvException& failure) {
        EXPECT_NE(OvString::toUtf8(failure.messageGet()).find(file().string()), std::string::npos)
            << OvString::toUtf8(failure.messageGet());
    }
    EXPECT_EQ(text(), "<CONTEXT NAME=\"ROOT\"><CONTEXT");
}

struct StoredCase {
    const char* name;
    std::string skipValue;
    bool skipped;
};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class SkipRecordsStored : public SkipRecordsFile, public ::testing::WithParamInterface<StoredCase> {};

// Whatever the value holds, the check gets an answer and goes on.
TEST_P(SkipRecordsStored, AnswerTheCheckWithoutFailing) {
    storedWrite(GetParam().skipValue);
    firmwareSkipRecords records(px420);
    EXPECT_EQ(records.isVersionSkipped(u"S", u"1.5"), GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SkipRecordsStored,
    ::testing::Values(StoredCase{"Text", R"(<VALUE NAME="SKIP" TYPE="VAR_STRING">1.5</VALUE>)", true},
                      StoredCase{"EmptyText", R"(<VALUE NAME="SKIP" TYPE="VAR_STRING"></VALUE>)", false},
                      StoredCase{"NumberReadAsItsDigits", R"(<VALUE NAME="SKIP" TYPE="VAR_UINT">7</VALUE>)", true},
                      StoredCase{"NoValue", R"(<VALUE NAME="SKIP" TYPE="VAR_EMPTY" />)", false},
                      StoredCase{"NoObject", R"(<VALUE NAME="SKIP" TYPE="VAR_OBJECT" />)", false},
                      StoredCase{"NoType", R"(<VALUE NAME="SKIP" />)", false}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

} // namespace
