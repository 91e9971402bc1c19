#include "framework/comm/OvExtraSerialPorts.h"

#include "framework/core/OvStringTokenizer.h"

namespace {

OvString trimmed(const OvString& text) {
    static const OvString blanks(u" \t");
    return OvString::trimRight(OvString::trimLeft(text, blanks), blanks);
}

// The path without a leading "/dev/", as the kernel names the device.
OvString portNameOf(const OvString& path) {
    static constexpr std::u16string_view devFolder = u"/dev/";
    if (path.view().starts_with(devFolder) && path.length() > devFolder.size()) {
        return path.substr(static_cast<std::uint32_t>(devFolder.size()));
    }
    return path;
}

} // namespace

void ovExtraSerialPortsList(const OvString& pairs, OvUartInfoList& list) {
    OvStringTokenizer tokens(pairs, u";");
    while (tokens.moreTokens()) {
        const OvString pair = tokens.nextToken();
        const std::uint32_t equals = pair.find(u'=');
        const OvString path = trimmed(pair.substr(0, equals));
        if (path.empty()) {
            continue;
        }
        const OvString description =
            equals == ovNpos ? OvString() : trimmed(pair.substr(equals + 1));
        OvSharedPtr<OvUartInfo> info(new OvUartInfo);
        info->devicePath = path;
        info->portName = portNameOf(path);
        info->displayName = OvUartInfo::displayNameMake(description, info->portName);
        list.push_back(info);
    }
}
