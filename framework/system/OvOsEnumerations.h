#pragma once
// Reflected names of the platform and architecture values of OvOsInfo. The platform class
// keeps its registered spelling "OvOsPlatfrom".

#include "framework/reflection/OvEnumeration.h"

#include <cstdint>

namespace OvReflection {

class OvOsPlatfrom : public OvEnumerationImpl<OvOsPlatfrom> {
public:
    static constexpr const char16_t* ovTypeName = u"OvOsPlatfrom";

    static constexpr std::uint32_t Unknown = 0;
    static constexpr std::uint32_t Windows = 1;
    static constexpr std::uint32_t MacOS = 2;
    static constexpr std::uint32_t iOS = 3;
    static constexpr std::uint32_t Android = 4;
    static constexpr std::uint32_t Linux = 5;

private:
    friend class OvEnumerationImpl<OvOsPlatfrom>;
    OvOsPlatfrom();
};

class OvOsArchitecture : public OvEnumerationImpl<OvOsArchitecture> {
public:
    static constexpr const char16_t* ovTypeName = u"OvOsArchitecture";

    static constexpr std::uint32_t Unknown = 0;
    static constexpr std::uint32_t IntelX86 = 1;
    static constexpr std::uint32_t IntelAMDx64 = 2;
    static constexpr std::uint32_t IAx64 = 3;
    static constexpr std::uint32_t ARM32 = 4;
    static constexpr std::uint32_t ARM64 = 5;

private:
    friend class OvEnumerationImpl<OvOsArchitecture>;
    OvOsArchitecture();
};

} // namespace OvReflection
