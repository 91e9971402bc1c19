// No text of the shell's dialogs is cut off in any of the program's languages: the about box,
// the customer-service dialog, the chart colour editor (at its full width too) and the device
// selection.

#include "app/devices/testing/DeviceTestSupport.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TFrmChartColorEditor.h"
#include "app/shell/TFrmCostumerService.h"
#include "app/shell/TFrmDeviceSelect.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/testing/ClippedTexts.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DialogClippedTexts : public ::testing::TestWithParam<const char16_t*> {
protected:
    DialogClippedTexts() {
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
        module_.i18nManager->localeSet(GetParam());
    }
    ~DialogClippedTexts() override { module_.i18nManager->localeSet(u"en_GB"); }

    static void expectNoneClipped(QWidget& dialog) {
        dialog.show();
        uitest::settle();
        const QStringList clipped = uitest::clippedTextsGet(dialog);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
        dialog.hide();
    }

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    // The start-up is not under test here.
    shelltest::StartupHeld startupHeld_;
    TDmMain module_{nullptr};
};

TEST_P(DialogClippedTexts, TheAboutBoxCutsNoText) {
    module_.aboutShow();
    ASSERT_NE(module_.startLogoGet(), nullptr);
    expectNoneClipped(*module_.startLogoGet());
}

TEST_P(DialogClippedTexts, TheCustomerServiceDialogCutsNoText) {
    const std::unique_ptr<TFrmCostumerService> dialog = std::make_unique<TFrmCostumerService>(&module_);
    expectNoneClipped(*dialog);
}

TEST_P(DialogClippedTexts, TheColourEditorCutsNoTextNarrowOrFull) {
    for (const bool full : {false, true}) {
        TFrmChartColorEditor editor;
        editor.titleSet(u"Rn");
        editor.fullSet(full);
        expectNoneClipped(editor);
    }
}

TEST_P(DialogClippedTexts, TheDeviceSelectionCutsNoText) {
    devicetest::classesRegister();
    deviceSearchOptions how;
    // No port on this machine is asked anything.
    how.lister = [](OvUartInfoList& ports) { ports.clear(); };
    TFrmDeviceSelect dialog(nullptr, how);
    expectNoneClipped(dialog);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogClippedTexts,
                         ::testing::Values(u"en_GB", u"ru_RU", u"de_DE", u"fr_FR", u"ja_JP", u"ko_KR"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return OvString::toUtf8(OvString(info.param));
                         });

} // namespace
