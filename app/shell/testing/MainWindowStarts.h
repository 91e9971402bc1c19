#pragma once
// Starts of the main window against its settings file, in a user folder of its own: sections
// written before a start and read after it, the window built as start-up builds it, shown with
// a data file's screen and closed again; and that screen, which widens the window by a side
// panel while it is built and narrows it when it goes, as the TelmoOne screen does with its
// danger-level panel.

#include "app/shell/TDmMain.h"
#include "app/shell/TFrmMain.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "framework/reflection/OvVariant.h"
#include "framework/streams/OvStreamIntf.h"

#include <QRect>

#include <functional>

namespace shelltest {

class PanelScreen : public deviceScreen {
public:
    PanelScreen(QWidget* parent, int contentWidth, int panel, int height);
    ~PanelScreen() override;
    void tableOpen(const textTable&, const OvString&) override {}

private:
    int panel_;
};

// While it exists the family's screens are made by the maker.
class ScreensMade {
public:
    ScreensMade(deviceFamily family, deviceScreenMaker maker);
    ~ScreensMade();
    ScreensMade(const ScreensMade&) = delete;
    ScreensMade& operator=(const ScreensMade&) = delete;

private:
    deviceFamily family_;
};

// While it exists the PX420 screens are panel screens of these widths.
class PanelScreens {
public:
    PanelScreens(int contentWidth, int panel, int height = 400);

private:
    ScreensMade made_;
};

// Where a start showed the window, once it settled, and the size of the part of its inside
// that shows the screen (the rest its scroll bars take).
struct ShownPlace {
    QRect inside;
    QRect frame;
    QSize view;
};

class MainWindowStarts {
public:
    MainWindowStarts();

    OvString file() const;
    // Writes values into a section of the settings file.
    void sectionWrite(const char16_t* section, const std::function<void(const OvStreamIntfPtr&)>& write) const;
    OvVariant valueRead(const char16_t* section, const char16_t* key) const;
    // The place a window closed in the normal state saves: its inside.
    void placeWrite(const QRect& inside) const;
    QRect placeRead() const;

    // Builds the main window, as start-up does, and closes it again.
    void windowRun(const std::function<void(TFrmMain&)>& whileOpen = {});
    // One start with a PX420 data file's screen, shown; the work runs on the shown window
    // before it closes. Where it first showed.
    ShownPlace shownStart(const std::function<void(TFrmMain&)>& whileShown = {});
    // As above, started with the data file named on its command line.
    ShownPlace shownStartWith(const OvString& dataFile, const std::function<void(TFrmMain&)>& whileShown);

    TDmMain& module() { return module_; }

private:
    // A start whose screen the opening makes.
    ShownPlace shownAfter(const std::function<bool(TFrmMain&)>& open, const std::function<void(TFrmMain&)>& whileShown);

    EmptyEventQueue emptyQueue_;
    TemporaryUserFolder folder_;
    // The start-up is not under test here: a loop the test runs must not start it.
    StartupHeld startupHeld_;
    TDmMain module_{nullptr};
};

} // namespace shelltest
