#include "app/shell/tests/ShellTestSupport.h"

#include "framework/events/OvEventDispatcher.h"

#include <cstdlib>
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
