// The Date and Time submenus: the main window's formats ticked at build, a pick stored there
// and told to the screen with the formats its texts are in, and region 0643 held to the
// first formats.

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/dateTimeFormatMenu.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "platform/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DateTimeFormatMenu : public ::testing::Test {
protected:
    DateTimeFormatMenu() { FrmMain = new TFrmMain(&module_); }
    ~DateTimeFormatMenu() override {
        delete FrmMain;
        FrmMain = nullptr;
    }

    ui::MenuItem* submenu(std::int32_t index) const { return parent_.itemsGet().at(index); }
    // Which items are ticked and which enabled, as "t" / "-" and "e" / "d" per item.
    static std::string state(const ui::MenuItem* menu) {
        std::string text;
        for (const ui::MenuItem* item : menu->itemsGet()) {
            text += item->bitmapGet().isNull() ? '-' : 't';
            text += item->isEnabled() ? 'e' : 'd';
        }
        return text;
    }

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    // The start-up is not under test here: a loop the test runs must not start it.
    shelltest::StartupHeld startupHeld_;
    TDmMain module_{nullptr};
    TDmResources resources_{nullptr};
    ui::MenuItem parent_{QStringLiteral("Date and time")};
    std::vector<std::string> calls_;
    dateTimeFormatMenu menu_{&parent_, [this] { calls_.push_back("date " + std::to_string(menu_.shownDateFormat) + "->" +
                                                                 std::to_string(FrmMain->dateFormatGet())); },
                             [this] { calls_.push_back("time " + std::to_string(menu_.shownTimeFormat) + "->" +
                                                       std::to_string(FrmMain->timeFormatGet())); }};
};

TEST_F(DateTimeFormatMenu, BuildTicksTheMainWindowsFormatsTimeFirst) {
    FrmMain->dateFormatSet(2);
    FrmMain->timeFormatSet(1);
    menu_.build(u"010203-0100-000042");
    ASSERT_EQ(parent_.itemsGet().size(), 2);
    EXPECT_EQ(state(submenu(0)), "-e-ete");
    EXPECT_EQ(state(submenu(1)), "-ete");
    EXPECT_EQ(calls_, (std::vector<std::string>{"time 0->1", "date 0->2"}));
    EXPECT_EQ(menu_.shownDateFormat, 2);
    EXPECT_EQ(menu_.shownTimeFormat, 1);
}

TEST_F(DateTimeFormatMenu, APickIsStoredAndTheScreenConvertsFromWhatItShows) {
    menu_.build(OvString());
    calls_.clear();
    submenu(0)->itemsGet().at(1)->trigger();
    EXPECT_EQ(FrmMain->dateFormatGet(), 1u);
    EXPECT_EQ(state(submenu(0)), "-ete-e");
    menu_.shownFormatsReset();
    menu_.dateFormatSelect(2);
    EXPECT_EQ(calls_, (std::vector<std::string>{"date 0->1", "date 0->2"}));
}

TEST_F(DateTimeFormatMenu, AFormatNoItemCarriesTicksNothingAndKeepsTheSetting) {
    menu_.build(OvString());
    menu_.dateFormatSelect(5);
    EXPECT_EQ(state(submenu(0)), "-e-e-e");
    EXPECT_EQ(FrmMain->dateFormatGet(), 0u);
    EXPECT_EQ(menu_.shownDateFormat, 0);
}

TEST_F(DateTimeFormatMenu, Region0643IsHeldToTheFirstFormatsUntilAnotherInstrumentComes) {
    FrmMain->dateFormatSet(2);
    FrmMain->timeFormatSet(1);
    menu_.build(u"010203-0643-000042");
    EXPECT_EQ(state(submenu(0)), "te-d-d");
    EXPECT_EQ(state(submenu(1)), "te-d");
    EXPECT_EQ(FrmMain->dateFormatGet(), 0u);
    menu_.dateFormatSelect(1);
    EXPECT_EQ(FrmMain->dateFormatGet(), 0u);

    menu_.deviceSerialSet(u"010203-0100-000042");
    menu_.dateFormatSelect(1);
    EXPECT_EQ(state(submenu(0)), "-ete-e");
}

TEST_F(DateTimeFormatMenu, CaptionsFollowTheLanguageOnlyOnceBuilt) {
    menu_.textsUpdate();
    EXPECT_TRUE(parent_.itemsGet().isEmpty());
    menu_.build(OvString());
    submenu(0)->setText(QString());
    menu_.textsUpdate();
    EXPECT_EQ(submenu(0)->text(), QStringLiteral("Date"));
    EXPECT_EQ(submenu(0)->itemsGet().at(0)->text(), QStringLiteral("dd.mm.yyyy"));
}

} // namespace
