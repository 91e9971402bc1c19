#pragma once
// The widget layer's application for the benchmarks that draw, made once, offscreen unless the
// environment names another platform.

#include "platform/ui/Application.h"

#include <cstdlib>

inline void benchApplicationMake() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Left for the process' end: destroyed among the static objects, it would outlive Qt's own.
    static const ui::Application* application = new ui::Application(argc, argv);
    (void)application;
}
