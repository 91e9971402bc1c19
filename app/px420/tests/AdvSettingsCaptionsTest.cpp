// Every caption of the advanced settings in English and in Russian, as built: the title, the
// section and row captions ("Rn" in every language, the temperature's word with a full stop),
// the thirteen screens by name in the designed order, the buttons and the menu with its pictures.

#include "app/px420/tests/AdvSettingsLanguageSupport.h"
#include "app/px420/tests/AdvSettingsTestSupport.h"
#include "app/shell/TDmResources.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CaptionsCase {
    std::string name;
    const char16_t* locale;
    QString title;
    // (control, text) in the order the dialog sets them.
    std::vector<std::pair<const char*, QString>> texts;
    QStringList screens;
};

void PrintTo(const CaptionsCase& c, std::ostream* os) {
    *os << c.name;
}

class AdvSettingsCaptions : public ::testing::TestWithParam<CaptionsCase> {
protected:
    TDmResources resources_{nullptr};
    advtest::Language language_{GetParam().locale};
};

TEST_P(AdvSettingsCaptions, EveryControlIsCaptionedInTheLanguage) {
    const CaptionsCase& c = GetParam();
    advtest::AdvSettingsDialog view;
    EXPECT_EQ(view.dialog().captionGet(), c.title);
    for (const auto& [name, text] : c.texts) {
        EXPECT_EQ(view.control<QObject>(name)->property("text").toString(), text) << name;
    }
    for (std::size_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
        EXPECT_EQ(view.screenBox(index)->text(), c.screens.at(static_cast<qsizetype>(index)))
            << "screen " << index;
    }
}

