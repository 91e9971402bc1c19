#include "app/shell/TFrmDeviceSelect.h"

#include "app/shell/TDmMain.h"
#include "framework/comm/OvChannelIoFactory.h"
#include "framework/comm/OvChannelIoIntf.h"
#include "framework/comm/OvRpcMaster.h"
#include "framework/core/OvLocale.h"
#include "framework/core/OvThread.h"
#include "framework/events/OvEventIntf.h"
#include "framework/gui/widgets/OvCoreGuiUtilities.h"
#include "framework/gui/widgets/OvUiTranslated.h"
#include "framework/reflection/OvVariant.h"
#include "platform/ui/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"
#include "platform/uicore/OvMainThread.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::int32_t serialRate = 9600;

// The first value of a list, or the value itself.
OvVariant firstValueOf(const OvVariant& payload) {
    return payload.isIndexed() ? payload.itemGet(OvVariant(0)) : payload;
}

} // namespace

TFrmDeviceSelect::Handler::Handler(TFrmDeviceSelect& dialog)
    : OvEventSubscriber(deviceFinder::eventCategory, 1000), dialog(dialog) {}

void TFrmDeviceSelect::Handler::notify(const OvEventIntfPtr& event) {
    if (OvString::compare(event->categoryGet(), deviceFinder::eventCategory, false, OvLocale::defaultGet()) != 0) {
        return;
    }
    const OvVariant payload = event->payloadGet();
    switch (event->idGet()) {
    case deviceFinder::selectEvent:
        dialog.itemSelect(firstValueOf(payload).asLong());
        break;
    case deviceFinder::addEvent:
        dialog.itemAdd(payload.asString());
        break;
    case deviceFinder::removeEvent:
        dialog.itemRemove(firstValueOf(payload).asLong());
        break;
    default:
        break;
    }
    event->consume();
}

TFrmDeviceSelect::TFrmDeviceSelect(QWidget* owner, deviceSearchOptions how)
    : ui::Form(owner), i18nClient_(this, nullptr), handler_(*this) {
    formBuild();
    OvCoreGuiUtilities::formCenter(*this);
    minWidth_ = width();
    minHeight_ = height();
    rpcMaster_ = OvRpcMaster::create();
    if (how.answerWaitMs != 0) {
        rpcMaster_->packetTimeoutSet(how.answerWaitMs);
    }
    channel_ = OvReflectedClassIntfPtr(OvChannelIoFactory::channelCreate(u"OvChannelIoUart"));
    finder_ = std::make_unique<deviceFinder>(channel_, rpcMaster_, selection_, std::move(how.lister),
                                             std::move(how.refused), how.asked);
    lstAvalibleDevices_->onChange = [this] { selection_ = lstAvalibleDevices_->itemIndexGet(); };
    actBtnOk_->onUpdate = [this] { actBtnOk_Update(); };
    btnOffline_->onClick = [this] { btnOffline_Click(); };
    finder_->start(deviceFinder::threadPriority, false);
    textsUpdate();
    i18nClient_.onLocaleChanged = [this](QObject*) { textsUpdate(); };
    if (DmMain) {
        i18nClient_.managerSet(DmMain->i18nManager, true);
    }
}

TFrmDeviceSelect::~TFrmDeviceSelect() {
    // Its owner has stopped the search by now, unless the program is going down.
    finder_->stop();
}

void TFrmDeviceSelect::textsUpdate() {
    captionSet(ovUiTranslated(u"Please connect the device"));
    const QString select = ovUiTranslated(u"Select");
    const QString offline = ovUiTranslated(u"Load Data");
    // The button shows its action's text.
    actBtnOk_->textSet(select);
    btnOffline_->setText(offline);
    buttonsWidthFit({select, offline});
}

void TFrmDeviceSelect::buttonsWidthFit(const QStringList& texts) {
    const QFontMetrics metrics(btnOffline_->font());
    int widest = buttonWidth;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text) + buttonTextPadding);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{layBtns_, btnOK_, btnOffline_}) {
        ui::widthSet(control, static_cast<float>(widest));
    }
}

