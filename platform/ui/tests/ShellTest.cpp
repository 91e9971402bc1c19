// What the shell opens and what it refuses, as a table; and that a test opening a link
// without recording it fails.

#include "platform/ui/Shell.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct ShellCase {
    const char* name;
    // "%d" stands for an existing folder made by the test.
    const char* target;
    // The URL handed to the desktop; null when nothing opens.
    const char* opened;
};

class ShellOpenTest : public ::testing::TestWithParam<ShellCase> {
protected:
    QString expand(const char* text) const { return QString::fromUtf8(text).replace(QLatin1String("%d"), folder_.path()); }

    QTemporaryDir folder_;
};

TEST_P(ShellOpenTest, OpensOnlyLinksPathsAndBareHosts) {
    const ShellCase& c = GetParam();
    ASSERT_TRUE(folder_.isValid());
    QFile file(folder_.filePath(QStringLiteral("data file.tlb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    uitest::ShellRecorder shell;
    const bool opened = ui::Shell::open(expand(c.target));
    if (c.opened == nullptr) {
        EXPECT_FALSE(opened);
        EXPECT_TRUE(shell.opened().isEmpty());
    } else {
        EXPECT_TRUE(opened);
        ASSERT_EQ(shell.opened().size(), 1);
        EXPECT_EQ(shell.opened().first().toString(), expand(c.opened));
    }
}

const ShellCase shellCases[] = {
    {"Mailto", "mailto:service@example.com?subject=PX420", "mailto:service@example.com?subject=PX420"},
    {"Http", "http://example.com/dl/telmolab", "http://example.com/dl/telmolab"},
    {"Https", "https://example.com/support?lang=ru", "https://example.com/support?lang=ru"},
    {"ExistingFile", "%d/data file.tlb", "file://%d/data file.tlb"},
    {"ExistingFolder", "%d", "file://%d"},
    {"BareHost", "example.com", "https://example.com"},
    {"BareHostSubdomains", "www.telmo-lab.example.co.uk", "https://www.telmo-lab.example.co.uk"},
    {"Empty", "", nullptr},
    {"OtherScheme", "ftp://example.com/file", nullptr},
    {"Script", "javascript:alert(1)", nullptr},
    {"FileUrlText", "file:///etc/passwd", nullptr},
    {"MissingPath", "%d/missing.tlb", nullptr},
    {"RelativeMissingPath", "no/such/file", nullptr},
    {"SingleWord", "localhost", nullptr},
    {"HostWithBlank", "exa mple.com", nullptr},
    {"HostWithPath", "example.com/support", nullptr},
    {"HttpWithoutHost", "http://", nullptr},
    {"CommandLine", "xdg-open; rm -rf ~", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Table, ShellOpenTest, ::testing::ValuesIn(shellCases), uitest::caseName<ShellCase>);

TEST(ShellTest, AnUnrecordedOpenFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(ui::Shell::open(QStringLiteral("https://example.com")), "Unscripted shell open");
}

} // namespace
