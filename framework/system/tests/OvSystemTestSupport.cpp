#include "framework/system/tests/OvSystemTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

OvTempFolder::OvTempFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("ov_system_") + test->test_suite_name() + "_" + test->name() +
                       "_" + std::to_string(::getpid());
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

OvTempFolder::~OvTempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

OvString OvTempFolder::textGet(const std::string& relative) const {
    const std::filesystem::path full = relative.empty() ? path_ : path_ / relative;
    return OvString::fromUtf8(full.string());
}

std::filesystem::path OvTempFolder::fileMake(const std::string& relative,
                                             const std::string& bytes) const {
    const std::filesystem::path full = path_ / relative;
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
}

std::string OvTempFolder::fileRead(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

OvEnvironmentOverride::OvEnvironmentOverride(const char* name,
                                             const std::optional<std::string>& value)
    : name_(name) {
    if (const char* old = std::getenv(name)) {
        previous_ = old;
    }
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

OvEnvironmentOverride::~OvEnvironmentOverride() {
    if (previous_) {
        ::setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

OvCurrentFolderOverride::OvCurrentFolderOverride(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

OvCurrentFolderOverride::~OvCurrentFolderOverride() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

OvFileSizeLimit::OvFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
}

OvFileSizeLimit::~OvFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
}
