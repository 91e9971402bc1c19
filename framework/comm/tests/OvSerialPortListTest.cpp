// The port list: the kernel's tty class folder (a fixture tree here), the ports of
// TELMOLAB_EXTRA_PORTS, and the reflected list.

#include "CommTestSupport.h"

#include "framework/comm/OvExtraSerialPorts.h"
#include "framework/comm/OvSysfsSerialPorts.h"
#include "framework/reflection/OvClassDescriptor.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace commtest;
namespace fs = std::filesystem;

namespace {

// A sysfs-like tree: a USB serial adapter, a USB modem (ACM) port, an on-board port, a
// serial driver's placeholder without hardware and a virtual terminal.
class SysfsTree : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("comm-sysfs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(root);
        const fs::path usb = root / "devices/pci0000:00/usb1";
        attributesWrite(usb / "1-1", {{"idVendor", "0403"},
                                      {"idProduct", "6001"},
                                      {"product", "PX420"},
                                      {"manufacturer", "Maker"},
                                      {"serial", "A1B2"}});
        ttyAdd("ttyUSB0", usb / "1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0", "../..");
        attributesWrite(usb / "1-2",
                        {{"idVendor", "1234"}, {"idProduct", "abcd"}, {"product", "TELMO ONE"}});
        ttyAdd("ttyACM0", usb / "1-2/1-2:1.0/tty/ttyACM0", "../..");
        fs::create_directories(root / "bus/pnp");
        const fs::path pnp = root / "devices/pnp0/00:05";
        ttyAdd("ttyS0", pnp / "tty/ttyS0", "../..");
        fs::create_symlink("../../../bus/pnp", pnp / "subsystem");
        attributesWrite(pnp / "tty/ttyS0", {{"type", "4"}});
        const fs::path platform = root / "devices/platform/serial8250";
        ttyAdd("ttyS1", platform / "tty/ttyS1", "../..");
        attributesWrite(platform / "tty/ttyS1", {{"type", "0"}});
        ttyAdd("tty0", root / "devices/virtual/tty/tty0", nullptr);
    }
    void TearDown() override { fs::remove_all(root); }

    void attributesWrite(const fs::path& folder,
                         std::initializer_list<std::pair<const char*, const char*>> attributes) {
        fs::create_directories(folder);
        for (const auto& [name, value] : attributes) {
            std::ofstream(folder / name) << value << '\n';
        }
    }
    // The class entry links to the tty's folder, whose "device" links to its device.
    void ttyAdd(const char* name, const fs::path& folder, const char* device) {
        fs::create_directories(folder);
        if (device != nullptr) {
            fs::create_symlink(device, folder / "device");
        }
        fs::create_directories(root / "class/tty");
        fs::create_symlink(fs::relative(folder, root / "class/tty"), root / "class/tty" / name);
    }

    fs::path root;
};

struct Expected {
    const char16_t* devicePath;
    const char16_t* portName;
    const char16_t* displayName;
    const char16_t* instanceId;
    bool isUsb;
};

void expectRecords(const OvUartInfoList& list, std::initializer_list<Expected> expected) {
    ASSERT_EQ(list.size(), expected.size());
    std::size_t i = 0;
    for (const Expected& e : expected) {
        SCOPED_TRACE(ovTestText(e.devicePath));
        const OvUartInfo& info = *list[i++];
        EXPECT_EQ(info.devicePath, e.devicePath);
        EXPECT_EQ(info.portName, e.portName);
        EXPECT_EQ(info.displayName, e.displayName);
        EXPECT_EQ(info.instanceId, e.instanceId);
        EXPECT_EQ(info.isUsb, e.isUsb);
        EXPECT_FALSE(info.spareFlag);
    }
}

class ExtraPorts : public ::testing::Test {
protected:
    void TearDown() override { unsetenv("TELMOLAB_EXTRA_PORTS"); }
};

} // namespace

