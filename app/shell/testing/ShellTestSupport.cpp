#include "app/shell/testing/ShellTestSupport.h"

#include "framework/events/OvEventDispatcher.h"
#include "framework/gui/widgets/OvI18nManager.h"

#include <cstdlib>
#include <fstream>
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

void eventsDrain() {
    while (OvEventDispatcher::eventProcess()) {
    }
}

void FakeStartupWindow::record(const char* call) {
    const bool splashUp = DmMain != nullptr && DmMain->startLogoGet() != nullptr;
    calls_.push_back(std::string(call) + (splashUp ? "+splash" : ""));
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
