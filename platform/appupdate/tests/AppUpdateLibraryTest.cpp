// The update library as the program meets it: loaded from its file, driven through its C entry
// points, fetching appcasts from the local test server. Notices are answered by a script.

#include "platform/net/HttpLibrary.h"
#include "platform/net/testing/HttpTestServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>
#include <QString>
#include <QTest>
#include <QTranslator>

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Notice {
    QString text;
    QString page;
};

std::vector<Notice> notices;
std::vector<std::string> opened;
bool pressPage = false;

int noticeRecord(const char16_t* text, const char16_t* page) {
    notices.push_back({QString::fromUtf16(text), QString::fromUtf16(page)});
    return pressPage ? 1 : 0;
}

int openRecord(const char* url) {
    opened.emplace_back(url);
    return 1;
}

// The library's entry points, looked up once: the process keeps the library to its end.
struct UpdateLibrary {
    void (*init)();
    void (*cleanup)();
    void (*setAppcastUrl)(const char*);
    void (*setAppDetails)(const char16_t*, const char16_t*, const char16_t*);
    std::time_t (*lastCheckTime)();
    void (*automaticCheckSet)(std::int32_t);
    std::int32_t (*automaticCheckGet)();
    void (*checkIntervalSet)(std::int32_t);
    void (*checkWithUi)();
    void (*checkWithoutUi)();
    void (*scriptSet)(int (*)(const char16_t*, const char16_t*), int (*)(const char*));
    void (*ownerSet)(void*);

    static const UpdateLibrary& get() {
        static const UpdateLibrary library = load();
        return library;
    }

private:
    template <typename Entry>
    static void resolve(void* handle, const char* name, Entry& entry) {
        entry = reinterpret_cast<Entry>(::dlsym(handle, name));
        if (entry == nullptr) {
            throw std::runtime_error(std::string("missing entry point ") + name);
        }
    }

    static UpdateLibrary load() {
        void* handle = ::dlopen(OV_UPDATE_LIBRARY, RTLD_NOW);
        if (handle == nullptr) {
            throw std::runtime_error(::dlerror());
        }
        UpdateLibrary library{};
        resolve(handle, "win_sparkle_init", library.init);
        resolve(handle, "win_sparkle_cleanup", library.cleanup);
        resolve(handle, "win_sparkle_set_appcast_url", library.setAppcastUrl);
        resolve(handle, "win_sparkle_set_app_details", library.setAppDetails);
        resolve(handle, "win_sparkle_get_last_check_time", library.lastCheckTime);
        resolve(handle, "win_sparkle_set_automatic_check_for_updates", library.automaticCheckSet);
        resolve(handle, "win_sparkle_get_automatic_check_for_updates", library.automaticCheckGet);
        resolve(handle, "win_sparkle_set_update_check_interval", library.checkIntervalSet);
        resolve(handle, "win_sparkle_check_update_with_ui", library.checkWithUi);
        resolve(handle, "win_sparkle_check_update_without_ui", library.checkWithoutUi);
        resolve(handle, "telmolab_update_script_set", library.scriptSet);
        resolve(handle, "telmolab_update_owner_set", library.ownerSet);
        return library;
    }
};

class AppUpdateLibrary : public ::testing::Test {
protected:
    static constexpr std::int32_t defaultIntervalSeconds = 24 * 60 * 60;

    void SetUp() override {
        notices.clear();
        opened.clear();
        pressPage = false;
        library_.scriptSet(noticeRecord, openRecord);
        // Off before init, so that init itself starts no check.
        library_.automaticCheckSet(0);
        // The library stays loaded from test to test: each starts from its default interval.
        library_.checkIntervalSet(defaultIntervalSeconds);
    }

    void TearDown() override {
        library_.cleanup();
        library_.scriptSet(nullptr, nullptr);
        library_.ownerSet(nullptr);
    }

    void prepare(const char16_t* programVersion, const std::string& appcastPath) {
        library_.setAppDetails(u"TelmoLab", u"TelmoLab", programVersion);
        library_.setAppcastUrl(server_.url("{http}" + appcastPath).c_str());
        library_.init();
    }

