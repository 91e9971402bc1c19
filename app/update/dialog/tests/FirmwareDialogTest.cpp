// The firmware dialog as the screens build it and as its event shows it: the designed form,
// the addresses it falls back on, the texts in the current language and after a change of
// language, the event that shows the offer, and the showing itself.

#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Button.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

class FirmwareDialog : public ::testing::Test {
protected:
    template <class Control> Control* control(const char* name) const {
        auto* found = ui::find<Control>(dialog_.get(), QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) const {
        if (auto* button = ui::find<ui::Button>(dialog_.get(), QString::fromLatin1(name))) {
            return button->text();
        }
        return control<QLabel>(name)->text();
    }
    QRectF bounds(const char* name) const {
        auto* found = control<QWidget>(name);
        return QRectF(found->mapTo(dialog_.get(), QPoint(0, 0)), ui::boundsGet(found).size());
    }

    fwtest::DialogFixture fixture_;
    std::unique_ptr<TFrmFirmwareUpdt> dialog_ = fixture_.dialogMake();
};

TEST_F(FirmwareDialog, IsAFixedDialogWithoutCloseBoxLaidOutAsDesigned) {
    EXPECT_EQ(dialog_->size(), QSize(480, 320));
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
    EXPECT_FALSE(dialog_->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog_->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(dialog_->windowPositionGet(), ui::WindowPosition::MainFormCenter);
    EXPECT_EQ(control<ui::Button>("btnLater_")->modalResultGet(), ui::mrCancel);
    EXPECT_TRUE(control<ui::Memo>("txtReleaseNotes_")->isReadOnly());

    // Top to bottom: offer texts, notes, progress, buttons, filling the height exactly.
    EXPECT_EQ(bounds("layFwAbout_").top(), 4);
    EXPECT_EQ(bounds("layReleaseNotes_").top(), bounds("layFwAbout_").bottom());
    EXPECT_EQ(bounds("layUpdtProgress_").top(), bounds("layReleaseNotes_").bottom() + 4);
    EXPECT_EQ(bounds("layBtns_").top(), bounds("layUpdtProgress_").bottom() + 4 + 4);
    EXPECT_EQ(bounds("layBtns_").bottom(), 320 - 8);
    // Skip at the left edge of the ground, Update rightmost, Remind me later beside it.
    const QRectF skip = bounds("btnSkip_");
    const QRectF update = bounds("btnUpdate_");
    const QRectF later = bounds("btnLater_");
    EXPECT_EQ(skip.left(), 20);
    EXPECT_EQ(update.right(), 480 - 6);
    EXPECT_EQ(later.right() + 15, update.left());
    EXPECT_EQ(bounds("pb_").left(), bounds("lblProgress_").right() + 6);
    // The notes are laid out for this width before the dialog is ever shown.
    EXPECT_EQ(ui::boundsGet(control<ui::Memo>("txtReleaseNotes_")).width(), 452);
}

TEST_F(FirmwareDialog, EmptyListAddressesComeFromTheDataModuleOthersStayAsGiven) {
    EXPECT_EQ(dialog_->banListUrlGet(), fixture_.module().banListUrlGet());
    EXPECT_EQ(dialog_->forcedUpdateUrlGet(), fixture_.module().forcedUpdateUrlGet());
    const TFrmFirmwareUpdt given(nullptr, u"TELMO ONE", u"https://feed.example/cast.xml", u"https://feed.example/ban.xml",
                                 u"https://feed.example/forced.xml");
    EXPECT_EQ(given.deviceNameGet(), u"TELMO ONE");
    EXPECT_EQ(given.updateCastUrlGet(), u"https://feed.example/cast.xml");
    EXPECT_EQ(given.banListUrlGet(), u"https://feed.example/ban.xml");
    EXPECT_EQ(given.forcedUpdateUrlGet(), u"https://feed.example/forced.xml");
}

TEST_F(FirmwareDialog, ShowsItsDesignedTextsInEnglish) {
    EXPECT_EQ(dialog_->captionGet(), QStringLiteral("Firmware update"));
    EXPECT_EQ(text("btnSkip_"), QStringLiteral("Skip this version"));
    EXPECT_EQ(text("btnUpdate_"), QStringLiteral("Update"));
    EXPECT_EQ(text("btnLater_"), QStringLiteral("Remind me later"));
    EXPECT_EQ(text("lblReleaseNotes_"), QStringLiteral("Release Notes:"));
    EXPECT_EQ(text("lblProgress_"), QStringLiteral("Progress"));
}

struct RussianText {
    const char* control;
    QString atConstruction;
    QString afterLanguageChange;
};

const std::vector<RussianText> russianTexts = {
    {"btnSkip_", QStringLiteral("Пропустить версию"), QStringLiteral("Пропустить версию")},
    {"btnUpdate_", QStringLiteral("Обновить"), QStringLiteral("Обновить")},
    {"btnLater_", QStringLiteral("Напомнить позже"), QStringLiteral("Напомнить позже")},
    {"lblReleaseNotes_", QStringLiteral("Примечания к выпуску:"), QStringLiteral("Примечания к выпуску")},
    {"lblProgress_", QStringLiteral("Прогресс"), QStringLiteral("Прогресс")},
};

TEST_F(FirmwareDialog, BuiltInRussianShowsTheDesignedTextsTranslated) {
    const fwtest::Language russian(fixture_.module(), u"ru_RU");
    dialog_ = fixture_.dialogMake();
    EXPECT_EQ(dialog_->captionGet(), QStringLiteral("Обновление прошивки"));
    for (const RussianText& expected : russianTexts) {
        EXPECT_EQ(text(expected.control), expected.atConstruction) << expected.control;
    }
}

TEST_F(FirmwareDialog, ALanguageChangeSetsTheFixedTextsTheNotesLabelWithoutColon) {
    dialog_->textsUpdate(u"1.1");
    const QString headline = text("txtNewVersionAvailable_");
    const QString sentence = text("txtAboutVersions_");
    const fwtest::Language russian(fixture_.module(), u"ru_RU");
    for (const RussianText& expected : russianTexts) {
        EXPECT_EQ(text(expected.control), expected.afterLanguageChange) << expected.control;
    }
    EXPECT_EQ(text("txtNewVersionAvailable_"), headline) << "the offer's texts are the check's, not the manager's";
    EXPECT_EQ(text("txtAboutVersions_"), sentence);
}

TEST_F(FirmwareDialog, TheLanguageChangeTextsAreNotSetAtConstruction) {
    fwtest::Language language(fixture_.module(), u"en_GB");
    language.entriesOnly({{u"Release Notes:", u"Hinweise:"}, {u"Release notes", u"Hinweise"}});
    dialog_ = fixture_.dialogMake();
    EXPECT_EQ(text("lblReleaseNotes_"), QStringLiteral("Hinweise:"));
}

// Sees the events that reach past the dialog's subscriber.
class LaterSubscriber : public OvEventSubscriber {
public:
    LaterSubscriber() : OvEventSubscriber(u"all", 2000) {}
    void notify(const OvEventIntfPtr& event) override { reached.push_back(event->idGet()); }
    std::vector<std::uint32_t> reached;
};

struct DispatchCase {
    std::string name;
    const char16_t* category;
    std::uint32_t id;
    bool shown;
};

class FirmwareDialogEvent : public FirmwareDialog, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(FirmwareDialogEvent, OnlyTheOfferEventShowsTheDialogAndIsConsumed) {
    const DispatchCase& c = GetParam();
    LaterSubscriber later;
    std::vector<bool> modalWhenShown;
    fwtest::ScriptedForms forms = c.shown ? fwtest::ScriptedForms{[&](ui::Form& form) {
                                                modalWhenShown.push_back(form.isModal());
                                                fwtest::click("btnLater_")(form);
                                            }}
                                          : fwtest::ScriptedForms{};
    OvEventDispatcher::eventPost(c.category, c.id, OvVariant::nullGet());
    shelltest::eventsDrain();
    EXPECT_EQ(modalWhenShown, std::vector<bool>(c.shown ? 1 : 0, true));
    EXPECT_EQ(later.reached.size(), c.shown ? 0u : 1u) << "consumed only when shown";
    EXPECT_FALSE(dialog_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Events, FirmwareDialogEvent,
                         ::testing::Values(DispatchCase{"Offer", u"firmwareUpdater", 0, true},
                                           DispatchCase{"OtherId", u"firmwareUpdater", 1, false},
                                           DispatchCase{"OtherCase", u"FirmwareUpdater", 0, false},
                                           DispatchCase{"OtherCategory", u"px420EvtCat", 0, false}),
                         uitest::caseName<DispatchCase>);

struct SkipCase {
    std::string name;
    const char16_t* serial;
    bool skipEnabled;
};

class FirmwareDialogSkip : public FirmwareDialog, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(FirmwareDialogSkip, OnlyAnInstrumentWithASerialOutsideItsBootloaderMaySkip) {
    const SkipCase& c = GetParam();
    fwtest::checkFails(*dialog_, c.serial, u"1.0", u"en", true);
    control<QProgressBar>("pb_")->setValue(40);
    bool skipEnabled = !c.skipEnabled;
    int barValue = -1;
    QWidget* focused = nullptr;
    fwtest::ScriptedForms forms{[&](ui::Form& form) {
        skipEnabled = control<ui::Button>("btnSkip_")->isEnabled();
        barValue = control<QProgressBar>("pb_")->value();
        focused = form.focusWidget();
        fwtest::click("btnLater_")(form);
    }};
    EXPECT_FALSE(dialog_->offerShow());
    EXPECT_EQ(skipEnabled, c.skipEnabled);
    EXPECT_EQ(barValue, 0);
    EXPECT_EQ(focused, control<ui::Button>("btnUpdate_"));
}

INSTANTIATE_TEST_SUITE_P(Serials, FirmwareDialogSkip,
                         ::testing::Values(SkipCase{"Serial", u"0643-00117", true}, SkipCase{"Empty", u"", false},
                                           SkipCase{"Bootloader", u"boot", false},
                                           SkipCase{"BootInAnotherCase", u"Boot", true}),
                         uitest::caseName<SkipCase>);

struct ResultCase {
    std::string name;
    fwtest::ScriptedForms::Step step;
    bool result;
};

class FirmwareDialogResult : public FirmwareDialog, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(FirmwareDialogResult, TrueOnlyWhenAFlashingClosedItWithSuccess) {
    const ResultCase& c = GetParam();
    fwtest::ScriptedForms forms{c.step};
    EXPECT_EQ(dialog_->offerShow(), c.result);
    EXPECT_FALSE(dialog_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FirmwareDialogResult,
    ::testing::Values(ResultCase{"RemindMeLater", fwtest::click("btnLater_"), false},
                      ResultCase{"TitleBarClose", fwtest::closeByTitleBar(), false},
                      ResultCase{"FlashingSucceeded", [](ui::Form& form) { form.modalResultSet(ui::mrOk); }, true},
                      ResultCase{"FlashingFailed", [](ui::Form& form) { form.modalResultSet(ui::mrCancel); }, false}),
    uitest::caseName<ResultCase>);

// Mended: once the offer was gone, the window manager handed the keyboard to any window of the
// program, the update notice with its default page button among them.
TEST_P(FirmwareDialogResult, GivesTheKeyboardBackToTheWindowTheUserWasIn) {
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    // Comes while the offer is up, and has the keyboard when the offer goes.
    QWidget notice(nullptr, Qt::Dialog);
    fwtest::ScriptedForms forms{[&](ui::Form& form) {
        notice.show();
        notice.activateWindow();
        GetParam().step(form);
    }};
    dialog_->offerShow();
    EXPECT_TRUE(shelltest::deliveredUntil([&mainWindow] { return QApplication::activeWindow() == &mainWindow; }))
        << "active: " << (QApplication::activeWindow() == &notice ? "the notice" : "another window or none");
}

// Mended: a silent check kept every error after the user's "Update" from being shown.
TEST_F(FirmwareDialog, ShowingTheOfferEndsTheSilenceOfTheCheck) {
    fwtest::checkFails(*dialog_, u"0643-00117", u"1.0", u"en", true);
    {
        const uitest::ScriptedBoxes none{};
        dialog_->errorShow(4);
    }
    const fwtest::ScriptedForms forms{fwtest::click("btnLater_")};
    dialog_->offerShow();
    const uitest::ScriptedBoxes boxes{ui::idOk};
    dialog_->errorShow(4);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().front().icon, ui::BoxIcon::error);
}

} // namespace
