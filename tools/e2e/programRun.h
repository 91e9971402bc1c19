#pragma once
// One run of the real program, in this process, against a simulated instrument: a home folder
// of its own with the settings a user would have written (English, the local feed), the
// simulator on the serial port list, and the program's own data modules, whose start-up runs
// as the test's waits deliver events. Closed as a user closes it, with the object.

#include "app/program/programParts.h"
#include "tools/e2e/simulatorChild.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TFrmMain;
class deviceScreen;

namespace ui {
class Application;
}

namespace e2e {

class ProgramRun {
public:
    // The simulator's family ("px420", "telmoone"), the model name its port is described with,
    // and the feed base written into the settings.
    ProgramRun(ui::Application& application, const QString& family, const QString& modelName,
               const QString& feedBase);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The main window once start-up made it; null before.
    TFrmMain* windowGet() const;
    // The screen the main window shows, of the type asked; null while it shows none of it.
    template <class Screen> Screen* screenGet() const { return dynamic_cast<Screen*>(screenAnyGet()); }
    // A path for the user's files, in the run's home folder.
    QString filePathGet(const QString& name) const;

private:
    static void settingsWrite(const QString& feedBase);
    deviceScreen* screenAnyGet() const;

    QTemporaryDir home_;
    SimulatorChild instrument_;
    std::unique_ptr<programModules> modules_;
};

} // namespace e2e
