#pragma once
// Test helpers of the system library: a temporary folder named after the running test, and
// scoped overrides of an environment variable and of the current folder.

#include "framework/core/OvString.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>

// A fresh folder under the system's temporary folder, removed with everything in it.
class OvTempFolder {
public:
    OvTempFolder();
    ~OvTempFolder();
    OvTempFolder(const OvTempFolder&) = delete;
    OvTempFolder& operator=(const OvTempFolder&) = delete;

    const std::filesystem::path& pathGet() const noexcept { return path_; }
    // The folder, or an entry below it, as framework text.
    OvString textGet(const std::string& relative = std::string()) const;
    // Writes a file of the given bytes below the folder and returns its path.
    std::filesystem::path fileMake(const std::string& relative, const std::string& bytes) const;
    // The bytes of a file below the folder.
    std::string fileRead(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

// Sets (or with nullopt unsets) an environment variable until the end of the scope.
class OvEnvironmentOverride {
public:
    OvEnvironmentOverride(const char* name, const std::optional<std::string>& value);
    ~OvEnvironmentOverride();
    OvEnvironmentOverride(const OvEnvironmentOverride&) = delete;
    OvEnvironmentOverride& operator=(const OvEnvironmentOverride&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Changes the current folder until the end of the scope.
class OvCurrentFolderOverride {
public:
    explicit OvCurrentFolderOverride(const std::filesystem::path& folder);
    ~OvCurrentFolderOverride();
    OvCurrentFolderOverride(const OvCurrentFolderOverride&) = delete;
    OvCurrentFolderOverride& operator=(const OvCurrentFolderOverride&) = delete;

private:
    std::filesystem::path previous_;
};

// Lets files grow to the limit only, and makes an oversized write fail instead of ending the
// process, until the end of the scope.
class OvFileSizeLimit {
public:
    explicit OvFileSizeLimit(rlim_t bytes);
    ~OvFileSizeLimit();
    OvFileSizeLimit(const OvFileSizeLimit&) = delete;
    OvFileSizeLimit& operator=(const OvFileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};
