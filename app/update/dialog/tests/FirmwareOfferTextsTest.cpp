// The offer's headline and sentence, and the release notes in the memo, as the check sets them
// before the dialog shows.

#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "app/data/services/platformServices.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <functional>
#include <string>

namespace {

const char16_t* const headlineKey = u"A new firmware version of %%deviceName%% is available!";
const char16_t* const sentenceKey =
    u"%%deviceName%% %%newVersion%% is now available (you have %%currentVersion%%).\nWould you like to update it now?";

class OfferTexts : public ::testing::Test {
protected:
    QString headline() const { return label("txtNewVersionAvailable_"); }
    QString sentence() const { return label("txtAboutVersions_"); }
    QString label(const char* name) const {
        return ui::find<QLabel>(dialog_.get(), QString::fromLatin1(name))->text();
    }
    ui::Memo& memo() const { return *ui::find<ui::Memo>(dialog_.get(), QStringLiteral("txtReleaseNotes_")); }
    // The offer of 10.11 over 10.10 shown asking, then with the instrument gone, each laid out and
    // checked while it is up, then put off.
    void offerShownAskingThenOffline(const std::function<void(const char* state)>& check) {
        fwtest::checkFails(*dialog_, u"1234", u"10.10", u"en", true);
        dialog_->textsUpdate(u"10.11");
        for (const bool offline : {false, true}) {
            if (offline) {
                dialog_->instrumentMissingTold();
            }
            const fwtest::ScriptedForms forms{[&](ui::Form& form) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                check(offline ? "offline: " : "asking: ");
                fwtest::click("btnLater_")(form);
            }};
            dialog_->offerShow();
        }
    }
    // The release notes end above the progress bar with room for a few lines.
    void notesRoomExpect() const {
        const auto* notes = ui::find<QWidget>(dialog_.get(), QStringLiteral("layReleaseNotes_"));
        const auto* progress = ui::find<QWidget>(dialog_.get(), QStringLiteral("layUpdtProgress_"));
        EXPECT_LE(notes->geometry().bottom(), progress->geometry().top());
        EXPECT_GE(notes->height(), 100);
    }

    fwtest::DialogFixture fixture_;
    std::unique_ptr<TFrmFirmwareUpdt> dialog_ = fixture_.dialogMake(u"TELMO ONE");
};

TEST_F(OfferTexts, UntranslatedTheyNameTheInstrumentAndBothVersions) {
    fwtest::checkFails(*dialog_, u"1234", u"1.0", u"en", true);
    dialog_->textsUpdate(u"1.1");
    EXPECT_EQ(headline(), QStringLiteral("A new firmware version of TELMO ONE is available!"));
    EXPECT_EQ(sentence(), QStringLiteral("TELMO ONE 1.1 is now available (you have 1.0).\nWould you like to update it now?"));
}

TEST_F(OfferTexts, ASecondOfferReplacesBothTextsAndTheBootloadersSerialIsNotShown) {
    fwtest::checkFails(*dialog_, u"1234", u"1.0", u"en", true);
    dialog_->textsUpdate(u"1.1");
    fwtest::checkFails(*dialog_, u"boot", u"0.0", u"en", false);
    dialog_->textsUpdate(u"2.0");
    EXPECT_EQ(sentence(), QStringLiteral("TELMO ONE 2.0 is now available (you have 0.0).\nWould you like to update it now?"));
    EXPECT_FALSE(headline().contains(QStringLiteral("boot")));
}

TEST_F(OfferTexts, RussianFromTheProgramsCatalogue) {
    const fwtest::Language russian(fixture_.module(), u"ru_RU");
    fwtest::checkFails(*dialog_, u"1234", u"1.0", u"ru", true);
    dialog_->textsUpdate(u"1.1");
    EXPECT_EQ(headline(), QStringLiteral("Доступна новая версия прошивки TELMO ONE!"));
    EXPECT_EQ(sentence(), QStringLiteral("Доступна версия 1.1 для TELMO ONE (установлена 1.0).\nОбновить сейчас?"));
}

struct TranslationCase {
    std::string name;
    const char16_t* headline;
    const char16_t* sentence;
    QString headlineShown;
    QString sentenceShown;
};

class OfferTranslations : public OfferTexts, public ::testing::WithParamInterface<TranslationCase> {};

