// Writes the example data files of both families into a folder, from the simulator's demo
// instruments through the screens' own save code: `telmolab-examples OUTDIR`. The build runs it
// to fill the examples folder that is installed beside the catalogues.

#include "framework/core/registrar/OvCoreMain.h"
#include "platform/ui/Application.h"
#include "tools/examples/px420Examples.h"
#include "tools/examples/telmoOneExamples.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTDIR\n";
        return 2;
    }
    // The screens' tables and charts are widgets, never shown.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ovCoreClassesRegister();
    ui::Application application(argc, argv);
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    if (!px420ExamplesWrite(folder) || !telmoOneExamplesWrite(folder)) {
        std::cerr << "the example files could not all be written into " << folder << "\n";
        return 1;
    }
    return 0;
}
