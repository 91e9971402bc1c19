#pragma once
// Test helpers of the catalogue code: the catalogues compiled from the fixtures, temporary
// catalogue folders, and a catalogue set pair that belongs to one test.

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvCoreHooks.h"
#include "framework/core/OvString.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/gui/OvStringI18n.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The catalogue that msgfmt compiled from tests/data/<fixture>.po in the byte order.
inline std::filesystem::path compiledCatalogue(const std::string& fixture, bool bigEndian = false) {
    return std::filesystem::path(OV_GUI_TEST_CATALOGUES) /
           (fixture + (bigEndian ? ".big.mo" : ".little.mo"));
}

inline OvBinBuffer fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(bytes.empty()) << path;
    return OvBinBuffer(reinterpret_cast<const ovU8*>(bytes.data()),
                       static_cast<std::uint32_t>(bytes.size()));
}

inline OvString pathText(const std::filesystem::path& path) {
    return OvString::fromUtf8(path.string());
}

// A fresh folder under the test temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = testing::TempDir() + "ov_gui_XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    OvString text() const { return pathText(path_); }
    // Folder text with a trailing separator, as the directory walk reports it.
    OvString prefix() const { return pathText(path_ / ""); }

    // Copies a compiled fixture in under the name.
    void catalogueAdd(const std::string& fixture, const std::string& name) const {
        std::filesystem::copy_file(compiledCatalogue(fixture), path_ / name);
    }
    void fileWrite(const std::string& name, const OvBinBuffer& bytes) const {
        std::ofstream(path_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.length());
    }

private:
    std::filesystem::path path_;
};

// An application set with its own fallback set, apart from the process-wide pair.
struct CataloguePair {
    OvStringI18n fallback{nullptr};
    OvStringI18n application{&fallback};
};

// Collects the log lines posted while it lives.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        OvCoreHooks::logPosterSet(&post);
    }
    ~LogCapture() { OvCoreHooks::logPosterSet(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a line posted so far holds the text.
    bool contains(const OvString& text) const {
        for (const OvString& line : lines()) {
            if (line.find(text) != ovNpos) {
                return true;
            }
        }
        return false;
    }

private:
    static std::vector<OvString>& lines() {
        static std::vector<OvString> posted;
        return posted;
    }
    static void post(std::int32_t, const OvString& text, const OvVariant&) {
        lines().push_back(text);
    }
};

// The log line of a catalogue file left out of a load.
inline OvString skippedLine(const OvString& path) {
    return OvString(u"Translation catalogue '") + path + u"' skipped";
}
