#pragma once
// The main() of the benchmarks that run the program's shell: a scratch configuration folder,
// the classes registered, the widget application offscreen, the main data module and the
// resources, the PX420 family on a plain screen, then the benchmarks.

#include "app/shell/TDmMain.h"
#include "app/shell/TDmResources.h"
#include "app/shell/plainDeviceScreen.h"
#include "framework/comm/OvCommMain.h"
#include "framework/core/registrar/OvCoreMain.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

inline int benchShellMain(int argc, char** argv, const char* homeName) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / homeName;
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ovCoreClassesRegister();
    ovCommClassesRegister();
    ui::Application application(argc, argv);
    // Its start-up steps wait for a main loop that the benchmark never runs.
    const TDmMain dmMain(&application);
    const TDmResources resources(&application);
    deviceScreenMakerSet(deviceFamily::px420, plainDeviceScreen::makerGet(u"PX420"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
