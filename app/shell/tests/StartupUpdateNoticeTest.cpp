// The program-update notice of the check at start: the check runs while the splash is up, and
// its notice comes only with the main window, above it. The real update library, loaded by its
// path before the main window loads it by name, reads its appcast from the local test server.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/TFrmStartLogo.h"
#include "app/shell/testing/MainWindowTestSupport.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"
#include "framework/reflection/OvVariant.h"
#include "framework/system/OvDynamicLibrary.h"
#include "platform/net/HttpLibrary.h"
#include "platform/net/testing/HttpTestServer.h"
#include "platform/ui/UiString.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <ctime>
#include <vector>

namespace {

// The start-up step that follows the update check: connecting or opening ends the start there.
constexpr std::uint32_t stepAfterTheUpdateCheck = 5;

// Takes the start-up's event of one step before the data module does, until released.
class StartupHeldAt : public OvEventSubscriber {
public:
    explicit StartupHeldAt(std::uint32_t step) : OvEventSubscriber(u"appInit", 0), step_(step) {}

    void notify(const OvEventIntfPtr& event) override {
        if (holding_ && event->idGet() == step_) {
            event->consume();
            held_ = true;
        }
    }

    bool heldGet() const { return held_; }

    // Lets the held step run.
    void release() {
        holding_ = false;
        OvEventDispatcher::eventPost(u"appInit", step_, OvVariant::nullGet());
    }

private:
    std::uint32_t step_;
    bool holding_ = true;
    bool held_ = false;
};

std::vector<QPointer<QWidget>> noticeWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == QStringLiteral("Program update")) {
            windows.emplace_back(window);
        }
    }
    return windows;
}

class StartupUpdateNotice : public ::testing::Test {
protected:
    StartupUpdateNotice() {
        module_.feedBaseUrlSet(OvString::fromUtf8(server_.url("{http}/files")));
        module_.i18nManager->localeSet(u"en_GB");
        OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(TELMOLAB_CATALOGUES)});
    }

    ~StartupUpdateNotice() override {
        if (FrmMain != nullptr) {
            FrmMain->close();
        }
        shelltest::eventsDrain();
    }

    // The library's own record of its last check, read without the binding.
    std::time_t lastCheckTime() const {
        using Getter = std::time_t (*)();
        return reinterpret_cast<Getter>(library_->procAddressGet(u"win_sparkle_get_last_check_time", true))();
    }

    shelltest::EmptyEventQueue emptyQueue_;
    const net::HttpLibrary http_;
    const net::test::HttpTestServer server_{TELMOLAB_TEST_APPCASTS};
    const OvDynamicLibrary::Holder library_ = OvDynamicLibrary::load(OvString::fromUtf8(OV_UPDATE_LIBRARY), true);
    shelltest::TemporaryUserFolder folder_;
    shelltest::SteppingClock clock_{50};
    const shelltest::RecordedScreens screens_;
    const textTable table_{{u"a", u"b", u"c", u"d", u"e", u"f"}, 3, 2};
    const shelltest::Px420DataFile file_{table_, u"010203-0643-001234"};
    StartupHeldAt held_{stepAfterTheUpdateCheck};
    TDmMain module_{nullptr, [this](TDmMain& module) {
                        auto* window = new TFrmMain(&module);
                        FrmMain = window;
                        window->argumentsSet({QStringLiteral("telmolab"), ui::qt(file_.pathGet())});
                        return window;
                    }};
};

TEST_F(StartupUpdateNotice, ComesAfterTheSplashAndStaysAboveTheMainWindow) {
    shelltest::eventsDrain();
    ASSERT_TRUE(held_.heldGet());
    ASSERT_NE(FrmMain, nullptr);
    // The library records its check, then makes its notice on the main thread.
    ASSERT_TRUE(
        shelltest::deliveredUntil([this] { return lastCheckTime() != 0 && noticeWindows().size() == 1; }));
    // The newer version is known while the splash is still up.
    const QPointer<TFrmStartLogo> splash = module_.startLogoGet();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    std::vector<QPointer<QWidget>> notices = noticeWindows();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_FALSE(notices.front()->isVisible());

    held_.release();
    shelltest::eventsDrain();
    EXPECT_TRUE(splash.isNull());
    ASSERT_TRUE(FrmMain->isVisible());
    notices = noticeWindows();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_TRUE(notices.front()->isVisible());
    EXPECT_EQ(notices.front()->parentWidget(), FrmMain);
    ASSERT_NE(notices.front()->windowHandle(), nullptr);
    EXPECT_EQ(notices.front()->windowHandle()->transientParent(), FrmMain->windowHandle());
}

} // namespace
