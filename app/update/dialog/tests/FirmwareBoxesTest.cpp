// The firmware dialog's boxes: the one error text with its number, held back while a check is
// silent; the information box, never held back; the outcome of a flashing as a box; and the
// warning form before flashing.

#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/TFrmUpdtWrngMsg.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <functional>
#include <optional>
#include <string>

namespace {

using fwtest::errorText;

const QString updated = QStringLiteral("Device has been updated successfully.");

struct BoxCase {
    std::string name;
    std::function<void(TFrmFirmwareUpdt&)> report;
    bool silent;
    // The box expected, none when empty.
    std::optional<QString> text;
    ui::BoxIcon icon = ui::BoxIcon::error;
};

class FirmwareBoxes : public ::testing::TestWithParam<BoxCase> {
protected:
    fwtest::DialogFixture fixture_;
    std::unique_ptr<TFrmFirmwareUpdt> dialog_ = fixture_.dialogMake();
};

TEST_P(FirmwareBoxes, ShowOneOkBoxUnderTheDialogsCaptionOrNoneWhileSilent) {
    const BoxCase& c = GetParam();
    dialog_->checkStart(u"0643-00117", u"1.0", u"en", c.silent);
    const uitest::ScriptedBoxes boxes = c.text ? uitest::ScriptedBoxes{ui::idOk} : uitest::ScriptedBoxes{};
    c.report(*dialog_);
    if (!c.text) {
        return;
    }
    ASSERT_EQ(boxes.asked().size(), 1);
    const ui::BoxRequest& box = boxes.asked().front();
    EXPECT_EQ(box.text, *c.text);
    EXPECT_EQ(box.caption, QStringLiteral("Firmware update"));
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.buttons, ui::BoxButtons::ok);
}

std::function<void(TFrmFirmwareUpdt&)> outcome(int value) {
    return [value](TFrmFirmwareUpdt& dialog) { dialog.outcomeReport(value); };
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FirmwareBoxes,
    ::testing::Values(
        BoxCase{"Error4", [](TFrmFirmwareUpdt& d) { d.errorShow(4); }, false, errorText(4)},
        BoxCase{"Error4Silent", [](TFrmFirmwareUpdt& d) { d.errorShow(4); }, true, std::nullopt},
        BoxCase{"CastNotFetched", [](TFrmFirmwareUpdt& d) { d.errorCodeShow1(); }, false, errorText(1)},
        BoxCase{"CastNotValid", [](TFrmFirmwareUpdt& d) { d.errorCodeShow2(); }, false, errorText(2)},
        BoxCase{"Banned", [](TFrmFirmwareUpdt& d) { d.errorCodeShow100(); }, false, errorText(100)},
        BoxCase{"BannedSilent", [](TFrmFirmwareUpdt& d) { d.errorCodeShow100(); }, true, std::nullopt},
        BoxCase{"MessageSilent", [](TFrmFirmwareUpdt& d) { d.messageShow(u"You have the latest firmware version (1.0)."); },
                true, QStringLiteral("You have the latest firmware version (1.0)."), ui::BoxIcon::information},
        BoxCase{"Outcome0NoAttempt", outcome(0), false, errorText(11)},
        BoxCase{"Outcome1Success", outcome(1), false, updated, ui::BoxIcon::information},
        BoxCase{"Outcome1SuccessSilent", outcome(1), true, updated, ui::BoxIcon::information},
        BoxCase{"Outcome2NoHandshake", outcome(2), false, errorText(7)},
        BoxCase{"Outcome2Silent", outcome(2), true, std::nullopt},
        BoxCase{"Outcome3EmptyImage", outcome(3), false, errorText(6)},
        BoxCase{"Outcome4OtherFamily", outcome(4), false, errorText(8)},
        BoxCase{"Outcome5BootloaderRefused", outcome(5), false, errorText(9)},
        BoxCase{"Outcome6WriteFailed", outcome(6), false, errorText(11)},
        BoxCase{"Outcome7NotProvided", outcome(7), false, errorText(10)},
        BoxCase{"Outcome8Unknown", outcome(8), false, errorText(11)},
        BoxCase{"OutcomeNegative", outcome(-1), false, errorText(11)},
        BoxCase{"InstrumentMissing", [](TFrmFirmwareUpdt& d) { d.instrumentMissingReport(); }, true,
                QStringLiteral("The device is not connected. The firmware cannot be updated.")}),
    uitest::caseName<BoxCase>);

class FirmwareWarning : public ::testing::Test {
protected:
    // What the warning showed when it came up, and whether it was a box of its own.
    struct Shown {
        QString caption;
        QString buttonText;
        QString text;
    };

    fwtest::ScriptedForms::Step look(Shown& shown, fwtest::ScriptedForms::Step end) {
        return [&shown, end](ui::Form& form) {
            shown = {form.captionGet(), ui::find<ui::Button>(&form, QStringLiteral("btn_"))->text(),
                     ui::find<QLabel>(&form, QStringLiteral("txt_"))->text()};
            end(form);
        };
    }

    static int warningsAlive() {
        int alive = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            alive += qobject_cast<TFrmUpdtWrngMsg*>(window) != nullptr ? 1 : 0;
        }
        return alive;
    }

    fwtest::DialogFixture fixture_;
    std::unique_ptr<TFrmFirmwareUpdt> dialog_ = fixture_.dialogMake();
};

TEST_F(FirmwareWarning, ShowsTheCallersTextsWithContinueAndReturnsHoweverItIsClosed) {
    Shown pressed;
    Shown closed;
    const fwtest::ScriptedForms forms{look(pressed, fwtest::click("btn_")), look(closed, fwtest::closeByTitleBar())};
    dialog_->warningShow(u"Warning", u"Please do not power off or unplug the device.");
    dialog_->warningShow(u"", u"");
    EXPECT_EQ(pressed.caption, QStringLiteral("Warning"));
    EXPECT_EQ(pressed.buttonText, QStringLiteral("Continue"));
    EXPECT_EQ(pressed.text, QStringLiteral("Please do not power off or unplug the device."));
    EXPECT_EQ(closed.caption, QString());
    EXPECT_EQ(closed.text, QString());
    EXPECT_EQ(forms.seen().at(0).objectName, QStringLiteral("FrmUpdtWrngMsg"));
    EXPECT_EQ(warningsAlive(), 0) << "a new form for each warning, freed after it";
}

TEST_F(FirmwareWarning, TheButtonAndTheErrorTextsAreInTheCurrentLanguage) {
    const fwtest::Language russian(fixture_.module(), u"ru_RU");
    Shown shown;
    const fwtest::ScriptedForms forms{look(shown, fwtest::click("btn_"))};
    dialog_->warningShow(u"Внимание", u"Не выключайте и не отсоединяйте прибор.");
    EXPECT_EQ(shown.buttonText, QStringLiteral("Продолжить"));
    const uitest::ScriptedBoxes boxes{ui::idOk};
    dialog_->errorShow(5);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().text,
              QStringLiteral("Проверьте подключение к Интернету или повторите попытку позже.\nКод ошибки: 5."));
    EXPECT_EQ(boxes.asked().front().caption, QStringLiteral("Обновление прошивки"));
}

} // namespace
