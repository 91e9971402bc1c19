// How long the program takes from its process start until the main data module is ready and
// has run its first start-up step (the splash is up), beside the same process start that does
// nothing but make the application object. Each run starts a fresh process of this program in
// one of its two child roles and waits for it to end; the child ends at once when ready, so
// neither side pays for its teardown.

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "framework/events/OvEventDispatcher.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* bareRole = "--child=bare";
constexpr const char* shellRole = "--child=shell";

[[noreturn]] void bareRun(int argc, char** argv) {
    ui::Application application(argc, argv);
    std::_Exit(0);
}

[[noreturn]] void shellRun(int argc, char** argv) {
    ovCoreClassesRegister();
    ovCommClassesRegister();
    ui::Application application(argc, argv);
    new TDmMain(&application);
    new TDmResources(&application);
    // The first tick of the main loop delivers step 0: the splash is shown.
    OvEventDispatcher::eventProcess();
    std::_Exit(0);
}

void childRun(benchmark::State& state, const char* role) {
    char program[] = "/proc/self/exe";
    char* arguments[] = {program, const_cast<char*>(role), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("could not start the child process");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
    }
}

void BM_ProcessStartBareApplication(benchmark::State& state) {
    childRun(state, bareRole);
}

void BM_ProcessStartToMainDataModuleReady(benchmark::State& state) {
    childRun(state, shellRole);
}

BENCHMARK(BM_ProcessStartBareApplication)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ProcessStartToMainDataModuleReady)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], bareRole) == 0) {
        bareRun(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], shellRole) == 0) {
        shellRun(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
