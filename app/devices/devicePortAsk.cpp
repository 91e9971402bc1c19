#include "app/devices/devicePortAsk.h"

#include "app/devices/failureLog.h"
#include "app/devices/px420SelectorModule.h"
#include "app/devices/telmoOneSelectorModule.h"
#include "framework/core/OvLocale.h"
#include "framework/reflection/OvVariant.h"

namespace {

deviceSelectionEntry entryOf(const device& module, const OvString& portName, OvString listText,
                             std::uint32_t startMode) {
    return {portName, std::move(listText), static_cast<deviceFamily>(module.familyIdGet()),
            startMode};
}

std::optional<deviceSelectionEntry> answersOf(device& module, const OvString& portName,
                                              const OvString& portText, portQuestions asked) {
    if (module.probe(portText)) {
        return entryOf(module, portName, module.captionGet(), deviceSelectionEntry::deviceMode);
    }
    if (asked == portQuestions::deviceAndBootloader && module.bootloaderProbe() && module.bootloaderCheck() &&
        module.bootloaderProbe()) {
        return entryOf(module, portName, module.bootloaderCaptionGet(),
                       deviceSelectionEntry::bootloaderMode);
    }
    return std::nullopt;
}

// After a failure the port may have been left open on the dialog's channel.
void portCloseAfterFailure(device& module) {
    try {
        module.close();
    } catch (...) {
        // Nothing more can be done about this port in this scan.
    }
}

// One module's answers about the port it was connected to; a failure is logged and leaves
// the port unrecognised.
std::optional<deviceSelectionEntry> moduleAsk(device& module, const OvString& portText, portQuestions asked) {
    const OvString portName = module.portNameGet();
    try {
        return answersOf(module, portName, portText, asked);
    } catch (...) {
        failureLog(OvString::format(OvLocale::defaultGet(), u"Failed to probe port '%s'",
                                    OvVariant(portName)));
    }
    portCloseAfterFailure(module);
    return std::nullopt;
}

} // namespace

std::optional<deviceSelectionEntry> devicePortAsk(const OvReflectedClassIntfPtr& channel,
                                                  const OvRpcMasterIntfPtr& master,
                                                  const OvString& portName,
                                                  const OvString& portText,
                                                  portQuestions asked) {
    telmoOneSelectorModule telmoOne;
    telmoOne.connectionSet(channel, master, portName);
    if (auto entry = moduleAsk(telmoOne, portText, asked)) {
        return entry;
    }
    px420SelectorModule px420;
    px420.connectionSet(channel, master, portName);
    return moduleAsk(px420, portText, asked);
}

bool devicePortIsOpened(const OvString& portText) {
    return telmoOneSelectorModule().portTextNamesModel(portText) ||
           px420SelectorModule().portTextNamesModel(portText);
}