    // Starts a check and returns when it has ended and its notice, if any, has been shown.
    void checkRun(bool withUi) {
        const std::time_t started = secondOfItsOwn();
        withUi ? library_.checkWithUi() : library_.checkWithoutUi();
        checkAwait(started);
    }

    // The last-check time counts seconds: a check started in a second of its own shows its end.
    std::time_t secondOfItsOwn() const {
        EXPECT_TRUE(QTest::qWaitFor([this] { return std::time(nullptr) > library_.lastCheckTime(); }, 2000));
        return std::time(nullptr);
    }

    void checkAwait(std::time_t started) const {
        ASSERT_TRUE(QTest::qWaitFor([&] { return library_.lastCheckTime() >= started; }, 10'000));
        QCoreApplication::processEvents();
    }

    // The notice windows the library has made and not yet destroyed, shown or not.
    static std::vector<QPointer<QWidget>> noticeWindows() {
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowTitle() == QStringLiteral("Program update")) {
                windows.emplace_back(window);
            }
        }
        return windows;
    }

    // The notice window of a newer version, told while its owner is hidden or shown; null unless
    // exactly one was made.
    QPointer<QWidget> ownersNotice(QWidget& owner) {
        library_.scriptSet(nullptr, openRecord);
        library_.ownerSet(&owner);
        prepare(u"1.9.5", "/files/two-items.xml");
        checkRun(false);
        const std::vector<QPointer<QWidget>> windows = noticeWindows();
        return windows.size() == 1 ? windows.front() : QPointer<QWidget>();
    }

    const UpdateLibrary& library_ = UpdateLibrary::get();
    net::HttpLibrary http_;
    net::test::HttpTestServer server_{OV_APPCAST_FOLDER};
};

struct CheckCase {
    const char* name;
    const char16_t* programVersion;
    const char* appcastPath;
    bool withUi;
    // Empty: no notice at all.
    const char* notice;
    const char* page;
};

class UpdateCheckTest : public AppUpdateLibrary, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(UpdateCheckTest, TellsWhatTheNewestItemMeans) {
    const CheckCase& check = GetParam();
    prepare(check.programVersion, check.appcastPath);
    checkRun(check.withUi);
    if (std::string(check.notice).empty()) {
        EXPECT_TRUE(notices.empty()) << notices.front().text.toStdString();
        return;
    }
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].text.toStdString(), check.notice);
    EXPECT_EQ(notices[0].page.toStdString(), check.page);
    EXPECT_TRUE(opened.empty()) << "opened without the page button";
}

constexpr const char* newer = "Version 1.10 is available (you have 1.9.5).";
constexpr const char* latest = "You have the latest version.";
constexpr const char* failed = "The update check failed.";
constexpr const char* page110 = "https://example.com/telmolab/1.10";

INSTANTIATE_TEST_SUITE_P(
    Appcasts, UpdateCheckTest,
    ::testing::Values(
        // 1.10 beats 1.9.5 by number, not by text; the newest item counts, not the first.
        CheckCase{"NewerWithUi", u"1.9.5", "/files/two-items.xml", true, newer, page110},
        CheckCase{"NewerSilent", u"1.9.5", "/files/two-items.xml", false, newer, page110},
        CheckCase{"SameWithUi", u"1.10.0", "/files/two-items.xml", true, latest, ""},
        CheckCase{"SameSilent", u"1.10.0", "/files/two-items.xml", false, "", ""},
        CheckCase{"OlderWithUi", u"2.0", "/files/two-items.xml", true, latest, ""},
        CheckCase{"OlderSilent", u"2.0", "/files/two-items.xml", false, "", ""},
        CheckCase{"MalformedWithUi", u"1.0", "/files/unclosed.xml", true, failed, ""},
        CheckCase{"MalformedSilent", u"1.0", "/files/unclosed.xml", false, "", ""},
        CheckCase{"NonWebPageWithUi", u"1.0", "/files/file-link.xml", true, failed, ""},
        CheckCase{"WordInVersionWithUi", u"1.0", "/files/word-version.xml", true, failed, ""},
        CheckCase{"MissingWithUi", u"1.0", "/files/absent.xml", true, failed, ""},
        CheckCase{"MissingSilent", u"1.0", "/files/absent.xml", false, "", ""}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(AppUpdateLibrary, PageButtonOpensTheOfferedPageOnly) {
    pressPage = true;
    prepare(u"1.9.5", "/files/two-items.xml");
    checkRun(true);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(opened, std::vector<std::string>{page110});
}

TEST_F(AppUpdateLibrary, AutomaticCheckAtInitIsSilentAndStoredInMemory) {
    EXPECT_EQ(library_.automaticCheckGet(), 0);
    library_.automaticCheckSet(1);
    EXPECT_EQ(library_.automaticCheckGet(), 1);
    const std::time_t started = secondOfItsOwn();
    // Earlier tests checked moments ago; with no interval to wait, init checks on its own.
    library_.checkIntervalSet(0);
    library_.setAppDetails(u"TelmoLab", u"TelmoLab", u"1.9.5");
    library_.setAppcastUrl(server_.url("{http}/files/two-items.xml").c_str());
    library_.checkWithUi(); // before init: ignored
    library_.init();
    checkAwait(started);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].text.toStdString(), newer);
}

