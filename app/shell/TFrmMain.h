#pragma once
// The main window: it hosts the one instrument screen of the run (an instrument found on a
// serial port, or a data file), keeps the program-wide choices in its settings file, offers
// the screens its services (hints, the chart colour editor, the window width, new device
// links) and ends the program when it closes. It is built hidden at start-up; the start-up
// shows it once an instrument or a data file is open, or asks it to close.

#include "app/data/files/dataFileFlows.h"
#include "app/data/files/dataFileType.h"
#include "app/data/valuetexts/textTable.h"
#include "app/devices/deviceFamily.h"
#include "app/shell/TFrmDeviceSelect.h"
#include "app/shell/deviceScreen.h"
#include "app/shell/startupWindow.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvTypes.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/gui/OvAutoUpdater.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/streams/OvStreamIntf.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowFrameAnnounced.h"
#include "platform/ui/WindowGravity.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class hintManager;

namespace ui {
class Layout;
class ScrollBox;
}

class TFrmMain : public ui::Form, public startupWindow {
    Q_OBJECT

public:
    explicit TFrmMain(QObject* owner);
    ~TFrmMain() override;

    // The start-up's steps.
    // The first program argument names the data file to open; the rest are not looked at.
    bool commandLineFileOpen() override;
    void deviceSelectCreate() override;
    void appUpdaterStart() override;
    std::int32_t deviceSearchWait() override;
    bool deviceSelectRun() override;
    void closeEventPost() override;
    void windowShow() override;

    // Makes the family's screen in the window, on the current device link; false, and no
    // screen, for a family without one.
    bool deviceFrameCreate(deviceFamily family, screenMode mode);
    // A new device link for a screen that holds none: the one instrument found, when it is of
    // the wanted family; null otherwise, and the link held so far stays, its port closed. Each
    // port is asked what is asked.
    OvRpcMasterIntfPtr* deviceSelect(deviceFamily wanted, portQuestions asked = portQuestions::deviceAndBootloader);
    deviceScreen* screenGet() const;
    // Puts the window's close off for its life: a screen's road that runs loops of its own (the
    // firmware update) must not lose its screen under it. A close asked meanwhile, by close()
    // or by the close box while the road's forms block the window, goes through once the last
    // hold has ended, asking only what any close asks (readings not saved).
    class closeHold {
    public:
        closeHold();
        ~closeHold();
        closeHold(const closeHold&) = delete;
        closeHold& operator=(const closeHold&) = delete;

    private:
        // None without a main window.
        QPointer<TFrmMain> window_;
    };
    // The connected instrument's channel, callable by name; null without an instrument (no
    // RPC master, or a master without a channel). The master is read under its own lock.
    OvReflectedClassIntfPtr rpcChannelGet() const;
    // The program's arguments, its own path first; those it was started with unless set.
    void argumentsSet(const QStringList& arguments) { arguments_ = arguments; }
    // How the device selection dialogs it makes search; the system's ports at the protocol's
    // pace unless set.
    void deviceSearchSet(deviceSearchOptions how) { deviceSearch_ = std::move(how); }

    // Hands the update feed of the interface language to the updater, once per address.
    void appUpdateFeedSet();
    bool isAutoUpdateEnabled() const;
    // Null once the window has closed.
    OvAutoUpdater* autoUpdaterGet() const { return autoUpdater_.get(); }
    // Whether the screens hold back their silent firmware checks for now.
    bool isFirmwareAutoCheckBlocked() const;

    // The user's choice of hint popups, the one the settings file keeps.
    bool hintsEnabledGet() const { return hintsEnabled_; }
    void hintsEnabledSet(bool enabled);
    // Hints kept off for a while (an about box or a modal editor is up), whatever the user
    // chose; each suppression is given back once.
    void hintsSuppress(bool suppress);
    // Whether hint popups show now.
    bool hintsShownGet() const;

