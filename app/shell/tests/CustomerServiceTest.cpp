// The customer-service dialog: its texts in each language, phone lines only from catalogue
// entries with the window fitted to them, links opened as web and mail addresses, the copy
// menu on a right click anywhere, and the data module's modal showing.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmCostumerService.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/gui/OvStringI18n.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Placement.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "platform/uicore/tests/UiCoreTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString englishPhone = QStringLiteral("+7 495 000-00-00");
const QString englishInfo = QStringLiteral("  10 a.m. - 6 p.m.\r\n  Moscow UTC+03:00");
const QString englishEmail = QStringLiteral("support@velnik-tor.example.com");

// Catalogue entries a case adds for a language that has no catalogue: (key, translation).
using Entries = std::vector<std::pair<std::u16string, std::u16string>>;

class CustomerService : public ::testing::Test {
protected:
    CustomerService() { OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)}); }
    // A change of language also drops the entries a test added.
    ~CustomerService() override { module_.i18nManager->localeSet(u"en_GB"); }

    void languageSet(const char16_t* locale) { module_.i18nManager->localeSet(locale); }

    // Into a language without a catalogue; leaving it first drops what an earlier call added.
    void entriesAdd(const Entries& entries) {
        languageSet(u"en_GB");
        languageSet(u"es_ES");
        for (const auto& [key, translation] : entries) {
            OvStringI18n::instanceGet().entryAdd(OvString(key), OvString(translation), {}, u"customerServiceTest");
        }
    }

    std::unique_ptr<TFrmCostumerService> dialog() { return std::make_unique<TFrmCostumerService>(&module_); }

    static QLabel* label(const QWidget& form, const char* name) {
        return ui::find<QLabel>(&form, QString::fromLatin1(name));
    }
    static ui::MenuItem* item(const QWidget& form, const char* name) {
        return ui::find<ui::MenuItem>(&form, QString::fromLatin1(name));
    }

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    // The start-up is not under test here: a loop the test runs must not start it.
    shelltest::StartupHeld startupHeld_;
    TDmMain module_{nullptr};
};

struct LanguageCase {
    std::string name;
    const char16_t* locale;
    QString caption;
    QString title;
    QString visitWeb;
    QString emailUs;
    QString callUs;
    QString website;
    QString email;
    QString phones;
    QString info;
    QString copyUrl;
    QString copyEmail;
    QString copyPhones;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerServiceLanguage : public CustomerService, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CustomerServiceLanguage, ShowsEveryTextOfTheLanguage) {
    const LanguageCase& c = GetParam();
    languageSet(c.locale);
    const auto form = dialog();
    EXPECT_EQ(form->captionGet(), c.caption);
    const std::vector<std::pair<const char*, QString>> texts = {
        {"txtTitle_", c.title}, {"txtVisitWeb_", c.visitWeb}, {"txtEmailUs_", c.emailUs},
        {"txtCallUs_", c.callUs}, {"txtWebsite_", c.website}, {"txtEmail_", c.email},
        {"txtPhones_", c.phones}, {"txtPhonesInfo_", c.info}};
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(label(*form, name)->text(), text) << name;
    }
    EXPECT_EQ(item(*form, "mCopyUrl_")->text(), c.copyUrl);
    EXPECT_EQ(item(*form, "mCopyEmail_")->text(), c.copyEmail);
    EXPECT_EQ(item(*form, "mCopyPhones_")->text(), c.copyPhones);
}

