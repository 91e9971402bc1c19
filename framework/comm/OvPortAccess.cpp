#include "framework/comm/OvPortAccess.h"

#include "framework/core/OvException.h"

#include <cerrno>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A text with a lone surrogate names no device file.
std::optional<std::string> fileName(const OvString& path) {
    try {
        return OvString::toUtf8(path);
    } catch (const OvException&) {
        return std::nullopt;
    }
}

} // namespace

bool ovPortAccessRefused(const OvString& path) {
    const std::optional<std::string> name = fileName(path);
    return name && ::access(name->c_str(), R_OK | W_OK) != 0 && errno == EACCES;
}

std::optional<OvPortGroup> ovPortGroupGet(const OvString& path) {
    const std::optional<std::string> name = fileName(path);
    struct stat status {};
    if (!name || ::stat(name->c_str(), &status) != 0) {
        return std::nullopt;
    }
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    return OvPortGroup{static_cast<std::uint32_t>(status.st_gid),
                       OvString::fromUtf8(found->gr_name)};
}

bool ovPortGroupIsPrivileged(const OvPortGroup& group) {
    return group.id == 0 || group.name == u"root";
}
