#pragma once
// The questions the device finder puts about one serial port: the TelmoOne module first, then
// the PX420 module, each asked whether the port holds its instrument in normal operation and
// otherwise whether it holds the family's bootloader. Whatever a module throws leaves the
// port unrecognised and closed, and never reaches the thread that asks. A port whose display
// text names neither family's model is never opened.
//
//   const auto entry = devicePortAsk(channel, master, port.name, port.displayText);
//   if (entry) { list.push_back(*entry); }
//   else if (devicePortIsOpened(port.displayText) && refused(port.name)) { ... }

#include "app/devices/deviceSelectionEntry.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/core/OvString.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <optional>

// What is asked of a port: whether it holds an instrument in normal operation and otherwise
// whether it holds the family's bootloader, or the first alone. A bootloader asked answers,
// and then waits on for its client: an instrument restarting from it is not asked.
enum class portQuestions { deviceAndBootloader, deviceOnly };

// The entry of the instrument or bootloader found on the port; none when neither module
// recognised it. portText is the port's display text: the system's description followed by
// the port name in parentheses, or the port name alone.
std::optional<deviceSelectionEntry> devicePortAsk(const OvReflectedClassIntfPtr& channel,
                                                  const OvRpcMasterIntfPtr& master,
                                                  const OvString& portName,
                                                  const OvString& portText,
                                                  portQuestions asked = portQuestions::deviceAndBootloader);

// True when the questions open the port: its display text names a family's model.
bool devicePortIsOpened(const OvString& portText);