INSTANTIATE_TEST_SUITE_P(
    , CustomerServiceLanguage,
    ::testing::Values(
        LanguageCase{"English", u"en_GB", QStringLiteral("Customer service"), QStringLiteral("Do you have questions?"),
                     QStringLiteral("Visit our website:"), QStringLiteral("Write to us:"), QStringLiteral("Call us:"),
                     QStringLiteral("velnik-tor.example.com"), englishEmail, englishPhone, englishInfo,
                     QStringLiteral("Copy URL"), QStringLiteral("Copy E-mail"), QStringLiteral("Copy phone number")},
        LanguageCase{"Russian", u"ru_RU", QStringLiteral("Служба поддержки"), QStringLiteral("Есть вопросы?"),
                     QStringLiteral("Посетите наш сайт:"), QStringLiteral("Напишите нам:"),
                     QStringLiteral("Позвоните нам:"), QStringLiteral("velnik-tor.example.ru"),
                     QStringLiteral("support@velnik-tor.example.ru"),
                     QStringLiteral("+7 495 000-00-00\r\n+7 495 000-00-01\r\n+7 812 000-00-02"),
                     QStringLiteral("  пн–пт с 10:00 до 18:00\r\n  Москва UTC+03:00\r\n  время московское"),
                     QStringLiteral("Копировать адрес сайта"), QStringLiteral("Копировать e-mail"),
                     QStringLiteral("Копировать номера телефонов")}),
    uitest::caseName<LanguageCase>);

struct EntriesCase {
    std::string name;
    Entries entries;
    QString phones;
    QString info;
    QString copyPhones;
};

