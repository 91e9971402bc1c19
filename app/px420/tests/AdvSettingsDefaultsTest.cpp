// Restore Defaults puts every factory value into the controls whatever they held, a threshold
// that is no number and the other units included, and the dialog stays open; the fields the
// dialog does not show come back with the factory values, never with what was loaded.

#include "app/px420/tests/AdvSettingsTestSupport.h"

#include "app/data/valuetexts/activityValue.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiString.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvSettingsDefaults, RestoreDefaultsReplacesEveryControlAtOnce) {
    advtest::AdvSettingsDialog view;
    px420DeviceSettings edited = advtest::factorySettings();
    edited.bqUnit = false;
    edited.celsius = false;
    edited.backlightAlwaysOn = true;
    edited.backlightTimeout = 200;
    edited.screenTimeout = 30;
    edited.screens.fill(OvVariant(false));
    view.dialog().settingsLoad(edited);
    // A text no unit change could convert: it must not stop the restore half way.
    view.type("txtThldAirVal_", "abc");

    view.click("btnRestoreDefaults_");

    EXPECT_EQ(view.list("lstUnitsRad_")->itemIndexGet(), 0);
    EXPECT_EQ(view.edit("txtThldAirVal_")->textGet(), QStringLiteral("200"));
    EXPECT_EQ(view.control<ui::HtmlText>("txtThldUnitsAir_")->textGet(),
              ui::qt(activityUnitText(false, activityValue::airSample)));
    EXPECT_EQ(view.list("lstUnitsTemp_")->itemIndexGet(), 0);
    EXPECT_FALSE(view.control<QCheckBox>("cbStngsLcdTmoIsZero_")->isChecked());
    EXPECT_TRUE(view.control<ui::Layout>("layStngsLcdTmoVal_")->isEnabled());
    EXPECT_EQ(view.edit("txtStngsLcdTmoVal_")->textGet(), QStringLiteral("60"));
    EXPECT_EQ(view.edit("txtScreensTmo_")->textGet(), QStringLiteral("3"));
    for (std::size_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
        EXPECT_TRUE(view.screenBox(index)->isChecked()) << "screen " << index;
    }
    EXPECT_EQ(view.dialog().modalResultGet(), ui::mrNone);
}

TEST(AdvSettingsDefaults, FieldsTheDialogDoesNotShowComeBackAsFactoryValues) {
    advtest::AdvSettingsDialog view;
    px420DeviceSettings loaded = advtest::factorySettings();
    loaded.soundOn = false;
    loaded.threshold1On = false;
    loaded.threshold2On = false;
    loaded.threshold2 = 555.0f;
    view.dialog().settingsLoad(loaded);

    const px420DeviceSettings read = view.dialog().settingsSave();
    const px420DeviceSettings factory = advtest::factorySettings();
    EXPECT_EQ(read.soundOn, factory.soundOn);
    EXPECT_EQ(read.threshold1On, factory.threshold1On);
    EXPECT_EQ(read.threshold2On, factory.threshold2On);
    EXPECT_FLOAT_EQ(read.threshold2, factory.threshold2);
}

} // namespace