struct CleanupCase {
    const char* name;
    const char* appcastPath;
};

class CleanupDuringACheck : public AppUpdateLibrary, public ::testing::WithParamInterface<CleanupCase> {};

// The program calls cleanup on its main thread at exit and at every language change: a check
// still waiting for its appcast is stopped at once, and tells nothing.
TEST_P(CleanupDuringACheck, ReturnsAtOnceAndDropsTheNotice) {
    prepare(u"1.9.5", GetParam().appcastPath);
    const auto started = std::chrono::steady_clock::now();
    library_.checkWithUi();
    library_.cleanup();
    // Left to run, the fetch would wait for its answer (a minute) or its stall limit (30 s).
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    QTest::qWait(50);
    EXPECT_TRUE(notices.empty());
}

INSTANTIATE_TEST_SUITE_P(Servers, CleanupDuringACheck,
                         ::testing::Values(CleanupCase{"SlowFetch", "/slow/60000/files/two-items.xml"},
                                           CleanupCase{"SilentServer", "/silent"}),
                         [](const ::testing::TestParamInfo<CleanupCase>& info) { return std::string(info.param.name); });

// The program unloads the library right after cleanup: a notice window left behind, open or
// closed and waiting for its deletion, would later run code that is gone.
TEST_F(AppUpdateLibrary, CleanupDestroysEveryNoticeWindowItMade) {
    library_.scriptSet(nullptr, openRecord);
    prepare(u"1.9.5", "/files/two-items.xml");
    checkRun(true);
    checkRun(true);
    std::vector<QPointer<QWidget>> windows = noticeWindows();
    ASSERT_EQ(windows.size(), 2U);
    // Closed by the user: its deletion is only posted.
    windows.front()->close();
    ASSERT_FALSE(windows.front().isNull());
    library_.cleanup();
    for (const QPointer<QWidget>& window : windows) {
        EXPECT_TRUE(window.isNull());
    }
}

// The program hands its main window over before it shows it, at the end of its start: a notice
// told meanwhile waits for it instead of coming up beside the splash, and every notice stays
// above it, whatever the user clicks into.
TEST_F(AppUpdateLibrary, NoticesWaitForTheirHiddenOwnerAndStayAboveIt) {
    QWidget owner;
    const QPointer<QWidget> notice = ownersNotice(owner);
    ASSERT_FALSE(notice.isNull());
    EXPECT_FALSE(notice->isVisible());
    owner.show();
    EXPECT_TRUE(notice->isVisible());
    checkRun(true);
    const std::vector<QPointer<QWidget>> windows = noticeWindows();
    ASSERT_EQ(windows.size(), 2U);
    for (const QPointer<QWidget>& window : windows) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->parentWidget(), &owner);
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), owner.windowHandle());
    }
}

// Records whether a notice was up while its own show event was being delivered.
class ShowEventWitness : public QWidget {
public:
    bool noticeUpDuringShowEvent = false;

protected:
    void showEvent(QShowEvent*) override {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            noticeUpDuringShowEvent |= window != this && window->isVisible();
        }
    }
};

