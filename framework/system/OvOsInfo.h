#pragma once
// Facts about the running operating system, read once at the first call and kept until exit:
// platform, processor architecture, version numbers and a one-line description. Class
// methods only; reflected as "OvOsInfo". On Linux the version is the kernel release and
// there is no service pack.

#include "framework/core/OvString.h"
#include "framework/reflection/OvClassDescriptor.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

// One snapshot of the system.
struct OvOsInfoData {
    std::uint32_t platform = 0;
    std::uint32_t architecture = 0;
    std::uint32_t build = 0;
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t spMajor = 0;
    std::uint32_t spMinor = 0;
    OvString name;
    OvString spName;
    // "name major.minor.build".
    OvString text;

    // The snapshot of a Linux system that names itself, its release ("6.1.0-18-amd64") and
    // its machine ("x86_64") as uname does.
    static OvOsInfoData linuxDescribe(std::string_view sysname, std::string_view release,
                                      std::string_view machine);
    // -1, 0 or 1 as the system is older than, equal to or newer than the version given as
    // major [, minor [, service-pack major [, service-pack minor]]]; the build never counts.
    std::int32_t versionCompare(std::initializer_list<std::uint32_t> version) const;
};

class OvOsInfo {
public:
    OvOsInfo() = delete;

    static const OvClassDescriptor& classInfoGetStatic();

    static std::int32_t compare(std::uint32_t major);
    static std::int32_t compare(std::uint32_t major, std::uint32_t minor);
    static std::int32_t compare(std::uint32_t major, std::uint32_t minor, std::uint32_t spMajor);
    static std::int32_t compare(std::uint32_t major, std::uint32_t minor, std::uint32_t spMajor,
                                std::uint32_t spMinor);
    static const OvString& asString();
    static const OvString& nameGet();
    static const OvString& spNameGet();
    static std::uint32_t architectureGet();
    static std::uint32_t platformGet();
    static std::uint32_t buildGet();
    static std::uint32_t majorGet();
    static std::uint32_t minorGet();
    static std::uint32_t spMajorGet();
    static std::uint32_t spMinorGet();

private:
    // The snapshot, built exactly once, by the first caller.
    static const OvOsInfoData& dataGet();
};