void PrintTo(const EntriesCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerServiceEntries : public CustomerService, public ::testing::WithParamInterface<EntriesCase> {};

TEST_P(CustomerServiceEntries, EachTranslatedEntryBeyondItsPrefixIsOneLine) {
    const EntriesCase& c = GetParam();
    entriesAdd(c.entries);
    const auto form = dialog();
    EXPECT_EQ(label(*form, "txtPhones_")->text(), c.phones);
    EXPECT_EQ(label(*form, "txtPhonesInfo_")->text(), c.info);
    EXPECT_EQ(item(*form, "mCopyPhones_")->text(), c.copyPhones);
}

const QString one = QStringLiteral("Copy phone number");
const QString many = QStringLiteral("Copy phone numbers");

INSTANTIATE_TEST_SUITE_P(
    , CustomerServiceEntries,
    ::testing::Values(
        EntriesCase{"NoneTranslated", {}, englishPhone, englishInfo, one},
        EntriesCase{"ALaterEntryFollowsTheFirst",
                    {{u"phone 3=", u"phone 3=+7 495 000-00-03"}},
                    englishPhone + QStringLiteral("\r\n+7 495 000-00-03"), englishInfo, many},
        EntriesCase{"AllFiveInKeyOrder",
                    {{u"phone 5=", u"phone 5=5"}, {u"phone 4=", u"phone 4=4"}, {u"phone 2=", u"phone 2=2"},
                     {u"phone 3=", u"phone 3=3"}},
                    englishPhone + QStringLiteral("\r\n2\r\n3\r\n4\r\n5"), englishInfo, many},
        EntriesCase{"ABarePrefixAddsNoLine", {{u"phone 2=", u"phone 2="}}, englishPhone, englishInfo, one},
        EntriesCase{"OneUnitBeyondThePrefixIsALine",
                    {{u"phone 2=", u"phone 2=7"}}, englishPhone + QStringLiteral("\r\n7"), englishInfo, many},
        EntriesCase{"ThePrefixIsDroppedUnread",
                    {{u"phone 2=", u"tel. 2: 123"}}, englishPhone + QStringLiteral("\r\n123"), englishInfo, many},
        EntriesCase{"ABreakInsideAnEntryCountsAsAnotherNumber",
                    {{u"phone 1=+7 495 000-00-00", u"phone 1=+7 495 000-00-10\r\n+7 495 000-00-11"}},
                    QStringLiteral("+7 495 000-00-10\r\n+7 495 000-00-11"), englishInfo, many},
        EntriesCase{"AThirdInformationLine",
                    {{u"phone info 3=", u"phone info 3=  closed on holidays"}}, englishPhone,
                    englishInfo + QStringLiteral("\r\n  closed on holidays"), one},
        EntriesCase{"NothingLeftOfAnyEntry",
                    {{u"phone 1=+7 495 000-00-00", u"phone 1="},
                     {u"phone info 1=  10 a.m. - 6 p.m.", u"phone info 1="},
                     {u"phone info 2=  Moscow UTC+03:00", u"x"}},
                    QString(), QString(), one}),
    uitest::caseName<EntriesCase>);

// The rectangle a label's text needs on its lines, as the dialog measures it.
QRectF textRect(const QLabel& control) {
    return OvCoreGuiUtilities::controlTextRectGet(control, ui::ov(control.text()), false, QRectF());
}

float leftIn(const QWidget& control, const QWidget& box) {
    return static_cast<float>(control.mapTo(&box, QPoint(0, 0)).x());
}

TEST_F(CustomerService, CaptionsShareTheWidestWidthSoThatTheValuesStartAtOneEdge) {
    languageSet(u"ru_RU");
    const auto form = dialog();
    form->show();
    uitest::settle();
    const QWidget& box = *ui::find<QWidget>(form.get(), QStringLiteral("rInfo_"));
    qreal widest = 0;
    for (const char* name : {"txtVisitWeb_", "txtEmailUs_", "txtCallUs_"}) {
        widest = std::max(widest, textRect(*label(*form, name)).width());
    }
    for (const char* name : {"txtVisitWeb_", "txtEmailUs_", "txtCallUs_"}) {
        EXPECT_FLOAT_EQ(static_cast<float>(ui::boundsGet(label(*form, name)).width()), static_cast<float>(widest))
            << name;
    }
    const float valuesLeft = leftIn(*label(*form, "txtWebsite_"), box);
    EXPECT_EQ(leftIn(*label(*form, "txtEmail_"), box), valuesLeft);
    EXPECT_EQ(leftIn(*label(*form, "txtPhones_"), box), valuesLeft);
    // Caption, its gap of 10, the wider value and the box's padding of 12 on each side.
    const qreal widestValue =
        std::max(textRect(*label(*form, "txtWebsite_")).width(), textRect(*label(*form, "txtEmail_")).width());
    EXPECT_FLOAT_EQ(static_cast<float>(ui::boundsGet(&box).width()), static_cast<float>(widest + widestValue + 34));
}

TEST_F(CustomerService, TheWindowWidensForALongAddressButNeverNarrows) {
    struct Case {
        const char16_t* email;
        bool wider;
    };
    for (const Case& c : {Case{u"a@b.example", false},
                          Case{u"customer-service-and-repairs@velnik-tor.example.com", true}}) {
        entriesAdd({{u"support@velnik-tor.example.com", c.email}});
        const auto form = dialog();
        const float box = static_cast<float>(ui::boundsGet(ui::find<QWidget>(form.get(), QStringLiteral("rInfo_"))).width());
        // The box keeps its margins of 25 and 10 to the window's sides.
        EXPECT_EQ(form->width(), c.wider ? static_cast<int>(box + 35) : 380) << OvString::toUtf8(c.email);
        EXPECT_EQ(c.wider, box + 35 > 380) << OvString::toUtf8(c.email);
        EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a fixed frame";
    }
}

TEST_F(CustomerService, TheWindowClosesUpOrGrowsUntilThePhoneLinesFillTheirRoomExactly) {
    const Entries further = {{u"phone 2=", u"phone 2=2"}, {u"phone 3=", u"phone 3=3"}, {u"phone 4=", u"phone 4=4"},
                             {u"phone 5=", u"phone 5=5"}};
    std::vector<int> heights;
    for (std::size_t lines = 1; lines <= 5; ++lines) {
        entriesAdd(Entries(further.begin(), further.begin() + static_cast<std::ptrdiff_t>(lines - 1)));
        const auto form = dialog();
        form->show();
        uitest::settle();
        const QLabel& phones = *label(*form, "txtPhones_");
        const QLabel& info = *label(*form, "txtPhonesInfo_");
        EXPECT_NEAR(phones.height(), textRect(phones).height(), 1.0) << lines << " lines";
        EXPECT_NEAR(info.height(), textRect(info).height(), 1.0) << lines << " lines";
        heights.push_back(form->height());
    }
    // One number needs less room than the designed 260 give it; five need more.
    EXPECT_LT(heights.front(), 260);
    EXPECT_GT(heights.back(), 260);
    for (std::size_t i = 1; i < heights.size(); ++i) {
        EXPECT_NEAR(heights[i] - heights[i - 1], heights[1] - heights[0], 1) << "one line more, " << i;
        EXPECT_GT(heights[i], heights[i - 1]);
    }
}

TEST_F(CustomerService, TheDialogHasNoButtonsItsCloseBoxIsTheWayOut) {
    const auto form = dialog();
    EXPECT_TRUE(form->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// Without a window manager the close box is not there: Escape is the way out from inside.
TEST_F(CustomerService, EscapeClosesTheModalDialog) {
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<TFrmCostumerService*>(window); found != nullptr && found->isVisible()) {
                QTest::keyClick(found, Qt::Key_Escape);
                pressed = true;
                // Left open, it would hold the test in its loop: closed after a generous wait, failing.
                QTimer::singleShot(uicoretest::patience, found, [found] {
                    ADD_FAILURE() << "Escape left the dialog open";
                    found->close();
                });
            }
        }
    });
    module_.customerServiceShow();
    EXPECT_TRUE(pressed);
}

