// The about box: its hidden credit and its hold on the hint popups, which is given back however
// the box goes and never changes the user's choice.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "platform/ui/Rtti.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

#include <string>
#include <vector>

namespace {

class AboutBox : public ::testing::Test {
protected:
    AboutBox() {
        FrmMain = new TFrmMain(&module_);
    }
    ~AboutBox() override { FrmMain = nullptr; }

    TFrmStartLogo& about() {
        module_.aboutShow();
        return *module_.startLogoGet();
    }

    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    shelltest::SteppingClock clock_{1000};
    // The start-up is not under test here: a loop the test runs must not start it.
    shelltest::StartupHeld startupHeld_;
    TDmMain module_{nullptr};
};

void clicksMake(TFrmStartLogo& box, const std::string& parts) {
    for (const char part : parts) {
        const char* name = part == 'a' ? "txtAbout_" : part == 'n' ? "txtAppNameVer_" : "bmVelnikLogo_";
        QTest::mouseClick(ui::find<QWidget>(&box, QString::fromLatin1(name)), Qt::LeftButton);
    }
}

TEST_F(AboutBox, TheRightSequenceOfClicksShowsTheCreditAndAWrongClickStartsOver) {
    struct Case {
        const char* clicks;
        bool credit;
    };
    // The about text that breaks a sequence is no new first step; the next one is.
    for (const Case& c : {Case{"anlanln", true}, Case{"anlanl", false}, Case{"ananlanln", false},
                          Case{"anaanlanln", true}, Case{"anlanlnn", false}}) {
        TFrmStartLogo& box = about();
        const int height = box.height();
        clicksMake(box, c.clicks);
        const QLabel* credit = ui::find<QLabel>(&box, QStringLiteral("txtEasterEgg_"));
        ASSERT_NE(credit, nullptr);
        EXPECT_EQ(credit->isVisibleTo(&box), c.credit) << c.clicks;
        EXPECT_EQ(box.height(), height + (c.credit ? 60 : 0)) << c.clicks;
    }
}

// The page as a web address, even beside a file named as the site's host in the current folder,
// which the desktop would open in its place.
TEST_F(AboutBox, AClickOnTheShownCreditOpensItsPageAndKeepsItShown) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString host = ui::qt(module_.webSiteUrlGet());
    QFile lookalike(scratch.filePath(host));
    ASSERT_TRUE(lookalike.open(QIODevice::WriteOnly));
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    TFrmStartLogo& box = about();
    clicksMake(box, "anlanln");
    const uitest::ShellRecorder shell;
    QTest::mouseClick(ui::find<QWidget>(&box, QStringLiteral("txtEasterEgg_")), Qt::LeftButton);
    QDir::setCurrent(previousFolder);
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened().front(), QUrl(QStringLiteral("https://") + host));
    EXPECT_TRUE(ui::find<QLabel>(&box, QStringLiteral("txtEasterEgg_"))->isVisibleTo(&box));
}

TEST_F(AboutBox, HintsKeepOffWhileItIsUpAndComeBackHoweverItGoes) {
    FrmMain->hintsEnabledSet(true);
    const QPointer<TFrmStartLogo> first = &about();
    EXPECT_FALSE(FrmMain->hintsShownGet());
    EXPECT_TRUE(FrmMain->hintsEnabledGet()) << "the user's choice is not touched";
    // A second about box replaces the first without closing it. The freed first box's address
    // may come back for the second, so the guard tells whether it went.
    TFrmStartLogo& second = about();
    EXPECT_TRUE(first.isNull()) << "the first box is freed";
    EXPECT_FALSE(FrmMain->hintsShownGet());
    second.close();
    EXPECT_TRUE(FrmMain->hintsShownGet()) << "no about box keeps them off for good";
}

TEST_F(AboutBox, AChoiceChangedWhileTheBoxIsUpStands) {
    TFrmStartLogo& box = about();
    FrmMain->hintsEnabledSet(false);
    box.close();
    EXPECT_FALSE(FrmMain->hintsShownGet());
    EXPECT_FALSE(FrmMain->hintsEnabledGet());
}

TEST_F(AboutBox, ASplashNeverTouchesTheHints) {
    {
        TFrmStartLogo splash(&module_);
        splash.splashShow();
        EXPECT_TRUE(FrmMain->hintsShownGet());
    }
    EXPECT_TRUE(FrmMain->hintsShownGet());
}

} // namespace
