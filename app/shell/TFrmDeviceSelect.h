#pragma once
// The dialog in which the user picks one of the instruments found on the serial ports, or
// chooses to load a data file. Its finder starts searching when the dialog is made; the main
// window waits for the first search, shows the dialog only when that did not find exactly one
// instrument, then opens the chosen port and frees the dialog. The dialog owns the channel and
// the RPC master that the finder probes with and that serve the chosen instrument afterwards.
//
//   TFrmDeviceSelect dialog(mainWindow);
//   if (dialog.searchDoneWait() == 1 || dialog.showModal() == ui::mrOk) {
//       OvRpcMasterIntfPtr master = dialog.selectedOpen();
//   }

#include "app/devices/deviceFamily.h"
#include "app/shell/deviceFinder.h"
#include "app/shell/deviceScreen.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvTypes.h"
#include "framework/events/OvEventSubscriber.h"
#include "framework/gui/widgets/OvI18nManagerClient.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "platform/ui/Form.h"

#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

class QResizeEvent;

namespace ui {
class Action;
class ActionList;
class Button;
class Layout;
class ListBox;
class Rectangle;
} // namespace ui

// How a device selection dialog searches: the communication library's port list unless a
// lister is given, the protocol's wait for an answer unless one is given (a busy test machine
// needs more), the device files' access rights unless a refusal check is given, and what it
// asks of each port.
struct deviceSearchOptions {
    deviceFinder::portLister lister;
    ovU32 answerWaitMs = 0;
    deviceFinder::refusalCheck refused;
    portQuestions asked = portQuestions::deviceAndBootloader;
};

class TFrmDeviceSelect : public ui::Form {
    Q_OBJECT

public:
    // "Load Data" ends the dialog with this modal result.
    static constexpr int offlineResult = 5;
    // The longest wait for the first search: a port that hangs every probe must not keep the
    // program from coming up. The dialog, shown then, goes on listing what the finder finds.
    static constexpr std::int64_t searchWaitLimitMs = 20000;
    // Room beside an item's text in the list.
    static constexpr int itemTextPadding = 16;
    // The buttons' designed width, and the room beside a longer text that widens them.
    static constexpr int buttonWidth = 75;
    static constexpr int buttonTextPadding = 12;

    explicit TFrmDeviceSelect(QWidget* owner, deviceSearchOptions how = {});
    ~TFrmDeviceSelect() override;

    // Blocks until the finder's first search is done, or its time is up; with exactly one
    // instrument found, selects it even though its list item may not have arrived yet. The
    // number of instruments found.
    std::int32_t searchDoneWait();
    // Stops the finder and opens the selected instrument's port on the dialog's channel, the
    // window going on meanwhile; the dialog's master on it, or an empty holder when nothing is
    // selected or the port did not open.
    OvRpcMasterIntfPtr selectedOpen();
    // Of the selected instrument; none (0) without a selection.
    deviceFamily selectedFamilyGet() const;
    screenMode selectedModeGet() const;
    OvString selectedPortGet() const;
    OvString selectedTextGet() const;
    // A port of the finder's last cycle that the system refused this user; empty when none.
    OvString refusedPortGet() const;

    bool offlineRequestedGet() const { return offlineRequested_; }
    // Before the dialog is shown again after a "Load Data" that opened nothing.
    void offlineRequestClear() { offlineRequested_ = false; }
    std::int32_t selectionGet() const { return selection_; }
    // Ends the search, the window going on while the probe under way ends; from then on the
    // channel and master are free for the chosen instrument.
    void finderStop();
    // Searches again after a stop, with the instruments found so far.
    void searchResume();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Handler : public OvEventSubscriber {
    public:
        explicit Handler(TFrmDeviceSelect& dialog);
        void notify(const OvEventIntfPtr& event) override;

    private:
        TFrmDeviceSelect& dialog;
    };

    void formBuild();
    void textsUpdate();
    // The button column as wide as the longest of the texts needs, never narrower than designed.
    void buttonsWidthFit(const QStringList& texts);
    void actBtnOk_Update();
    void btnOffline_Click();
    std::optional<deviceSelectionEntry> selectedEntryGet() const;

    void itemSelect(std::int32_t index);
    void itemAdd(const OvString& text);
    void itemRemove(std::int32_t index);
    void widthFit(const QString& text);

    ui::Rectangle* rFrm_ = nullptr;
    ui::Layout* layDevices_ = nullptr;
    ui::ListBox* lstAvalibleDevices_ = nullptr;
    ui::Layout* layBtns_ = nullptr;
    ui::Button* btnOK_ = nullptr;
    ui::Button* btnOffline_ = nullptr;
    ui::ActionList* act_ = nullptr;
    ui::Action* actBtnOk_ = nullptr;

    int minWidth_ = 0;
    int minHeight_ = 0;
    OvRpcMasterIntfPtr rpcMaster_;
    OvReflectedClassIntfPtr channel_;
    OvI18nManagerClient i18nClient_;
    bool offlineRequested_ = false;
    // The list's item index, which the finder reads at each cycle.
    std::atomic<std::int32_t> selection_{-1};
    std::unique_ptr<deviceFinder> finder_;
    Handler handler_;
};
