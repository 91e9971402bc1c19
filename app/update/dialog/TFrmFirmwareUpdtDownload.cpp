// The offered image, fetched aside while the offer stays open: the bar follows the bytes as
// they come, and "Remind me later" (or closing the dialog any other way) abandons it.

#include "app/update/dialog/TFrmFirmwareUpdt.h"

#include "app/update/dialog/firmwareHttpGet.h"
#include "platform/ui/Button.h"
#include "platform/uicore/OvMainThread.h"

#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

// How often the download looks whether the dialog is still open.
constexpr int closedCheckMs = 50;

} // namespace

bool TFrmFirmwareUpdt::imageDownload(const OvString& url, std::uint32_t length, OvString& image) {
    const bool updateEnabled = btnUpdate_->isEnabled();
    const bool skipEnabled = btnSkip_->isEnabled();
    btnUpdate_->setEnabled(false);
    btnSkip_->setEnabled(false);
    progress.minimum = 0;
    progress.maximum = static_cast<std::int32_t>(length);
    progress.value = 0;
    timerPb_.enabledSet(true);
    // A dialog that was open and is closing or has closed meanwhile was left by the user.
    std::atomic<bool> abandoned{false};
    const bool open = isVisible() && modalResultGet() == ui::mrNone;
    QTimer closedCheck;
    QObject::connect(&closedCheck, &QTimer::timeout, [&] {
        if (open && (!isVisible() || modalResultGet() != ui::mrNone)) {
            abandoned = true;
        }
    });
    closedCheck.start(closedCheckMs);
    const auto controlsBack = [&] {
        timerPb_.enabledSet(false);
        progress.value = 0;
        pb_->setValue(0);
        btnUpdate_->setEnabled(updateEnabled);
        btnSkip_->setEnabled(skipEnabled);
    };
    try {
        OvMainThread::runAside(
            [&] {
                image = firmwareHttpGet(*http_, url, [&](std::size_t received, std::size_t) {
                    progress.value = static_cast<std::int32_t>(std::min<std::size_t>(received, length));
                    return !abandoned;
                });
            },
            OvMainThread::Input::taken);
    } catch (...) {
        controlsBack();
        throw;
    }
    controlsBack();
    return !abandoned;
}