enum class Outcome { nothing, opens, menu };

struct ClickCase {
    std::string name;
    const char* control;
    Qt::MouseButton button;
    Outcome outcome;
    const char* url = nullptr;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerServiceClick : public CustomerService, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(CustomerServiceClick, OpensTheLinkOrTheMenuOrNothing) {
    const ClickCase& c = GetParam();
    const auto form = dialog();
    form->show();
    uitest::settle();
    const uitest::ShellRecorder shell;
    const uitest::MenuPicks menu;
    const QPoint mouse(123, 45);
    const std::optional<QPoint> previousMouse = ui::Screen::mousePosOverride(mouse);
    QWidget* control = ui::find<QWidget>(form.get(), QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, c.button);
    ui::Screen::mousePosOverride(previousMouse);

    ASSERT_EQ(shell.opened().size(), c.outcome == Outcome::opens ? 1 : 0);
    if (c.outcome == Outcome::opens) {
        EXPECT_EQ(shell.opened().front().toString(), QString::fromLatin1(c.url));
    }
    // Once, however deep the control lies: its containers never take the same press again.
    EXPECT_EQ(menu.openedAt(), c.outcome == Outcome::menu ? QList<QPoint>{mouse} : QList<QPoint>{});
}

std::vector<ClickCase> clickCases() {
    std::vector<ClickCase> cases = {
        {"LeftOnTheSite", "txtWebsite_", Qt::LeftButton, Outcome::opens, "https://velnik-tor.example.com"},
        {"LeftOnTheEmail", "txtEmail_", Qt::LeftButton, Outcome::opens, "mailto:support@velnik-tor.example.com"},
        {"RightOnTheSite", "txtWebsite_", Qt::RightButton, Outcome::menu},
        {"RightOnTheEmail", "txtEmail_", Qt::RightButton, Outcome::menu},
        {"MiddleOnTheSite", "txtWebsite_", Qt::MiddleButton, Outcome::nothing},
        {"MiddleOnTheEmail", "txtEmail_", Qt::MiddleButton, Outcome::nothing},
    };
    for (const char* control : {"rect_", "layTitle_", "bm_", "txtTitle_", "rInfo_", "txtWeb_", "txtVisitWeb_",
                                "layEmail_", "txtEmailUs_", "layCallUs_", "txtCallUs_", "txtPhones_",
                                "txtPhonesInfo_"}) {
        cases.push_back({std::string("RightOn_") + control, control, Qt::RightButton, Outcome::menu});
        cases.push_back({std::string("LeftOn_") + control, control, Qt::LeftButton, Outcome::nothing});
        cases.push_back({std::string("MiddleOn_") + control, control, Qt::MiddleButton, Outcome::nothing});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, CustomerServiceClick, ::testing::ValuesIn(clickCases()), uitest::caseName<ClickCase>);

struct CopyCase {
    std::string name;
    const char16_t* locale;
    const char* item;
    QString copied;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerServiceCopy : public CustomerService, public ::testing::WithParamInterface<CopyCase> {};

const QString clipboardBefore = QStringLiteral("left from before");

TEST_P(CustomerServiceCopy, TheItemPutsItsTextOnTheClipboard) {
    const CopyCase& c = GetParam();
    languageSet(c.locale);
    const auto form = dialog();
    form->show();
    uitest::settle();
    QGuiApplication::clipboard()->setText(clipboardBefore);
    const uitest::MenuPicks menu(c.item);
    QTest::mouseClick(label(*form, "txtPhones_"), Qt::RightButton);
    ASSERT_EQ(menu.openedAt().size(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
}

INSTANTIATE_TEST_SUITE_P(
    , CustomerServiceCopy,
    ::testing::Values(
        CopyCase{"EnglishSite", u"en_GB", "mCopyUrl_", QStringLiteral("velnik-tor.example.com")},
        CopyCase{"EnglishEmailWithoutMailto", u"en_GB", "mCopyEmail_", englishEmail},
        CopyCase{"EnglishPhone", u"en_GB", "mCopyPhones_", englishPhone},
        CopyCase{"RussianSite", u"ru_RU", "mCopyUrl_", QStringLiteral("velnik-tor.example.ru")},
        CopyCase{"RussianEmail", u"ru_RU", "mCopyEmail_", QStringLiteral("support@velnik-tor.example.ru")},
        CopyCase{"RussianPhonesJoinedWithoutAFinalBreak", u"ru_RU", "mCopyPhones_",
                 QStringLiteral("+7 495 000-00-00\r\n+7 495 000-00-01\r\n+7 812 000-00-02")}),
    uitest::caseName<CopyCase>);

TEST_F(CustomerService, WithoutNumbersTheItemStaysAndCopiesNothing) {
    entriesAdd({{u"phone 1=+7 495 000-00-00", u"phone 1="}});
    const auto form = dialog();
    const QList<ui::MenuItem*> items = ui::find<ui::PopupMenu>(form.get(), QStringLiteral("menu_"))->itemsGet();
    ASSERT_EQ(items, (QList<ui::MenuItem*>{item(*form, "mCopyUrl_"), item(*form, "mCopyEmail_"),
                                          item(*form, "mCopyPhones_")}));
    for (const ui::MenuItem* entry : items) {
        EXPECT_TRUE(entry->isVisible() && entry->isEnabled()) << entry->objectName().toStdString();
    }
    form->show();
    uitest::settle();
    QGuiApplication::clipboard()->setText(clipboardBefore);
    const uitest::MenuPicks menu("mCopyPhones_");
    QTest::mouseClick(label(*form, "txtPhones_"), Qt::RightButton);
    ASSERT_EQ(menu.openedAt().size(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboardBefore);
}

TEST_F(CustomerService, TheServiceShowsAFreshModalDialogInTheCurrentLanguageAndFreesIt) {
    struct Seen {
        QPointer<TFrmCostumerService> dialog;
        bool modal = false;
        bool owned = false;
        QString caption;
    };
    std::vector<Seen> seen;
    const auto look = [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<TFrmCostumerService*>(window); found != nullptr && found->isVisible()) {
                seen.push_back({found, found->isModal(), ui::rtti::ownedGet(&module_).contains(found),
                                found->captionGet()});
                found->close();
            }
        }
    };
    for (const char16_t* locale : {u"en_GB", u"ru_RU"}) {
        languageSet(locale);
        QTimer::singleShot(0, look);
        module_.customerServiceShow();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Customer service"));
    EXPECT_EQ(seen[1].caption, QStringLiteral("Служба поддержки"));
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.modal);
        EXPECT_TRUE(s.owned);
        EXPECT_TRUE(s.dialog.isNull()) << "freed once closed";
    }
}

} // namespace
