#include "framework/comm/OvSysfsSerialPorts.h"

#include "framework/core/OvException.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first line of a sysfs attribute without its line end; empty when it cannot be read.
OvString attributeRead(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return OvString();
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    try {
        return OvString::fromUtf8(line);
    } catch (const OvException&) {
        return OvString::fromNarrow(line);
    }
}

bool isPresent(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A serial driver's port without hardware reports the port type 0 (unknown).
bool isPlaceholder(const fs::path& entry) {
    const fs::path type = entry / "type";
    return isPresent(type) && attributeRead(type) == u"0";
}

// The nearest ancestor of the device that is a USB device, or an empty path.
fs::path usbDeviceFind(fs::path folder) {
    while (folder.has_relative_path()) {
        if (isPresent(folder / "idVendor")) {
            return folder;
        }
        folder = folder.parent_path();
    }
    return fs::path();
}

OvString upperCase(const OvString& text) {
    return OvString::toUpper(text, OvLocale::defaultGet());
}

OvString usbInstanceId(const fs::path& usbDevice) {
    OvString serial = attributeRead(usbDevice / "serial");
    if (serial.empty()) {
        serial = OvString::fromUtf8(usbDevice.filename().string());
    }
    return OvString::format(OvLocale::defaultGet(), u"USB\\VID_%s&PID_%s\\%s",
                            upperCase(attributeRead(usbDevice / "idVendor")),
                            upperCase(attributeRead(usbDevice / "idProduct")), serial);
}

// The device's bus in capitals and its name, as "PNP\00:05".
OvString busInstanceId(const fs::path& device) {
    std::error_code error;
    const fs::path bus = fs::canonical(device / "subsystem", error);
    const OvString name = OvString::fromUtf8(device.filename().string());
    if (error) {
        return name;
    }
    return upperCase(OvString::fromUtf8(bus.filename().string())) + u"\\" + name;
}

OvSharedPtr<OvUartInfo> portDescribe(const std::string& name, const fs::path& device) {
    OvSharedPtr<OvUartInfo> info(new OvUartInfo);
    info->portName = OvString::fromUtf8(name);
    info->devicePath = OvString(u"/dev/") + info->portName;
    OvString description;
    const fs::path usbDevice = usbDeviceFind(device);
    if (usbDevice.empty()) {
        info->instanceId = busInstanceId(device);
    } else {
        info->instanceId = usbInstanceId(usbDevice);
        description = attributeRead(usbDevice / "product");
    }
    info->displayName = OvUartInfo::displayNameMake(description, info->portName);
    info->isUsb = info->instanceId.view().starts_with(u"USB");
    return info;
}

std::vector<std::string> entryNamesGet(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void ovSysfsSerialPortsList(const fs::path& ttyClassFolder, OvUartInfoList& list) {
    for (const std::string& name : entryNamesGet(ttyClassFolder)) {
        const fs::path entry = ttyClassFolder / name;
        std::error_code error;
        // Virtual terminals and pseudo-terminals have no device behind them.
        const fs::path device = fs::canonical(entry / "device", error);
        if (error || isPlaceholder(entry)) {
            continue;
        }
        list.push_back(portDescribe(name, device));
    }
}