TEST_P(OfferTranslations, FillEachPlaceholderOnceWhereverItStands) {
    const TranslationCase& c = GetParam();
    fwtest::Language language(fixture_.module(), u"en_GB");
    language.entriesOnly({{headlineKey, c.headline}, {sentenceKey, c.sentence}});
    fwtest::checkFails(*dialog_, u"1234", u"1.0", u"de", true);
    dialog_->textsUpdate(u"1.1");
    EXPECT_EQ(headline(), c.headlineShown);
    EXPECT_EQ(sentence(), c.sentenceShown);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, OfferTranslations,
    ::testing::Values(
        TranslationCase{"OtherOrder", u"%%deviceName%%: neue Firmware!",
                        u"%%currentVersion%% -> %%newVersion%% (%%deviceName%%)",
                        QStringLiteral("TELMO ONE: neue Firmware!"), QStringLiteral("1.0 -> 1.1 (TELMO ONE)")},
        TranslationCase{"PlaceholderTwiceOnlyTheFirstFilled", u"%%deviceName%% %%deviceName%%",
                        u"%%newVersion%% %%newVersion%% %%deviceName%% %%currentVersion%%",
                        QStringLiteral("TELMO ONE %%deviceName%%"), QStringLiteral("1.1 %%newVersion%% TELMO ONE 1.0")},
        // Mended: a missing placeholder emptied the text and every later step.
        TranslationCase{"MissingPlaceholdersLeaveTheTextAsItIs", u"Neue Firmware!",
                        u"%%deviceName%%: Version %%newVersion%% jetzt?", QStringLiteral("Neue Firmware!"),
                        QStringLiteral("TELMO ONE: Version 1.1 jetzt?")}),
    uitest::caseName<TranslationCase>);

struct OfflineCase {
    std::string name;
    const char16_t* locale;
    QString asked;
    QString offline;
};

class OfferOffline : public OfferTexts, public ::testing::WithParamInterface<OfflineCase> {};

