#pragma once
// Helpers of the stream tests: streams in memory and on text, the stream object behind an
// interface pointer, a block tree's shape as text, and a scratch folder for settings files.

#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/streams/OvStream.h"
#include "framework/streams/OvStreamFlag.h"
#include "framework/streams/OvStreamXml.h"
#include "framework/streams/tests/StreamTestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace streamtest {

constexpr std::uint32_t readWrite = OvStreamFlag::Read | OvStreamFlag::Write;
constexpr std::uint32_t settingsFlags = readWrite | OvStreamFlag::File;

// An empty stream in memory.
inline OvStreamIntfPtr memoryStream(std::uint32_t flags = readWrite) {
    return OvStreamXml::create(flags & ~OvStreamFlag::File, OvString(), OvBaseIntfPtr());
}

// A stream loaded from a document text (UTF-8).
inline OvStreamIntfPtr textStream(const std::string& document, std::uint32_t flags = readWrite) {
    return OvStreamXml::create(flags, OvString::fromUtf8(document), OvBaseIntfPtr());
}

// The declaration and root element around the body.
inline std::string documentOf(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<CONTEXT "
           "NAME=\"ROOT\">" +
           body + "</CONTEXT>\n";
}

inline OvStream& streamOf(const OvStreamIntfPtr& stream) {
    return *dynamic_cast<OvStream*>(stream.get());
}

inline std::string textOf(const OvString& text) {
    return OvString::toUtf8(text);
}

// Test classes registered, and every test object given back by the end of the test.
class StreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        classesRegister();
        liveAtStart_ = liveObjects;
    }
    void TearDown() override { EXPECT_EQ(liveObjects, liveAtStart_); }

private:
    int liveAtStart_ = 0;
};

// A fresh folder for the test's files, removed afterwards.
class StreamFileTest : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("ov_streams_") + info->test_suite_name() + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        StreamTest::TearDown();
    }

    std::string pathOf(const std::string& name) const { return (folder_ / name).string(); }
    OvString fileOf(const std::string& name) const { return OvString::fromUtf8(pathOf(name)); }

    std::filesystem::path folder_;
};

} // namespace streamtest