// A notice shown from inside its owner's show event is mapped before the owner's own window: the
// window manager then keeps it above nothing, and the first click into the owner hides it.
TEST_F(AppUpdateLibrary, NoticeOfAHiddenOwnerComesOnlyOnceTheOwnersShowEventHasReturned) {
    ShowEventWitness owner;
    const QPointer<QWidget> notice = ownersNotice(owner);
    ASSERT_FALSE(notice.isNull());
    owner.show();
    EXPECT_FALSE(owner.noticeUpDuringShowEvent);
    EXPECT_TRUE(notice->isVisible());
}

// Which comes first, the notice or the program's other window, and where that window stands:
// centred on the owner as the program centres its dialogs, or low on the screen.
struct PlacementCase {
    const char* name;
    bool otherFirst;
    QPoint otherAt;
};

class NoticePlacement : public AppUpdateLibrary, public ::testing::WithParamInterface<PlacementCase> {};

// Mended: centred on its owner too, the notice lay wholly under the dialog.
TEST_P(NoticePlacement, StandsClearOfTheProgramsOtherWindowsWithinTheScreen) {
    QWidget owner;
    owner.setGeometry(40, 40, 700, 500);
    QWidget other(nullptr, Qt::Dialog);
    other.resize(480, 320);
    other.move(GetParam().otherAt);
    QPointer<QWidget> notice;
    if (GetParam().otherFirst) {
        owner.show();
        other.show();
        notice = ownersNotice(owner);
    } else {
        notice = ownersNotice(owner);
        owner.show();
        other.show();
    }
    ASSERT_FALSE(notice.isNull());
    ASSERT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->frameGeometry().intersects(other.frameGeometry()))
        << "notice " << notice->frameGeometry().y() << ".." << notice->frameGeometry().bottom() << ", other "
        << other.frameGeometry().y() << ".." << other.frameGeometry().bottom();
    EXPECT_TRUE(owner.screen()->availableGeometry().contains(notice->frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(Orders, NoticePlacement,
                         ::testing::Values(PlacementCase{"NoticeFirst", false, {150, 130}},
                                           PlacementCase{"OtherWindowFirst", true, {150, 130}},
                                           PlacementCase{"NoRoomBelowTheOtherWindow", false, {150, 270}}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// Mended: the notice took the keyboard, and its default button opened the page at one Return.
// It asks the window system to show it without activating it; the offscreen platform activates
// every window it shows all the same, so what the keyboard does is for a walk to see.
TEST_F(AppUpdateLibrary, NoticeShowsWithoutTakingTheKeyboard) {
    QWidget owner;
    owner.show();
    const QPointer<QWidget> notice = ownersNotice(owner);
    ASSERT_FALSE(notice.isNull());
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->testAttribute(Qt::WA_ShowWithoutActivating));
}

// The program hands the library's texts to its catalogue through a Qt translator; this one
// stands for it with a German catalogue of two texts.
class GermanTexts : public QTranslator {
public:
    QString translate(const char* context, const char* text, const char*, int) const override {
        if (std::string(context) != "appupdate") {
            return {};
        }
        if (std::string(text) == "Version %1 is available (you have %2).") {
            return QStringLiteral("Version %1 ist verfügbar (Sie haben %2).");
        }
        return std::string(text) == "You have the latest version." ? QStringLiteral("Sie haben die neueste Version.")
                                                                     : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(AppUpdateLibrary, NoticesSpeakTheLanguageOfTheProgramsTranslator) {
    GermanTexts german;
    QCoreApplication::installTranslator(&german);
    prepare(u"1.9.5", "/files/two-items.xml");
    checkRun(true);
    prepare(u"2.0", "/files/two-items.xml");
    checkRun(true);
    prepare(u"1.0", "/files/absent.xml");
    checkRun(true);
    ASSERT_EQ(notices.size(), 3U);
    EXPECT_EQ(notices[0].text, QStringLiteral("Version 1.10 ist verfügbar (Sie haben 1.9.5)."));
    EXPECT_EQ(notices[1].text, QStringLiteral("Sie haben die neueste Version."));
    // A text the translator does not know stays English.
    EXPECT_EQ(notices[2].text.toStdString(), failed);
}

} // namespace