    // The user's date and time formats, in which every date and time text is written.
    std::uint32_t dateFormatGet() const { return dateFormat_; }
    void dateFormatSet(std::uint32_t format) { dateFormat_ = format; }
    std::uint32_t timeFormatGet() const { return timeFormat_; }
    void timeFormatSet(std::uint32_t format) { timeFormat_ = format; }
    // The family whose data files an open dialog lists first: 0 TelmoOne, 1 PX420.
    std::uint32_t defaultDeviceGet() const { return defaultDevice_; }
    // Where the data-file open dialogs start, the main window's own and the screens'; what a
    // run of one cleared is kept for the next and for the settings file.
    dataFileOpenStart dataFileOpenStartGet() const;
    void dataFileOpenStartKeep(const dataFileOpenStart& start) { useSamplesPath_ = start.useSamplesPath; }
    // Runs a screen's open dialog from where the main window's start (none without a main
    // window), and keeps what it cleared; what the dialog gave.
    static bool dataFileOpenRun(const std::function<bool(dataFileOpenStart*)>& open);

    // The modal colour editor for a chart series; true, and the colour changed, when the user
    // applied one. Its More/Less state is kept for the next time either way.
    bool chartColorEdit(const OvString& title, ovU32& colour);

    // A panel shown beside the screen widens the window and its minimum, neither wider than the
    // area the panels leave on the window's screen (the screen scrolls the rest); narrowing
    // gives back what the panel took and never takes the minimum below the designed width. A
    // maximized window keeps its size.
    void widthGrow(std::int32_t width);
    void widthShrink(std::int32_t width);
    // Scrolls the screen, where the window scrolls it, so that one of its controls just shown
    // (a side panel) shows whole.
    void wholeShow(QWidget* control);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // The window's first expose, where it waits for its frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Handler : public OvEventSubscriber {
    public:
        explicit Handler(TFrmMain& window);
        void notify(const OvEventIntfPtr& event) override;

