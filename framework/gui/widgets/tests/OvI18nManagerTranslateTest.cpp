// Passes record and never write; records are applied in the current language, one record per
// text shared by its holders; destroyed and forgotten objects are never written again.

#include "framework/gui/widgets/tests/OvI18nTestObjects.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>


namespace {

// A form "Main window" with a sample "Settings", an unregistered label and, one level down, a
// sample "Open".
class FormTree : public I18nFixture {
protected:
    FormTree() {
        form.captionSet(QStringLiteral("Main window"));
        settings = new Sample(QStringLiteral("Settings"), &form);
        label = new QLabel(QStringLiteral("Open"), &form);
        auto* panel = new QWidget(&form);
        open = new Sample(QStringLiteral("Open"), panel);
    }

    ui::Form form;
    Sample* settings;
    QLabel* label;
    Sample* open;
};

TEST_F(FormTree, PassRecordsAndLanguageChangesWriteFromTheOriginals) {
    manager->componentTranslate(&form, true, false);
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(form.captionGet(), qtText(u"Главное окно"));
    EXPECT_EQ(settings->title, qtText(u"Настройки"));
    EXPECT_EQ(open->title, qtText(u"Открыть"));
    EXPECT_EQ(label->text(), QStringLiteral("Open"));

    manager->localeSet(u"de_DE");
    EXPECT_EQ(form.captionGet(), qtText(u"Hauptfenster"));
    EXPECT_EQ(settings->title, qtText(u"Einstellungen"));
    EXPECT_EQ(open->title, qtText(u"Öffnen"));

    manager->localeSet(u"en_GB");
    EXPECT_EQ(form.captionGet(), QStringLiteral("Main window"));
    EXPECT_EQ(open->title, QStringLiteral("Open"));
}

TEST_F(FormTree, PassAloneWritesNothingAndEmptyTextsAreNotRecorded) {
    manager->localeSet(u"ru_RU");
    settings->title.clear();
    manager->componentTranslate(&form, true, false);
    EXPECT_EQ(form.captionGet(), QStringLiteral("Main window"));
    EXPECT_EQ(manager->objectOriginalsGet().count(settings), 0u);
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(form.captionGet(), qtText(u"Главное окно"));
    EXPECT_TRUE(settings->title.isEmpty());
}

TEST_F(FormTree, WithoutOwnedOnlyTheRootIsRecorded) {
    manager->componentTranslate(&form, false, false);
    EXPECT_EQ(manager->objectOriginalsGet().size(), 1u);
    EXPECT_EQ(manager->objectOriginalsGet().count(&form), 1u);
}

TEST_F(FormTree, NullRootStartsAtTheOwner) {
    auto* dialog = new ui::Form();
    dialog->captionSet(QStringLiteral("Settings"));
    ui::own(&owner, dialog);
    manager->componentTranslate(nullptr, true, false);
    EXPECT_EQ(holdersCount(u"Settings"), 1);
    EXPECT_EQ(holdersCount(u"Main window"), -1);
}

TEST_F(FormTree, OneRecordPerTextSharedByItsHolders) {
    settings->title = QStringLiteral("Open");
    settings->lines = {QStringLiteral("Open")};
    manager->componentTranslate(&form, true, false);
    // Title and lines of one sample, and the other sample.
    EXPECT_EQ(holdersCount(u"Open"), 3);
    EXPECT_EQ(manager->objectOriginalsGet().count(settings), 2u);
    EXPECT_EQ(manager->objectOriginalsGet().count(open), 1u);

    manager->componentTranslate(&form, true, false);
    EXPECT_EQ(holdersCount(u"Open"), 3);
    EXPECT_EQ(manager->objectOriginalsGet().count(settings), 2u);

    manager->localeSet(u"ru_RU");
    EXPECT_EQ(settings->title, qtText(u"Открыть"));
    EXPECT_EQ(settings->lines, QStringList({qtText(u"Открыть")}));
    EXPECT_EQ(open->title, qtText(u"Открыть"));
}

TEST_F(FormTree, ListOfLinesIsTranslatedWhole) {
    settings->lines = {QStringLiteral("first"), QStringLiteral("second")};
    manager->componentTranslate(&form, true, false);
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(settings->lines, QStringList({qtText(u"первая"), qtText(u"вторая")}));
}

TEST_F(FormTree, SecondPassOverTranslatedTextsRecordsThemAsOriginals) {
    manager->componentTranslate(&form, true, false);
    manager->localeSet(u"ru_RU");
    manager->componentTranslate(&form, true, false);
    EXPECT_EQ(holdersCount(u"Main window"), 1);
    EXPECT_EQ(holdersCount(u"Главное окно"), 1);
    EXPECT_EQ(manager->objectOriginalsGet().count(&form), 2u);

    // Both records are written, the one of the larger hash last.
    manager->localeSet(u"de_DE");
    const bool russianLast = OvString(u"Главное окно").hashGet() > OvString(u"Main window").hashGet();
    EXPECT_EQ(form.captionGet(), russianLast ? qtText(u"Главное окно") : qtText(u"Hauptfenster"));

    // A fresh start records what is shown now, once.
    manager->componentTranslate(&form, true, true);
    EXPECT_EQ(manager->originalsGet().size(), 3u);
    EXPECT_EQ(holdersCount(ui::ov(form.captionGet())), 1);
    EXPECT_EQ(manager->objectOriginalsGet().count(&form), 1u);
}

TEST_F(FormTree, DestroyedObjectIsForgottenAndNeverWrittenAgain) {
    manager->componentTranslate(&form, true, false);
    Sample elsewhere(QStringLiteral("Open"));
    manager->componentTranslate(&elsewhere, true, false);
    EXPECT_EQ(holdersCount(u"Open"), 2);

    delete open;
    EXPECT_EQ(holdersCount(u"Open"), 1);
    EXPECT_EQ(manager->objectOriginalsGet().count(open), 0u);
    // Under ASan a write into the freed sample fails the test.
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(elsewhere.title, qtText(u"Открыть"));
}

TEST_F(FormTree, ForgettingEmptiesTheHoldersAndKeepsTheRecords) {
    manager->componentTranslate(&form, true, false);
    manager->objectForget(&form);
    EXPECT_EQ(holdersCount(u"Main window"), 0);
    EXPECT_EQ(manager->objectOriginalsGet().count(&form), 0u);
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(form.captionGet(), QStringLiteral("Main window"));
    EXPECT_EQ(settings->title, qtText(u"Настройки"));
}

TEST_F(FormTree, ObjectReachedTwiceIsRecordedOnce) {
    settings->partner = open;
    manager->componentTranslate(&form, true, false);
    EXPECT_EQ(manager->objectOriginalsGet().count(open), 1u);
}

TEST_F(FormTree, ObjectValuedPropertiesAndItemListsAreFollowed) {
    Sample partner(QStringLiteral("Save"));
    Sample parentLink(QStringLiteral("Main window"));
    Sample item(QStringLiteral("Settings"));
    Sample uncountedItem(QStringLiteral("first"));
    SampleList list;
    UncountedList uncounted;
    list.items = {nullptr, &item};
    uncounted.items = {&uncountedItem};
    settings->partner = &partner;
    settings->parentLink = &parentLink;
    list.setParent(settings);
    uncounted.setParent(settings);

    manager->componentTranslate(&form, true, false);
    EXPECT_EQ(holdersCount(u"Save"), 1);
    EXPECT_EQ(manager->objectOriginalsGet().count(&item), 1u);
    EXPECT_EQ(manager->objectOriginalsGet().count(&parentLink), 0u);
    EXPECT_EQ(holdersCount(u"first"), -1);
}

TEST_F(FormTree, LocaleSetToTheCurrentLocaleAppliesAllAndCallsEveryHandler) {
    TranslatedForm first(u"Settings");
    TranslatedForm second(u"Open");
    int managerCalls = 0;
    int firstCalls = 0;
    int secondCalls = 0;
    manager->onLocaleChanged = [&](QObject* sender) {
        EXPECT_EQ(sender, manager);
        ++managerCalls;
    };
    first.client.onLocaleChanged = [&](QObject* sender) {
        EXPECT_EQ(sender, manager);
        ++firstCalls;
    };
    second.client.onLocaleChanged = [&](QObject*) { ++secondCalls; };
    first.client.managerSet(manager, true);
    second.client.managerSet(manager, true);
    manager->componentTranslate(&form, true, false);
    manager->localeSet(u"ru_RU");
    managerCalls = firstCalls = secondCalls = 0;

    form.captionSet(QStringLiteral("Changed"));
    second.captionSet(QStringLiteral("Changed"));
    manager->localeSet(u"ru_RU");
    EXPECT_EQ(form.captionGet(), qtText(u"Главное окно"));
    EXPECT_EQ(second.captionGet(), qtText(u"Открыть"));
    EXPECT_EQ(managerCalls, 1);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(FormTree, ObjectRetranslateWritesItsRecordsEverywhereAndCallsOnlyTheManager) {
    open->title = QStringLiteral("Settings");
    manager->componentTranslate(&form, true, false);
    int managerCalls = 0;
    manager->onLocaleChanged = [&](QObject*) { ++managerCalls; };
    OvStringI18n::instanceGet().localeSet(u"ru_RU");
    manager->objectRetranslate(settings);
    EXPECT_EQ(settings->title, qtText(u"Настройки"));
    EXPECT_EQ(open->title, qtText(u"Настройки"));
    EXPECT_EQ(form.captionGet(), QStringLiteral("Main window"));
    EXPECT_EQ(managerCalls, 1);
}

struct CompositeCase {
    const char* name;
    const char16_t* original;
    const char16_t* expected;
};

class CompositeTest : public I18nFixture, public testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTest, PiecesAfterDoubleHashesAreTranslatedAndJoined) {
    OvStringI18n::instanceGet().localeSet(u"ru_RU");
    EXPECT_EQ(manager->textTranslate(GetParam().original), OvString(GetParam().expected));
}

const CompositeCase compositeCases[] = {
    {"TwoPiecesWithoutSeparator", u"##Open##Save##", u"ОткрытьСохранить"},
    {"OnePiece", u"##Open##", u"Открыть"},
    {"FourHashesLookedUpWhole", u"####", u"Решётки"},
    {"FiveHashesGiveNothing", u"#####", u""},
    {"SingleHashEndsThePiece", u"##Open#x##", u"Открыть"},
    {"NoClosingPairLookedUpWhole", u"##Open", u"Не составной"},
    {"UntranslatedPieceWithoutHashes", u"##Nowhere##Save##", u"NowhereСохранить"},
    {"PlainText", u"Save", u"Сохранить"},
    {"PlainUntranslated", u"Nowhere", u"Nowhere"},
};

INSTANTIATE_TEST_SUITE_P(Table, CompositeTest, testing::ValuesIn(compositeCases),
                         uitest::caseName<CompositeCase>);

// Every text under one key, as two different texts of equal hash would be.
class CollidingManager : public OvI18nManager {
public:
    explicit CollidingManager(QObject* owner)
        : OvI18nManager(owner, u"Tests", [](const OvString&) -> std::uint64_t { return 7; }) {}
};

TEST_F(I18nFixture, TextsOfEqualHashKeepRecordsOfTheirOwn) {
    CollidingManager colliding(nullptr);
    colliding.translatablePropertiesSet(&Sample::staticMetaObject, u"Title", false);
    Sample open(QStringLiteral("Open"));
    Sample save(QStringLiteral("Save"));
    colliding.componentTranslate(&open, true, false);
    colliding.componentTranslate(&save, true, false);
    ASSERT_EQ(colliding.originalsGet().size(), 1u);
    EXPECT_EQ(colliding.originalsGet().begin()->second.size(), 2u);
    EXPECT_EQ(colliding.originalFind(u"Save")->text, OvString(u"Save"));
    EXPECT_EQ(colliding.originalFind(u"Open")->text, OvString(u"Open"));
    EXPECT_FALSE(colliding.originalFind(u"Settings"));

    colliding.localeSet(u"ru_RU");
    EXPECT_EQ(open.title, qtText(u"Открыть"));
    EXPECT_EQ(save.title, qtText(u"Сохранить"));

    OvStringI18n::instanceGet().localeSet(u"de_DE");
    colliding.objectRetranslate(&save);
    EXPECT_EQ(save.title, QStringLiteral("Save"));
    EXPECT_EQ(open.title, qtText(u"Открыть"));
    colliding.objectForget(&open);
    EXPECT_EQ(colliding.originalFind(u"Open")->holders.size(), 0u);
    EXPECT_EQ(colliding.originalFind(u"Save")->holders.size(), 1u);
}

// Qt's own dialogs speak the interface language too: the buttons of a question box and the
// labels of the file dialog, made after the change (Debian's qt6-translations-l10n).
struct QtTextsCase {
    const char* name;
    const char16_t* locale;
    const char16_t* yes;
    const char16_t* lookIn;
};

void PrintTo(const QtTextsCase& c, std::ostream* os) {
    *os << c.name;
}

class QtOwnTexts : public I18nFixture, public ::testing::WithParamInterface<QtTextsCase> {
protected:
    ~QtOwnTexts() override { manager->localeSet(u"en_GB"); }
};

TEST_P(QtOwnTexts, FollowTheLanguage) {
    const QtTextsCase& c = GetParam();
    manager->localeSet(u"ru_RU");
    manager->localeSet(c.locale);
    QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), qtText(c.yes));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), qtText(c.lookIn));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtOwnTexts,
                         ::testing::Values(QtTextsCase{"English", u"en_GB", u"&Yes", u"Look in:"},
                                           QtTextsCase{"Russian", u"ru_RU", u"&Да", u"Перейти к:"},
                                           QtTextsCase{"German", u"de_DE", u"&Ja", u"Suchen in:"},
                                           QtTextsCase{"French", u"fr_FR", u"&Oui", u"Voir dans :"},
                                           QtTextsCase{"Japanese", u"ja_JP", u"はい(&Y)", u"アドレス:"},
                                           QtTextsCase{"Korean", u"ko_KR", u"예(&Y)", u"다음에서 찾기:"}),
                         uitest::caseName<QtTextsCase>);

} // namespace