TEST_F(SysfsTree, ListsPortsWithHardwareDescribedByTheirUsbDevice) {
    OvUartInfoList list;
    ovSysfsSerialPortsList(root / "class/tty", list);
    expectRecords(list, {
                            {u"/dev/ttyACM0", u"ttyACM0", u"TELMO ONE (ttyACM0)",
                             u"USB\\VID_1234&PID_ABCD\\1-2", true},
                            {u"/dev/ttyS0", u"ttyS0", u"ttyS0", u"PNP\\00:05", false},
                            {u"/dev/ttyUSB0", u"ttyUSB0", u"PX420 (ttyUSB0)",
                             u"USB\\VID_0403&PID_6001\\A1B2", true},
                        });
}

TEST_F(SysfsTree, MissingFolderListsNothing) {
    OvUartInfoList list;
    ovSysfsSerialPortsList(root / "absent", list);
    EXPECT_TRUE(list.empty());
}

TEST(OvExtraSerialPorts, PairsOfPathAndDescription) {
    OvUartInfoList list;
    ovExtraSerialPortsList(u"/dev/pts/3=PX420;  /tmp/sim = TELMO ONE ; ;=orphan;/dev/ttyX", list);
    expectRecords(list, {
                            {u"/dev/pts/3", u"pts/3", u"PX420 (pts/3)", u"", false},
                            {u"/tmp/sim", u"/tmp/sim", u"TELMO ONE (/tmp/sim)", u"", false},
                            {u"/dev/ttyX", u"ttyX", u"ttyX", u"", false},
                        });
    list.clear();
    ovExtraSerialPortsList(u"", list);
    EXPECT_TRUE(list.empty());
}

TEST_F(ExtraPorts, EnumerationReplacesTheListAndEndsWithTheExtraPorts) {
    setenv("TELMOLAB_EXTRA_PORTS", "/dev/pts/7=PX420;/dev/pts/8", 1);
    OvUartInfoList list;
    OvSharedPtr<OvUartInfo> earlier(new OvUartInfo);
    earlier->portName = u"kept";
    list.push_back(earlier);
    OvChannelIoUart::enumerate(list, true);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[list.size() - 2]->displayName, u"PX420 (pts/7)");
    EXPECT_EQ(list.back()->devicePath, u"/dev/pts/8");
    for (const OvSharedPtr<OvUartInfo>& info : list) {
        EXPECT_NE(info.get(), earlier.get());
    }
    // A record still held elsewhere stays valid.
    EXPECT_EQ(earlier->portName, u"kept");
}

TEST_F(ExtraPorts, ReflectedListFiltersUsbPortsOnRequest) {
    setenv("TELMOLAB_EXTRA_PORTS", "/dev/pts/7=PX420", 1);
    const OvClassDescriptor& uart = OvChannelIoUart::classInfoGetStatic();
    OvUartInfoList list;
    OvChannelIoUart::enumerate(list, false);
    for (const OvVariant& usbOnly : {OvVariant(), OvVariant::nullObjectGet(), OvVariant(false)}) {
        for (const OvVariant& first : {OvVariant(true), OvVariant(false)}) {
            const OvVariant rows = uart.classCall(u"enumerate", first, usbOnly);
            ASSERT_EQ(rows.countGet(), static_cast<std::int32_t>(list.size()));
            const OvVariant last = rows.itemGet(rows.countGet() - 1);
            ASSERT_EQ(last.countGet(), 6);
            EXPECT_EQ(last.itemGet(0).asString(), u"/dev/pts/7");
            EXPECT_EQ(last.itemGet(1).asString(), u"pts/7");
            EXPECT_EQ(last.itemGet(2).asString(), u"PX420 (pts/7)");
            EXPECT_EQ(last.itemGet(3).typeGet(), OvVariant::VAR_STRING);
            EXPECT_EQ(last.itemGet(4).typeGet(), OvVariant::VAR_BOOL);
            EXPECT_FALSE(last.itemGet(4).asBool());
            EXPECT_FALSE(last.itemGet(5).asBool());
        }
    }
    const OvVariant usbRows = uart.classCall(u"enumerate", OvVariant(false), OvVariant(true));
    for (std::int32_t i = 0; i < usbRows.countGet(); ++i) {
        EXPECT_TRUE(usbRows.itemGet(i).itemGet(4).asBool());
    }
    EXPECT_EQ(usbRows.countGet(),
              static_cast<std::int32_t>(
                  std::count_if(list.begin(), list.end(),
                                [](const OvSharedPtr<OvUartInfo>& info) { return info->isUsb; })));
}
