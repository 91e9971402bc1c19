// The screen's view preferences through its own settings file: a first run starts from the
// designed view and its teardown writes all seven keys; stored keys show when the screen is
// built and go back as shown; a damaged file never blocks the screen, which starts from its
// designed view and writes a sound file when it goes.

#include "app/data/services/appFolders.h"
#include "app/px420/tests/Px420PreferencesFile.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/settingsFileOpen.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Chart.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

namespace {

using px420test::ScreenFixture;
using storedValues = std::vector<std::pair<const char16_t*, OvVariant>>;

using Written = px420prefstest::ViewStates;

constexpr std::array<ovU32, 3> designedColors{0xFF339933, 0xFFFFA62B, 0xFF7799D6};
constexpr Written designed{true, true, false, 1, designedColors};

std::filesystem::path pathOf(const OvString& text) {
    return std::filesystem::path(OvString::toUtf8(text));
}

struct PreferencesCase {
    const char* name;
    // What lies in the file before the screen is built; nothing: no file.
    std::function<void(const OvString& path)> stored;
    bool tableShown;
    Written written;
};

void PrintTo(const PreferencesCase& c, std::ostream* os) {
    *os << c.name;
}

std::function<void(const OvString&)> keysStored(storedValues values) {
    return [values](const OvString& path) {
        const OvStreamIntfPtr stream = settingsFileOpen(path);
        ASSERT_TRUE(stream->contextOpenCreate(u"PX420"));
        for (const auto& [key, value] : values) {
            stream->valueWrite(key, value);
        }
    };
}

std::function<void(const OvString&)> textStored(const char* text) {
    return [text](const OvString& path) { std::ofstream(pathOf(path)) << text; };
}

class ScreenPreferences : public ::testing::TestWithParam<PreferencesCase> {
protected:
    OvString path() const { return userDataXmlPathGet(u"px420Settings"); }

    ScreenFixture fixture_;
};

TEST_P(ScreenPreferences, AreShownWhenTheScreenIsBuiltAndWrittenWhenItGoes) {
    const PreferencesCase& c = GetParam();
    if (c.stored) {
        c.stored(path());
    }
    TFramePX420& screen = fixture_.make(nullptr, screenMode::dataFile);
    EXPECT_EQ(fixture_.control<ui::LiveGrid>("dataGrid_")->isHidden(), !c.tableShown);
    EXPECT_EQ(fixture_.control<ui::Chart>("chart_")->isHidden(), c.tableShown);
    const std::array<ui::ChartSeries*, 3> series{screen.serRn_, screen.serTemp_, screen.serHm_};
    for (std::size_t index = 0; index < series.size(); ++index) {
        EXPECT_EQ(series[index]->colorGet().rgba(), c.written.colors[index]) << index;
    }
    EXPECT_EQ(screen.axisHelperGet().autoScroll, c.written.autoScroll);
    EXPECT_EQ(screen.axisHelperGet().fullScale, c.written.autoScale);
    fixture_.destroy();
    px420prefstest::statesExpect(px420prefstest::writtenRead(path()), c.written, "written");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScreenPreferences,
    ::testing::Values(
        PreferencesCase{"NoFile", nullptr, true, designed},
        PreferencesCase{"SectionWithoutKeys", keysStored({}), true, designed},
        PreferencesCase{"EveryKey",
                        keysStored({{u"autoScroll", OvVariant(false)},
                                    {u"autoScale", OvVariant(false)},
                                    {u"marks", OvVariant(true)},
                                    {u"mode", OvVariant(std::int32_t{5})},
                                    {u"color Rn", OvVariant(ovU32{0x00FF0000})},
                                    {u"color Temp", OvVariant(ovU32{0xFF010203})},
                                    {u"color RH", OvVariant(ovU32{0x800A0B0C})}}),
                        true, Written{false, false, true, 5, {0xFFFF0000, 0xFF010203, 0xFF0A0B0C}}},
        PreferencesCase{"ChartMode", keysStored({{u"mode", OvVariant(std::int32_t{0})}}), false,
                        Written{true, true, false, 0, designedColors}},
        // Mended: a damaged file made the screen's construction fail.
        PreferencesCase{"NotXml", textStored("<PX420><mode>0"), true, designed},
        PreferencesCase{"EmptyFile", textStored(""), true, designed}),
    uitest::caseName<PreferencesCase>);

TEST(ScreenPreferencesDamaged, TheDamagedFileIsKeptBesideTheSoundOne) {
    ScreenFixture fixture;
    const std::filesystem::path file = pathOf(userDataXmlPathGet(u"px420Settings"));
    std::ofstream(file) << "<PX420><mode>0";
    fixture.make(nullptr, screenMode::dataFile);
    fixture.destroy();
    std::ifstream kept(file.string() + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "<PX420><mode>0");
    EXPECT_TRUE(settingsFileOpen(userDataXmlPathGet(u"px420Settings"))->contextOpenExisting(u"PX420"));
}

} // namespace
