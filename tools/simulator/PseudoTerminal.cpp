#include "tools/simulator/PseudoTerminal.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <pty.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace simulator {

namespace {

[[noreturn]] void osErrorThrow(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

PseudoTerminal::PseudoTerminal() {
    int master = -1;
    int slave = -1;
    char name[PATH_MAX] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        osErrorThrow("Failed to open a pseudo-terminal");
    }
    master_ = FileDescriptor(master);
    slave_ = FileDescriptor(slave);
    // Raw from the start: a cooked slave would echo the simulator's answers back to it.
    termios settings{};
    if (::tcgetattr(slave, &settings) != 0) {
        osErrorThrow("Failed to read the pseudo-terminal settings");
    }
    ::cfmakeraw(&settings);
    if (::tcsetattr(slave, TCSANOW, &settings) != 0) {
        osErrorThrow("Failed to make the pseudo-terminal raw");
    }
    const int flags = ::fcntl(master, F_GETFL);
    if (flags < 0 || ::fcntl(master, F_SETFL, flags | O_NONBLOCK) != 0) {
        osErrorThrow("Failed to make the pseudo-terminal master non-blocking");
    }
    linkMake(name);
}

PseudoTerminal::~PseudoTerminal() {
    close();
}

void PseudoTerminal::linkMake(const std::string& target) {
    static std::atomic<unsigned> made{0};
    const std::filesystem::path link = std::filesystem::temp_directory_path() /
                                       ("telmolab-sim-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(++made));
    linkPath_ = link.string();
    // A link of the same name is left over from an ended process that had this process's id.
    ::unlink(linkPath_.c_str());
    if (::symlink(target.c_str(), linkPath_.c_str()) != 0) {
        osErrorThrow("Failed to link the pseudo-terminal");
    }
}

void PseudoTerminal::close() {
    ::unlink(linkPath_.c_str());
    master_ = FileDescriptor();
    slave_ = FileDescriptor();
}

} // namespace simulator