std::int32_t TFrmDeviceSelect::searchDoneWait() {
    // The start logo and the main window go on painting meanwhile.
    OvMainThread::waitLooping([this] { return finder_->searchDoneGet(); },
                              std::chrono::milliseconds(searchWaitLimitMs));
    const std::int32_t found = finder_->rowCountGet();
    if (found == 1) {
        itemSelect(0);
    }
    return found;
}

void TFrmDeviceSelect::finderStop() {
    if (finder_->stateGet() == OvThread::idle) {
        return;
    }
    // The probe under way ends first; the window goes on meanwhile.
    OvMainThread::runAside([this] { finder_->stop(); });
}

void TFrmDeviceSelect::searchResume() {
    if (finder_->stateGet() == OvThread::idle) {
        finder_->start(deviceFinder::threadPriority, false);
    }
}

std::optional<deviceSelectionEntry> TFrmDeviceSelect::selectedEntryGet() const {
    return finder_->rowGet(selection_);
}

OvRpcMasterIntfPtr TFrmDeviceSelect::selectedOpen() {
    finderStop();
    const std::optional<deviceSelectionEntry> entry = selectedEntryGet();
    if (!entry) {
        return OvRpcMasterIntfPtr();
    }
    channel_->propertySet(u"port", OvVariant(entry->portName));
    channel_->propertySet(u"baud", OvVariant(serialRate));
    bool opened = false;
    // The port lets the device settle once opened; the window goes on meanwhile.
    OvMainThread::runAside([this, &opened] { opened = channel_->call(u"open").asBool(); });
    if (!opened) {
        return OvRpcMasterIntfPtr();
    }
    rpcMaster_->channelSet(OvChannelIoIntfPtr(channel_));
    return rpcMaster_;
}

deviceFamily TFrmDeviceSelect::selectedFamilyGet() const {
    const std::optional<deviceSelectionEntry> entry = selectedEntryGet();
    return entry ? entry->family : deviceFamily::none;
}

screenMode TFrmDeviceSelect::selectedModeGet() const {
    const std::optional<deviceSelectionEntry> entry = selectedEntryGet();
    return entry ? static_cast<screenMode>(entry->startMode) : screenMode::none;
}

OvString TFrmDeviceSelect::selectedPortGet() const {
    const std::optional<deviceSelectionEntry> entry = selectedEntryGet();
    return entry ? entry->portName : OvString();
}

OvString TFrmDeviceSelect::selectedTextGet() const {
    const std::optional<deviceSelectionEntry> entry = selectedEntryGet();
    return entry ? entry->listText : OvString();
}

OvString TFrmDeviceSelect::refusedPortGet() const {
    return finder_->refusedPortGet();
}

void TFrmDeviceSelect::actBtnOk_Update() {
    const bool selected = selection_ >= 0;
    actBtnOk_->enabledSet(selected);
    if (selected && isVisible()) {
        btnOK_->setFocus();
    }
}

void TFrmDeviceSelect::btnOffline_Click() {
    offlineRequested_ = true;
}

void TFrmDeviceSelect::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    if (width() < minWidth_ || height() < minHeight_) {
        resize(std::max(width(), minWidth_), std::max(height(), minHeight_));
    }
}

void TFrmDeviceSelect::itemSelect(std::int32_t index) {
    lstAvalibleDevices_->itemIndexSet(index);
    selection_ = index;
}

void TFrmDeviceSelect::itemAdd(const OvString& text) {
    lstAvalibleDevices_->itemAdd(ui::qt(text));
    widthFit(ui::qt(text));
}

void TFrmDeviceSelect::widthFit(const QString& text) {
    // The serial number ends the text: the dialog widens rather than cut it off.
    const int needed = QFontMetrics(lstAvalibleDevices_->itemFontGet()).horizontalAdvance(text) + itemTextPadding;
    const int shortBy = needed - lstAvalibleDevices_->viewport()->width();
    if (shortBy > 0) {
        resize(width() + shortBy, height());
    }
}

void TFrmDeviceSelect::itemRemove(std::int32_t index) {
    if (index >= 0 && index < lstAvalibleDevices_->countGet()) {
        lstAvalibleDevices_->itemDelete(index);
    }
}
