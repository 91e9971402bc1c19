// Access to a port's device file: the refusal that a user outside the port's group meets, that
// group, and whether its members get more than the ports. The tests run as root in CI, where
// permissions refuse nothing: there the refused user is a child process that drops to "nobody"
// before it asks.

#include "framework/comm/OvPortAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t nobodyId = 65534;

// A stand-in device file that only its owner may open, like a port of a group the user lacks.
class DeviceFile : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/port-access-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        ::close(fd);
        path = name;
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    }
    void TearDown() override { ::unlink(path.c_str()); }

    OvString device() const { return OvString::fromUtf8(path); }

    // Whether a user who is neither the owner nor in the group is refused.
    bool refusedToStranger() const {
        if (geteuid() != 0) {
            return ovPortAccessRefused(device());
        }
        const pid_t child = fork();
        if (child == 0) {
            const bool dropped = setgroups(0, nullptr) == 0 && setgid(nobodyId) == 0 && setuid(nobodyId) == 0;
            _exit(!dropped ? 2 : ovPortAccessRefused(device()) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
        return WEXITSTATUS(status) == 1;
    }

    void expectGroup(const group* owner) const {
        const std::optional<OvPortGroup> found = ovPortGroupGet(device());
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->name, OvString::fromUtf8(owner->gr_name));
        EXPECT_EQ(found->id, owner->gr_gid);
    }

    std::string path;
};

TEST_F(DeviceFile, RefusesOnlyUsersWithoutReadAndWrite) {
    if (geteuid() != 0) {
        ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    }
    EXPECT_TRUE(refusedToStranger());
    if (geteuid() == 0) {
        EXPECT_FALSE(ovPortAccessRefused(device()));
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        EXPECT_FALSE(refusedToStranger());
    }
}

TEST_F(DeviceFile, NamesTheOwningGroup) {
    const group* dialout = getgrnam("dialout");
    if (geteuid() == 0 && dialout != nullptr) {
        ASSERT_EQ(::chown(path.c_str(), 0, dialout->gr_gid), 0);
        expectGroup(dialout);
    } else {
        expectGroup(getgrgid(getegid()));
    }
}

// Only root gives a file to group 0; the group's name on this machine does not matter.
TEST_F(DeviceFile, AFileOfGroupZeroIsOfThePrivilegedGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give the file to group 0";
    }
    ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
    const std::optional<OvPortGroup> found = ovPortGroupGet(device());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->id, 0u);
    EXPECT_TRUE(ovPortGroupIsPrivileged(*found));
}

struct PrivilegedCase {
    const char* name;
    std::uint32_t id;
    const char16_t* group;
    bool privileged;
};

class PrivilegedGroup : public ::testing::TestWithParam<PrivilegedCase> {};

// Joining the superuser's group gives far more than the ports, under whatever name it has.
TEST_P(PrivilegedGroup, IsTheSuperusersGroupByIdOrName) {
    EXPECT_EQ(ovPortGroupIsPrivileged({GetParam().id, GetParam().group}), GetParam().privileged);
}

INSTANTIATE_TEST_SUITE_P(Groups, PrivilegedGroup,
                         ::testing::Values(PrivilegedCase{"Root", 0, u"root", true},
                                           PrivilegedCase{"IdZeroUnderAnotherName", 0, u"wheel", true},
                                           PrivilegedCase{"RootUnderAnotherId", 1000, u"root", true},
                                           PrivilegedCase{"Dialout", 20, u"dialout", false},
                                           PrivilegedCase{"Uucp", 10, u"uucp", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PortAccess, AMissingOrUnnamedFileIsNeitherRefusedNorGrouped) {
    const OvString missing(u"/dev/no-such-port-here");
    const OvString loneSurrogate(std::u16string(1, u'\xD800'));
    for (const OvString& path : {missing, loneSurrogate}) {
        EXPECT_FALSE(ovPortAccessRefused(path));
        EXPECT_FALSE(ovPortGroupGet(path).has_value());
    }
}

} // namespace