    private:
        TFrmMain& window;
    };

    void formBuild();
    void hintManagerCreate();
    void settingsLoad();
    void settingsSave();
    void genericSettingsRead();
    void variableSettingsRead();

    // Opens the dialog's selected port and makes it the device link; false when it did not
    // open, which the user is told.
    bool deviceLinkMake(TFrmDeviceSelect& dialog);
    // The search stopped and the dialog gone.
    void deviceSelectEnd();
    // Closes the port of the instrument last opened, which a search could not open meanwhile.
    void portRelease();
    // Connects the selected instrument; when its port does not open, the dialog's search goes on.
    bool deviceOneConnect(TFrmDeviceSelect& dialog);
    void refusalTell(const TFrmDeviceSelect& dialog);
    // The dialog shown until the user connects an instrument whose port opens, opens a data
    // file through "Load Data", or leaves it; true for an instrument or a file.
    bool deviceChoiceRun(TFrmDeviceSelect& dialog);
    bool dataFileChoose();
    void dataFileTake(dataFileType type);
    void screensFree();
    // A screen that needs more room than the designed window grows its minimum to that room
    // and the window to at least it; the grown minimum is the one side panels give back to.
    void roomMake(const QSize& needed);
    // The area the panels leave on the screen that shows most of the window (the primary one
    // where none does).
    QRect screenAreaGet() const;
    void firstShowKeep();
    // As large as the area holds, one way or both.
    bool isHeldByTheArea() const;
    // Kept once its frame may have come: fitted to the area, and unless maximized kept on it.
    void framedKeep();
    // What a frame is kept on as it is framed, its content's room changes or it is restored: the
    // area, and as far past it as the frame stands where it stands on its screen (isStandingOn).
    QRect standingBoundsGet(const QRect& area, const QRect& inside, const QMargins& margins) const;
    // Moved onto a screen other than the one it was fitted to: fitted to that one, once it
    // would show most of the window at the size it takes there; looked at again after a drag
    // once the button is up (dropLooked).
    void screenFollow(bool dropLooked = false);
    // The area, reaching as far as the frame stood past an edge of it onto another screen.
    static QRect astrideBoundsGet(const QRect& area, const QRect& stood);
    // Whether the window is being dragged with the mouse, its fit put off till the drop, when it
    // follows the restore and the screen again.
    bool dropAwait();
    // Moved on since it was fitted where dropped, a moment ago, with no button down meanwhile.
    bool isMovedOnAfterTheDrop();
    // Framed anew (shown, restored): fitted to its new frame and kept on the screen.
    void frameFollow();
    // Un-maximised: left where the window manager puts it, but for a frame larger than the area
    // or a size below the content's room, once the window manager has given it a size other than the
    // maximised one.
    void unmaximisedFollow();
    void maximisedSizeTake();
    bool isMaximisedSized() const;
    // Normal at its maximised size, where it stood at that size or larger.
    bool isRestoredAsMaximised() const;
    // Said normal in the borderless frame it was maximised in, one way still the maximised length.
    bool isRestoredAWayOnly() const;
    static bool isBorderless(const QMargins& frame);
    bool isNormallyFramed() const;
    // Whether the restore can be taken now: at once where it needs no fit and was framed before
    // the maximise, otherwise once the window stands where heard, in the normal state on the
    // display too.
    bool isRestoreHeard() const;
    void restoredKeep();
    // Fitted as restored, from that place.
    void restoredFitGive(const QPoint& from);
    // The room its content takes on the area it stands on.
    QSize roomGet() const;
    // Smaller than its content's room on the area, either way.
    bool isBelowTheRoom() const;
    // Its minimum is that room, both ways.
    bool isRoomAsked() const;
    // Before its last maximise it stood smaller than the minimum it had then, either way.
    bool isStoodBelowTheMinimum() const;
    // The window manager's next move after a restore the program fitted, brought onto the area
    // where it leaves the frame past it.
    void restoredMoveKeep();
    // Whether the frame stands where the one the window was restored with met the area's right
    // or bottom edge.
    bool isPlacedForTheFrameRestored(const QSize& restored) const;
    // Restored at a size the program has yet to fit: below its content's room, or past the area
    // where the user did not leave it so.
    bool isRestoredUnfitted() const;
    bool isFramedAnew() const;
    // Framed now, and never seen in its normal frame: maximised before it was framed.
    bool isFramedOnlyMaximised() const;
    bool isFramedMaximised() const;
    // Where the frame goes to be inside the area, its left and top edges first.
    static QPoint keptInside(const QRect& frame, const QRect& area);
    // Where the frame goes on the bounds: cut at their right and bottom edges, its top-left kept
    // but for what its least frame lacks there, for the near edges, or for a title bar on no
    // screen.
    QRect keptOnto(const QRect& frame, const QSize& leastFrame, const QRect& bounds) const;
    // Its title bar on a screen's trusted area.
    bool isTitleBarShown(const QRect& frame) const;
    // Resized where it stands, its top-left corner on another screen than most of it.
    bool isResizedAstride(const QRect& kept) const;
    // The bounds, reaching to the top and left edges their screen's trusted area has.
    static QRect nearBoundsGet(const QRect& bounds);
    // Keeps the frame it has in the normal state, once it shows in that state with one.
    void normalFrameTake();
    // The frame the window has in the normal state: the one it last had there, or until it has
    // been shown so the one it has now (none before it first shows).
    QMargins frameGet() const;
    // As the window system has it, or before the window is framed the one the window manager
    // announced.
    QMargins frameNowGet() const;
    QRect frameRectGet() const;
    // Its minimum, and unless maximized its size, fitted to the area: what it was to grow by
    // past an area it wants still. Given from the place, kept on the bounds.
    void areaFit(const QRect& area, const QRect& keptOn, const QPoint& from);
    // The size it wants: what it has, and what an area withheld, less what it took for the
    // scroll bars alone.
    QSize wantedSizeGet() const;
    struct areaSize {
        QSize taken;
        QSize withheld;
        QSize barsRoom;
    };
    // What the window takes of the size it wants on the area, no less than the minimum it has
    // there: what the area withholds of it, and what the scroll bars take beyond it.
    areaSize sizeOn(const QRect& area, const QSize& wanted) const;
    // What the window takes of the width it wants on the area; the rest is withheld.
    int widthTake(int wanted, const QRect& area);
    // Resizes the window to a size of the program's choosing, which it keeps.
    void sizeGive(const QSize& size);
    // As sizeGive, the inside placed at from and its frame kept onto the bounds (keptOnto), no
    // smaller than the least size given; by its frame once that is known, before (not yet shown)
    // by its inside.
    // Size and place go in one request: a window manager told of the size where the window stood
    // may place it for that size before it hears the place (xfwm4 moved a window fitted to a
    // shorter monitor back onto the other).
    void placeGive(const QSize& size, const QSize& least, const QRect& keptOn, const QPoint& from);
    // Given another size than the program's, in the normal state, the window wants that size.
    void givenSizeFollow();
    void minimumWidthSet(std::int32_t width, const QRect& area);
    // The screen keeps the room it needs; the window's minimum is that room where the area
    // holds it, and otherwise the area, scrolling the screen.
    void minimumsApply(const QRect& area);
    // The minimum on the area, the content's given: the window's is given apart.
    QSize minimumOn(const QRect& area);
    void minimumGive(const QSize& minimum);
    // The minimum, and the size and place as placeGive gives them, in the order that leaves
    // Qt nothing to resize on its own.
    void fittedGive(const QSize& minimum, const QSize& size, const QRect& keptOn, const QPoint& from);
    // The largest inside whose frame the area holds; no limit without a screen.
    QSize insideLimitGet(const QRect& area) const;
    // The pixels a length may be off by, rounded to the screen's.
    int roundingGet() const;
    void activitySet(bool active);
    void hintsApply();

    ui::ScrollBox* sbxDevice_ = nullptr;
    // The scroll box's content.
    ui::Layout* pnlDevice_ = nullptr;

    QStringList arguments_;
    deviceSearchOptions deviceSearch_;
    Handler handler_;
    OvI18nManagerClient i18nClient_;
    // A child of the window; gone once it has closed.
    hintManager* hintManager_ = nullptr;
    bool hintsEnabled_ = true;
    // Hints are off while the window is inactive and while a suppression holds.
    bool inactive_ = false;
    std::int32_t hintsSuppressions_ = 0;
    std::int32_t closeHolds_ = 0;
    // A close came while a hold was on.
    bool closeAsked_ = false;
    OvRpcMasterIntfPtr rpcMaster_;
    std::unique_ptr<OvRpcMasterIntfPtr> deviceLink_;
    std::unique_ptr<TFrmDeviceSelect> deviceSelect_;
    deviceScreen* frameTelmoOne_ = nullptr;
    deviceScreen* framePX420_ = nullptr;
    deviceFamily deviceFamily_ = deviceFamily::none;
    screenMode screenMode_ = screenMode::none;
    std::uint32_t defaultDevice_ = 0;
    textTable fileRows_;
    OvString fileSerial_;
    std::unique_ptr<OvAutoUpdater> autoUpdater_;
    bool autoUpdaterStarted_ = false;
    OvStreamIntfPtr settingsStream_;
    OvString settingsPath_;
    bool useSamplesPath_ = true;
    std::int32_t minWidth_ = 0;
    std::int32_t baseWidth_ = 0;
    std::int32_t minHeight_ = 0;
    // What the window was to grow by past its screen and did not get: a side panel wider than the
    // screen, shut again, narrows it by what it grew, and the width saved stays start after start.
    QSize withheld_;
    // What it took past the size it wanted for a screen's scroll bars: given back where they go, as
    // it is dragged from a narrower screen back onto a wide one.
    QSize barsRoom_;
    // The size the program last gave it, which the two above are of: moved and resized in one go
    // by a pager onto a wider screen, the window keeps the size the pager gave it.
    QSize givenSize_;
    // The frame it has in the normal state, once it has been shown so: maximised, its frame lacks
    // the borders it is restored with (xfwm4, fluxbox), and its fit is to the normal one.
    std::optional<QMargins> normalFrame_;
    // The size it had maximised. Maximised, or un-maximised while it still has that size, the
    // window manager has yet to restore it: its moves and frames are not followed meanwhile, or a
    // window manager that says it is normal first (openbox, icewm, fluxbox) has it fitted at the
    // area's size.
    QSize maximisedSize_;
    // From a maximise till the restore: xfwm4 frames the window anew before it says it is normal.
    bool restorePending_ = false;
    // A new minimum it was given while maximised, told the window manager once it is restored.
    std::optional<QSize> heldMinimum_;
    // Where it stood in the normal state before the maximise: restored at that size past the
    // area, it is as the user left it (a pager's resize past the area, then a maximise and a
    // restore); fitted as it is restored, it is fitted from that place, unless it was maximised
    // before it was framed.
    QRect stood_;
    // Restored past the area and fitted to it: the frame it was restored with, and when. The
    // window manager may move it for that frame a moment later (fluxbox).
    struct RestoredFit {
        QSize frameSize;
        std::int64_t fittedMs = 0;
    };
    std::optional<RestoredFit> restoredFit_;
    // Maximised, it has had a frame other than its normal one: un-maximising, xfwm4 gives the
    // normal frame back while the window still covers the area (one too large for a laptop's
    // screen at 150 %), and that frame is not yet the restore.
    bool maximisedFramed_ = false;
    // Maximised, it has had a frame without side borders: mapped maximised by xfwm4, never seen
    // framed normally, it knows its normal frame by the side borders that come back.
    bool maximisedBorderless_ = false;
    // The area its minimum was last fitted to: moved about one screen, it is not fitted again.
    QRect fittedArea_;
    // And the frame: framed anew once shown (fluxbox), it is fitted to the new frame.
    QMargins fittedFrame_;
    // Shown unframed: kept again once it is first on screen, where its frame is known (openbox
    // and icewm frame it as they map it, without a move).
    bool firstExposeAwaited_ = false;
    // The frame the window manager said it would give the window, asked as it first shows.
    std::optional<ui::FrameAnnounced> announcedFrame_;
    // A fit is put off till the window is dropped: dragged across two screens' seam, its width
    // changes once, where it is dropped.
    bool dropAwaited_ = false;
    // Fitted to the screen it was dropped on: where it stood then, and when. The window manager
    // may take the drag's last motion after the program found the button up (icewm on a busy
    // machine), and move the fitted window on a moment later, with no button down meanwhile.
    struct DropFit {
        QPoint at;
        std::int64_t fittedMs = 0;
    };
    std::optional<DropFit> dropFit_;
    // Shown once: kept as it first shows, by its inside, and framed anew only after that.
    bool shownOnce_ = false;
    // Stands where the program put it, centred and grown, till it has been kept framed: a frame
    // past the screen's edge is then of its own making, and fitted. A place restored from the
    // settings, and every one after, is the user's and the window manager's.
    bool placedByTheProgram_ = true;
    // Asks north-west gravity once shown: every window manager here puts such a window back where
    // it stood after its own steps (openbox, after a pager's move, misplaces one with static
    // gravity a title bar up).
    ui::WindowGravityKeeper gravity_{*this};
    std::uint32_t timeFormat_ = 0;
    std::uint32_t dateFormat_ = 0;
    bool colorEditorFull_ = false;
    // The automatic-update choice the file held, kept when the update library is missing.
    bool autoUpdateRead_ = true;
};

// The one main window, once start-up has made it.
extern TFrmMain* FrmMain;

// The "manuals" folder of the program's data folder, with a trailing separator.
OvString manualsPathGet();
