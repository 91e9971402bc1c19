#include "app/shell/testing/ShellTestSupport.h"

#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace shelltest {

TemporaryUserFolder::TemporaryUserFolder()
    : root_(std::filesystem::temp_directory_path() / ("telmolab-shell-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
}

TemporaryUserFolder::~TemporaryUserFolder() {
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(root_);
}

CatalogueFolder::CatalogueFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "telmolab-locale-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
}

CatalogueFolder::~CatalogueFolder() {
    std::filesystem::remove_all(root_);
}

std::filesystem::path CatalogueFolder::pathOf(const std::string& locale) const {
    return root_ / ("TelmoLab." + locale + ".mo");
}

void CatalogueFolder::russianAdd(const std::string& locale) {
    std::filesystem::copy_file(std::filesystem::path(TELMOLAB_CATALOGUES) / "TelmoLab.ru_RU.mo", pathOf(locale),
                               std::filesystem::copy_options::overwrite_existing);
    searchFrom();
}

void CatalogueFolder::damagedAdd(const std::string& locale) {
    std::ofstream(pathOf(locale)) << "not a catalogue";
    searchFrom();
}

void CatalogueFolder::searchFrom() const {
    OvI18nManager::translationSearchPathsSet({OvString::fromUtf8(root_.string())});
}

SteppingClock::SteppingClock(std::int64_t step) : step_(step) {
    previous_ = monotonicClockSet([this] { return now_ += step_; });
}

SteppingClock::~SteppingClock() {
    monotonicClockSet(std::move(previous_));
}

UnreachableFeed::UnreachableFeed(TDmMain& module) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no local port for the unreachable feed");
    }
    module.feedBaseUrlSet(OvString::fromUtf8("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/feed"));
}

UnreachableFeed::~UnreachableFeed() {
    ::close(socket_);
}

void eventsDrain() {
    while (OvEventDispatcher::eventProcess()) {
    }
}

bool deliveredUntil(const std::function<bool()>& condition, uicoretest::milliseconds limit) {
    return uicoretest::spinUntil(
        [&] {
            eventsDrain();
            return condition();
        },
        limit);
}

void FakeStartupWindow::record(const char* call) {
    const bool splashUp = DmMain != nullptr && DmMain->startLogoGet() != nullptr;
    calls_.push_back(std::string(call) + (splashUp ? "+splash" : ""));
    if (answers_.failing != nullptr && std::string(call) == answers_.failing) {
        throw std::runtime_error(std::string(call) + " failed");
    }
}

bool FakeStartupWindow::commandLineFileOpen() {
    record("commandLineFileOpen");
    return answers_.fileOpened;
}

void FakeStartupWindow::deviceSelectCreate() {
    record("deviceSelectCreate");
}

void FakeStartupWindow::appUpdaterStart() {
    record("appUpdaterStart");
}

std::int32_t FakeStartupWindow::deviceSearchWait() {
    record("deviceSearchWait");
    return answers_.devicesFound;
}

bool FakeStartupWindow::deviceSelectRun() {
    record("deviceSelectRun");
    return answers_.deviceOpened;
}

void FakeStartupWindow::closeEventPost() {
    record("closeEventPost");
}

void FakeStartupWindow::windowShow() {
    record("windowShow");
}

} // namespace shelltest
