#include "framework/system/OvOsInfo.h"

#include "framework/core/OvLocale.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvVariant.h"
#include "framework/system/OvOsEnumerations.h"

#include <sys/utsname.h>

using OvReflection::OvOsArchitecture;
using OvReflection::OvOsPlatfrom;

namespace {

std::uint32_t architectureOf(std::string_view machine) {
    if (machine == "x86_64" || machine == "amd64") {
        return OvOsArchitecture::IntelAMDx64;
    }
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") {
        return OvOsArchitecture::IntelX86;
    }
    if (machine == "ia64") {
        return OvOsArchitecture::IAx64;
    }
    if (machine == "aarch64" || machine == "arm64") {
        return OvOsArchitecture::ARM64;
    }
    if (machine.substr(0, 3) == "arm") {
        return OvOsArchitecture::ARM32;
    }
    return OvOsArchitecture::Unknown;
}

// The leading decimal number of the text, which then starts after it and one separator.
std::uint32_t versionPartTake(std::string_view& text) {
    std::uint32_t value = 0;
    std::size_t at = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + static_cast<std::uint32_t>(text[at] - '0');
        ++at;
    }
    text.remove_prefix(at < text.size() && text[at] == '.' ? at + 1 : text.size());
    return value;
}

} // namespace

OvOsInfoData OvOsInfoData::linuxDescribe(std::string_view sysname, std::string_view release,
                                         std::string_view machine) {
    OvOsInfoData data;
    data.platform = OvOsPlatfrom::Linux;
    data.architecture = architectureOf(machine);
    data.name = OvString::fromUtf8(sysname);
    data.major = versionPartTake(release);
    data.minor = versionPartTake(release);
    data.build = versionPartTake(release);
    data.text = OvString::format(OvLocale::defaultGet(), u"%s %u.%u.%u", data.name, data.major,
                                 data.minor, data.build);
    return data;
}

std::int32_t OvOsInfoData::versionCompare(std::initializer_list<std::uint32_t> version) const {
    const std::uint32_t own[] = {major, minor, spMajor, spMinor};
    std::size_t index = 0;
    for (const std::uint32_t given : version) {
        if (own[index] != given) {
            return own[index] < given ? -1 : 1;
        }
        ++index;
    }
    return 0;
}

const OvOsInfoData& OvOsInfo::dataGet() {
    static const OvOsInfoData data = [] {
        utsname system{};
        if (::uname(&system) != 0) {
            return OvOsInfoData::linuxDescribe("Linux", "", "");
        }
        return OvOsInfoData::linuxDescribe(system.sysname, system.release, system.machine);
    }();
    return data;
}

const OvClassDescriptor& OvOsInfo::classInfoGetStatic() {
    using T = OvOsInfo;
    using Text = const OvString& (*)();
    using Number = std::uint32_t (*)();
    static const OvClassRegistration registration(
        u"OvOsInfo", OvString(), nullptr, OvClassRegistration::Members::own,
        [](OvClassRegistration& r) {
            r.classMethod<32135>(u"compare",
                                 static_cast<std::int32_t (*)(std::uint32_t)>(&T::compare));
            r.classMethod<32136>(
                u"compare",
                static_cast<std::int32_t (*)(std::uint32_t, std::uint32_t)>(&T::compare));
            r.classMethod<32137>(
                u"compare",
                static_cast<std::int32_t (*)(std::uint32_t, std::uint32_t, std::uint32_t)>(
                    &T::compare));
            r.classMethod<32138>(
                u"compare",
                static_cast<std::int32_t (*)(std::uint32_t, std::uint32_t, std::uint32_t,
                                             std::uint32_t)>(&T::compare));
            r.classMethod<32133>(u"asString", static_cast<Text>(&T::asString));
            r.classMethod<32133>(u"nameGet", static_cast<Text>(&T::nameGet));
            r.classMethod<32133>(u"spNameGet", static_cast<Text>(&T::spNameGet));
            r.classMethod<32134>(u"architectureGet", static_cast<Number>(&T::architectureGet));
            r.classMethod<32134>(u"platformGet", static_cast<Number>(&T::platformGet));
            r.classMethod<32134>(u"buildGet", static_cast<Number>(&T::buildGet));
            r.classMethod<32134>(u"majorGet", static_cast<Number>(&T::majorGet));
            r.classMethod<32134>(u"minorGet", static_cast<Number>(&T::minorGet));
            r.classMethod<32134>(u"spMajorGet", static_cast<Number>(&T::spMajorGet));
            r.classMethod<32134>(u"spMinorGet", static_cast<Number>(&T::spMinorGet));
        });
    return registration.classGet();
}

std::int32_t OvOsInfo::compare(std::uint32_t major) {
    return dataGet().versionCompare({major});
}

std::int32_t OvOsInfo::compare(std::uint32_t major, std::uint32_t minor) {
    return dataGet().versionCompare({major, minor});
}

std::int32_t OvOsInfo::compare(std::uint32_t major, std::uint32_t minor, std::uint32_t spMajor) {
    return dataGet().versionCompare({major, minor, spMajor});
}

std::int32_t OvOsInfo::compare(std::uint32_t major, std::uint32_t minor, std::uint32_t spMajor,
                               std::uint32_t spMinor) {
    return dataGet().versionCompare({major, minor, spMajor, spMinor});
}

const OvString& OvOsInfo::asString() {
    return dataGet().text;
}

const OvString& OvOsInfo::nameGet() {
    return dataGet().name;
}

const OvString& OvOsInfo::spNameGet() {
    return dataGet().spName;
}

std::uint32_t OvOsInfo::architectureGet() {
    return dataGet().architecture;
}

std::uint32_t OvOsInfo::platformGet() {
    return dataGet().platform;
}

std::uint32_t OvOsInfo::buildGet() {
    return dataGet().build;
}

std::uint32_t OvOsInfo::majorGet() {
    return dataGet().major;
}

std::uint32_t OvOsInfo::minorGet() {
    return dataGet().minor;
}

std::uint32_t OvOsInfo::spMajorGet() {
    return dataGet().spMajor;
}

std::uint32_t OvOsInfo::spMinorGet() {
    return dataGet().spMinor;
}