// Mended: with the instrument lost, the offer went on asking, "Update" grey, with no word why.
TEST_P(OfferOffline, TheReasonStandsWhereTheQuestionStoodUntilTheInstrumentIsBack) {
    const OfflineCase& c = GetParam();
    const fwtest::Language language(fixture_.module(), c.locale);
    fwtest::checkFails(*dialog_, u"1234", u"1.0", u"en", true);
    dialog_->textsUpdate(u"1.1");
    dialog_->instrumentMissingTold();
    EXPECT_EQ(sentence(), c.offline);
    dialog_->instrumentConnectedTold(true);
    EXPECT_EQ(sentence(), c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, OfferOffline,
    ::testing::Values(
        OfflineCase{"English", u"en_GB",
                    QStringLiteral("TELMO ONE 1.1 is now available (you have 1.0).\nWould you like to update it now?"),
                    QStringLiteral("TELMO ONE 1.1 is now available (you have 1.0).\n"
                                   "The device is not connected. The firmware cannot be updated.")},
        OfflineCase{"Russian", u"ru_RU",
                    QStringLiteral("Доступна версия 1.1 для TELMO ONE (установлена 1.0).\nОбновить сейчас?"),
                    QStringLiteral("Доступна версия 1.1 для TELMO ONE (установлена 1.0).\n"
                                   "Прибор не подключён. Обновить прошивку невозможно.")}),
    uitest::caseName<OfflineCase>);

// A translation in one line has no question of its own to give way: it stays, the reason below it.
TEST_F(OfferTexts, OfflineAOneLineTranslationKeepsItsSentenceAndTellsTheReasonBelow) {
    fwtest::Language language(fixture_.module(), u"en_GB");
    language.entriesOnly({{sentenceKey, u"%%deviceName%% %%newVersion%% jetzt?"}});
    fwtest::checkFails(*dialog_, u"1234", u"1.0", u"de", true);
    dialog_->textsUpdate(u"1.1");
    dialog_->instrumentMissingTold();
    EXPECT_EQ(sentence(),
              QStringLiteral("TELMO ONE 1.1 jetzt?\nThe device is not connected. The firmware cannot be updated."));
}

struct LanguageCase {
    std::string name;
    const char16_t* locale;
};

class OfferSentenceRoom : public OfferTexts, public ::testing::WithParamInterface<LanguageCase> {};

// Mended: offline, the French sentence took a third line, which the offer cut off.
TEST_P(OfferSentenceRoom, AskingOrOfflineTheWholeSentenceShowsAndTheNotesEndAboveTheProgress) {
    const fwtest::Language language(fixture_.module(), GetParam().locale);
    offerShownAskingThenOffline([&](const char* state) {
        const auto* label = ui::find<QLabel>(dialog_.get(), QStringLiteral("txtAboutVersions_"));
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << state << label->text().toStdString();
        notesRoomExpect();
    });
}

INSTANTIATE_TEST_SUITE_P(Catalogues, OfferSentenceRoom,
                         ::testing::Values(LanguageCase{"English", u"en_GB"}, LanguageCase{"Russian", u"ru_RU"},
                                           LanguageCase{"German", u"de_DE"}, LanguageCase{"French", u"fr_FR"},
                                           LanguageCase{"Japanese", u"ja_JP"}, LanguageCase{"Korean", u"ko_KR"}),
                         uitest::caseName<LanguageCase>);

// The label's text as the label lays it out, wrapped only if the label wraps, within its room.
bool textWhole(const QLabel& label) {
    const QRect room = label.contentsRect();
    const int wrapped = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = label.fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                                          static_cast<int>(label.alignment()) | wrapped, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The lines of the label's text wrapped at its width, as the label wraps them.
QStringList wrappedLines(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines << label.text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

struct HeadlineCase {
    std::string name;
    const char16_t* locale;
    const char16_t* deviceName;
};

class OfferHeadlineRoom : public OfferTexts, public ::testing::WithParamInterface<HeadlineCase> {
protected:
    OfferHeadlineRoom() { dialog_ = fixture_.dialogMake(GetParam().deviceName); }
};

// Mended: the German headline for the TELMO ONE was cut off at the right.
TEST_P(OfferHeadlineRoom, AskingOrOfflineTheHeadlineAndTheSentenceShowWholeAndTheNotesKeepTheirRoom) {
    const fwtest::Language language(fixture_.module(), GetParam().locale);
    offerShownAskingThenOffline([&](const char* state) {
        for (const char* name : {"txtNewVersionAvailable_", "txtAboutVersions_"}) {
            const auto* label = ui::find<QLabel>(dialog_.get(), QString::fromLatin1(name));
            EXPECT_TRUE(textWhole(*label)) << state << label->text().toStdString() << " in " << label->width() << "x"
                                           << label->height();
        }
        // Mended: the French headline's closing mark went onto a line of its own.
        const QRegularExpression wordOrFigure(QStringLiteral("\\w"));
        const auto* headline = ui::find<QLabel>(dialog_.get(), QStringLiteral("txtNewVersionAvailable_"));
        for (const QString& line : wrappedLines(*headline)) {
            EXPECT_TRUE(line.contains(wordOrFigure)) << state << "a line of \"" << line.toStdString() << "\"";
        }
        const auto* sentence = ui::find<QWidget>(dialog_.get(), QStringLiteral("txtAboutVersions_"));
        EXPECT_LT(headline->geometry().bottom(), sentence->geometry().top());
        notesRoomExpect();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, OfferHeadlineRoom,
    ::testing::Values(HeadlineCase{"EnglishPX420", u"en_GB", u"PX420"},
                      HeadlineCase{"EnglishTelmoOne", u"en_GB", u"TELMO ONE"},
                      HeadlineCase{"RussianPX420", u"ru_RU", u"PX420"},
                      HeadlineCase{"RussianTelmoOne", u"ru_RU", u"TELMO ONE"},
                      HeadlineCase{"GermanPX420", u"de_DE", u"PX420"},
                      HeadlineCase{"GermanTelmoOne", u"de_DE", u"TELMO ONE"},
                      HeadlineCase{"FrenchPX420", u"fr_FR", u"PX420"},
                      HeadlineCase{"FrenchTelmoOne", u"fr_FR", u"TELMO ONE"},
                      HeadlineCase{"JapanesePX420", u"ja_JP", u"PX420"},
                      HeadlineCase{"JapaneseTelmoOne", u"ja_JP", u"TELMO ONE"},
                      HeadlineCase{"KoreanPX420", u"ko_KR", u"PX420"},
                      HeadlineCase{"KoreanTelmoOne", u"ko_KR", u"TELMO ONE"}),
    uitest::caseName<HeadlineCase>);

TEST_F(OfferTexts, NotesFillTheMemoOneDocumentAfterTheOtherAndAnEmptyListClearsIt) {
    dialog_->releaseNotesGet({u"1.2: faster start\r\n", u"1.1: clock fixed"});
    EXPECT_EQ(memo().textGet(), QStringLiteral("1.2: faster start\r\n1.1: clock fixed"));
    dialog_->releaseNotesGet({});
    EXPECT_EQ(memo().textGet(), QString());
}

TEST_F(OfferTexts, ALongNoteWrapsWithinTheMemoInItsOwnFont) {
    OvString note;
    for (int word = 0; word < 60; ++word) {
        note += u"improved ";
    }
    dialog_->releaseNotesGet({note});
    const QStringList lines = memo().linesGet();
    ASSERT_GT(lines.size(), 1);
    EXPECT_FALSE(lines.front().startsWith(QLatin1Char(' ')));
    for (const QString& line : lines) {
        // Each word's width is truncated before it is added: up to a pixel a word beyond.
        const auto words = static_cast<float>(line.count(QLatin1Char(' ')));
        EXPECT_LE(textWidthGet(memo().font(), ui::ov(line)), 436.0f + words) << line.toStdString();
    }
    for (qsizetype index = 1; index < lines.size(); ++index) {
        EXPECT_TRUE(lines[index].startsWith(QStringLiteral("     "))) << index;
    }
}

} // namespace
