#pragma once
// How the PX420 screen's action updates show its state: the pictures of the data-view,
// auto-scroll and axis-range buttons and of the two switch entries of the menu, whether the row
// of chart buttons shows, and whether zoom-undo and save can be used. Nothing else of the
// screen is decided here: the connection, the measurement and the selection enable their
// controls through the screen's event handlers and commands.
//
//   const px420ActionLook look = px420ActionLookGet(actionStateGet());
//   btnChartGrid_->pictureSet(DmResources->img_->find(ui::qt(look.dataModePicture)));

#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"

#include <cstdint>

// What the rules read of the screen.
struct px420ActionState {
    // 0: the chart is shown; any other value: the table.
    std::int32_t dataMode = 1;
    // The chart axis helper's flags.
    bool autoScroll = true;
    bool fullScale = true;
    bool zoomed = false;
    bool scrolledAway = false;
    // Records the session took in.
    ovU32 recordCount = 0;
    // The main window's choices.
    bool hintsOn = false;
    bool autoUpdateOn = false;
};

// Picture names of the shared button pictures; an empty name shows no picture.
struct px420ActionLook {
    // btnChartGrid_: the view a click switches to.
    OvString dataModePicture;
    // layChartCtrlBtns_: auto-scroll, axis range, marks and zoom undo, with the chart only.
    bool chartButtonsVisible = false;
    OvString autoScrollPicture;
    OvString axisRangePicture;
    // btnMagnifyUndo_: while the chart is zoomed or scrolled away from its newest point.
    bool magnifyUndoEnabled = false;
    // btnSave_: while the session holds a record.
    bool saveEnabled = false;
    // menuShowHints_ and menuAutoUpdt_: ticked while on.
    OvString hintsPicture;
    OvString autoUpdatePicture;

    bool operator==(const px420ActionLook&) const = default;
};

px420ActionLook px420ActionLookGet(const px420ActionState& state);
