#pragma once
// The main window under test: made as start-up makes it, with screens that record what they
// were made with, and a script for the device selection dialog while it is up.

#include "app/data/files/dataFileType.h"
#include "app/data/valuetexts/textTable.h"
#include "app/shell/TDmMain.h"
#include "app/shell/TFrmDeviceSelect.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/testing/ShellTestSupport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

namespace shelltest {

// The search of the simulated instruments' tests: the patient wait for an answer that a busy
// machine needs, the device files' own refusals unless a check is given.
deviceSearchOptions patientSearch(deviceFinder::refusalCheck refused = {});

// A data file of the type holding the table, in a scratch folder removed with the object.
class DataFile {
public:
    DataFile(dataFileType type, const textTable& table, const OvString& serial);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    const OvString& pathGet() const { return path_; }

private:
    std::filesystem::path folder_;
    OvString path_;
};

class Px420DataFile : public DataFile {
public:
    Px420DataFile(const textTable& table, const OvString& serial) : DataFile(dataFileTypePx420, table, serial) {}
};

// The main window's samples folder, made for the test when missing and then removed again: an
// open dialog's start folder that is missing gives way to the user's own.
class SamplesFolder {
public:
    SamplesFolder();
    ~SamplesFolder();
    SamplesFolder(const SamplesFolder&) = delete;
    SamplesFolder& operator=(const SamplesFolder&) = delete;

    QString pathGet() const { return QString::fromStdString(path_.string()); }

private:
    std::filesystem::path path_;
    bool made_;
};

class RecordedScreen : public deviceScreen {
public:
    RecordedScreen(QWidget* parent, deviceFamily family, OvRpcMasterIntfPtr* link, screenMode mode)
        : deviceScreen(parent), family(family), link(link), mode(mode) {}

    void tableOpen(const textTable& rows, const OvString& serial) override {
        tableRows = rows;
        tableSerial = serial;
    }

    deviceFamily family;
    OvRpcMasterIntfPtr* link;
    screenMode mode;
    textTable tableRows;
    OvString tableSerial;
};

// Both families make recorded screens while it exists.
class RecordedScreens {
public:
    RecordedScreens();
    ~RecordedScreens();
};

// The main window of a data module whose start-up is held and whose update feeds cannot be
// reached; closed and freed with the fixture.
class MainWindowFixture {
public:
    MainWindowFixture();
    ~MainWindowFixture();

    TFrmMain& window() { return *window_; }
    // The screen the window hosts; null without one.
    RecordedScreen* screen() const;
    TFrmDeviceSelect* dialog() const;

private:
    EmptyEventQueue emptyQueue_;
    StartupHeld startupHeld_;
    TemporaryUserFolder folder_;
    RecordedScreens screens_;
    TDmMain module_{nullptr};
    UnreachableFeed feed_{module_};
    TFrmMain* window_;
};

// The English text of the firmware dialog's numbered error box.
QString firmwareErrorText(int code);

// The box of a firmware check that is not silent on the fixture's unreachable feed (the update
// cast could not be fetched), answered once it comes; the main loop runs, events delivered,
// until then. False when it did not come.
bool unreachableFeedReportAnswer();

// Acts on the device selection dialog while it is up modally: on each tick of its loop the
// first step runs, and is dropped once it reports itself done. A dialog that comes up with no
// step left fails the test and is closed.
class DialogScript : public QObject {
public:
    using Step = std::function<bool(TFrmDeviceSelect& dialog, const DialogScript& script)>;

    explicit DialogScript(std::vector<Step> steps = {});
    ~DialogScript() override;

    // How often the dialog came up.
    int shownGet() const { return shown_; }
    // Whether the finder's selection has reached the list since the dialog last came up: the
    // list is then as a user sees it, and a pick is not undone by an event still queued.
    bool selectionSettledGet() const { return selectionsSinceShown_ > 0; }

    // Waits until the list shows the instrument whose text begins with the model name and the
    // selection has settled, then picks it as the user does. Not by its row: an instrument that
    // answered late on a loaded machine is listed after those found before it.
    static Step pick(const char* model);
    // Waits until the button is enabled, then clicks it.
    static Step press(const char* button);
    static Step close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sees the finder's selections just before the dialog applies them.
    class SelectionWatch : public OvEventSubscriber {
    public:
        explicit SelectionWatch(DialogScript& script);
        void notify(const OvEventIntfPtr& event) override;

    private:
        DialogScript& script;
    };

    void tick();

    std::deque<Step> steps_;
    // How long a step may wait for what it needs before the test fails.
    static constexpr qint64 stepPatienceMs = 30000;

    QTimer timer_;
    QElapsedTimer stepWait_;
    QPointer<TFrmDeviceSelect> watched_;
    int shown_ = 0;
    int selectionsSinceShown_ = 0;
    SelectionWatch selectionWatch_{*this};
};

// What the user does while the main window's search is under way: each step on a turn of the
// main loop of its own, once the search has begun.
class DuringASearch : public QObject {
public:
    explicit DuringASearch(std::vector<std::function<void()>> steps);

    std::size_t madeGet() const { return made_; }

private:
    std::vector<std::function<void()>> steps_;
    std::size_t made_ = 0;
    QTimer timer_;
};

} // namespace shelltest