TEST_P(AdvSettingsCaptions, TheMenuItemsShowTheirTicks) {
    advtest::AdvSettingsDialog view;
    EXPECT_EQ(view.control<ui::MenuItem>("mScreensSelectAll_")->bitmapGet().cacheKey(),
              resources_.imgMenu_->find(QStringLiteral("checkBox_checked")).cacheKey());
    EXPECT_EQ(view.control<ui::MenuItem>("mScreensClearAll_")->bitmapGet().cacheKey(),
              resources_.imgMenu_->find(QStringLiteral("checkBox_none")).cacheKey());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AdvSettingsCaptions,
    ::testing::Values(
        CaptionsCase{"English",
                     u"en_GB",
                     QStringLiteral("Advanced Settings"),
                     {{"lblAdvStngsUnits_", QStringLiteral("Units")},
                      {"lblAdvStngsScreens_", QStringLiteral("Screens")},
                      {"lblAdvStngsThlds_", QStringLiteral("Threshold")},
                      {"lblStngsLcdTmo_", QStringLiteral("Backlight")},
                      {"lblAdvStngsUnitsRad_", QStringLiteral("Rn")},
                      {"lblStngsUnitsTemp_", QStringLiteral("Temp.")},
                      {"lblAdvStngsThldAir_", QStringLiteral("Rn")},
                      {"cbStngsLcdTmoIsZero_", QStringLiteral("Do not turn it off")},
                      {"lblRefreshPeriodSec_", QStringLiteral("sec")},
                      {"lblStngsLcdTmoLen_", QStringLiteral("Timeout")},
                      {"lblScreenChngTmo_", QStringLiteral("Timeout")},
                      {"lblAdvStngsScreensTmo_", QStringLiteral("sec")},
                      {"lblScreensPreview_", QStringLiteral("Preview")},
                      {"btnCancel_", QStringLiteral("Cancel")},
                      {"btnRestoreDefaults_", QStringLiteral("Restore Defaults")},
                      {"btnApply_", QStringLiteral("Apply")},
                      {"mScreensSelectAll_", QStringLiteral("Select all")},
                      {"mScreensClearAll_", QStringLiteral("Clear all")}},
                     {"Current Rn", "Minimum Rn", "Average Rn", "Maximum Rn", "Rn Histogram",
                      "Current Temp", "Minimum Temp", "Maximum Temp", "Temp Histogram",
                      "Current RH", "Minimum RH", "Maximum RH", "RH Histogram"}},
        CaptionsCase{"Russian",
                     u"ru_RU",
                     QString::fromUtf8("Расширенные настройки"),
                     {{"lblAdvStngsUnits_", QString::fromUtf8("Единицы")},
                      {"lblAdvStngsScreens_", QString::fromUtf8("Экраны")},
                      {"lblAdvStngsThlds_", QString::fromUtf8("Порог")},
                      {"lblStngsLcdTmo_", QString::fromUtf8("Подсветка")},
                      {"lblAdvStngsUnitsRad_", QStringLiteral("Rn")},
                      {"lblStngsUnitsTemp_", QString::fromUtf8("Темп.")},
                      {"lblAdvStngsThldAir_", QStringLiteral("Rn")},
                      {"cbStngsLcdTmoIsZero_", QString::fromUtf8("Не выключать")},
                      {"lblRefreshPeriodSec_", QString::fromUtf8("сек")},
                      {"lblStngsLcdTmoLen_", QString::fromUtf8("Тайм-аут")},
                      {"lblScreenChngTmo_", QString::fromUtf8("Тайм-аут")},
                      {"lblAdvStngsScreensTmo_", QString::fromUtf8("сек")},
                      {"lblScreensPreview_", QString::fromUtf8("Просмотр")},
                      {"btnCancel_", QString::fromUtf8("Отмена")},
                      {"btnRestoreDefaults_", QString::fromUtf8("По умолчанию")},
                      {"btnApply_", QString::fromUtf8("Применить")},
                      {"mScreensSelectAll_", QString::fromUtf8("Выбрать все")},
                      {"mScreensClearAll_", QString::fromUtf8("Снять все")}},
                     {QString::fromUtf8("Текущий Rn"), QString::fromUtf8("Минимум Rn"),
                      QString::fromUtf8("Среднее Rn"), QString::fromUtf8("Максимум Rn"),
                      QString::fromUtf8("Гистограмма Rn"), QString::fromUtf8("Текущая темп."),
                      QString::fromUtf8("Минимум темп."), QString::fromUtf8("Максимум темп."),
                      QString::fromUtf8("Гистогр. темп."), QString::fromUtf8("Текущая влажн."),
                      QString::fromUtf8("Минимум влажн."), QString::fromUtf8("Максимум влажн."),
                      QString::fromUtf8("Гистогр. влажн.")}}),
    uitest::caseName<CaptionsCase>);

TEST(AdvSettingsRussianLists, TheUnitsAreNamedInRussianAndTheDegreeSignsStay) {
    const advtest::Language russian(u"ru_RU");
    advtest::AdvSettingsDialog view;
    EXPECT_EQ(
        view.list("lstUnitsRad_")->itemsGet(),
        QStringList({QString::fromUtf8("Беккерель [Бк]"), QString::fromUtf8("пикоКюри [пКи]")}));
    EXPECT_EQ(
        view.list("lstUnitsTemp_")->itemsGet(),
        QStringList({QString::fromUtf8("Цельсий [°C]"), QString::fromUtf8("Фаренгейт [°F]")}));
}

TEST(AdvSettingsRussianMessages, ARefusalIsSaidInRussian) {
    const advtest::Language russian(u"ru_RU");
    uitest::ScriptedBoxes boxes{ui::idOk};
    advtest::AdvSettingsDialog view;
    view.dialog().settingsLoad(advtest::factorySettings());
    view.type("txtThldAirVal_", "5,4");
    view.click("btnApply_");
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text,
              QString::fromUtf8("Введите порог числом от 37 до 9990 Bq/m³."));
    EXPECT_EQ(boxes.asked().front().caption, QString::fromUtf8("Расширенные настройки"));
}

} // namespace
