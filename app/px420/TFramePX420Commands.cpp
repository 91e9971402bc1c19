// The buttons that act on the instrument (start and stop a series, download and erase the
// stored series, set the clock) and the switch between table and chart. They only queue the
// worker's commands; the answers come back as events.

#include "app/px420/TFramePX420.h"

#include "app/devices/px420WorkerCommand.h"
#include "framework/core/OvText.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr std::uint32_t controlStart = 2;
constexpr std::uint32_t controlStop = 1;

std::int32_t commandId(px420WorkerCommand command) {
    return static_cast<std::int32_t>(command);
}

// A destructive command asks first; No is the default.
bool confirmed(const char16_t* text, const char16_t* caption) {
    return ui::messageBox(ovUiTranslated(text), ovUiTranslated(caption), ui::BoxButtons::yesNo, ui::BoxIcon::warning,
                          ui::idNo) == ui::idYes;
}

} // namespace

void TFramePX420::actBtnStartStop_Execute() {
    actBtnStartStop_->enabledSet(false);
    const std::uint32_t control = measurementState_ == 1 ? controlStart : controlStop;
    workerCommandPost(commandId(px420WorkerCommand::measurementControl), OvVariant(control));
}

void TFramePX420::btnDataDownload_Click() {
    // Without a connection the worker would drop the command unrun, and no outcome would
    // ever hide the overlay.
    if (!worker_.connectedGet()) {
        return;
    }
    downloadingShow(true);
    worker_.downloadAsk();
}

void TFramePX420::btnDataDelete_Click() {
    if (confirmed(ovText(u"All saved data will be lost. Are you sure?"), ovText(u"Delete"))) {
        workerCommandPost(commandId(px420WorkerCommand::storageErase), OvVariant(0));
    }
}

void TFramePX420::btnTimeSync_Click() {
    if (confirmed(ovText(u"Current measurement will be lost. Are you sure?"),
                  ovText(u"Clock Synchronization"))) {
        workerCommandPost(commandId(px420WorkerCommand::clockSet), OvVariant(0));
        workerCommandPost(commandId(px420WorkerCommand::poll), OvVariant(0));
    }
}

void TFramePX420::actBtnDataMode_Execute() {
    viewMode_ = viewMode_ == 0 ? 1 : 0;
    viewModeShow();
}

void TFramePX420::viewModeShow() {
    dataGrid_->setVisible(viewMode_ != 0);
    chart_->setVisible(viewMode_ == 0);
}

void TFramePX420::workerCommandPost(std::int32_t command, const OvVariant& payload) {
    worker_.queue().post(command, payload);
    worker_.start();
}
