#pragma once
// What the staged start-up asks of the main window, step by step. The main window answers
// with what it has; the tests answer with fakes.

#include <cstdint>

class startupWindow {
public:
    virtual ~startupWindow() = default;

    // Opens a data file named on the command line; false without one or when it is no data file.
    virtual bool commandLineFileOpen() = 0;
    // Makes the device selection dialog, hidden, whose finder starts scanning the ports.
    virtual void deviceSelectCreate() = 0;
    virtual void appUpdaterStart() = 0;
    // Waits for the finder's first scan; the number of instruments found, -1 without a dialog.
    virtual std::int32_t deviceSearchWait() = 0;
    // Connects the one instrument found or lets the user choose; true when a screen opened.
    virtual bool deviceSelectRun() = 0;
    // Asks the main window to close on a later tick, which ends the program.
    virtual void closeEventPost() = 0;
    virtual void windowShow() = 0;
};
