#pragma once
// The text of the box that tells why a serial port did not open. A port the system refused
// this user needs the user in the group that owns its device file, which is named unless its
// members get more than the ports (then the refusal alone is told); any other failure is most
// likely a port held by another program.
//
//   const bool refused = ovPortAccessRefused(port);
//   box(portNotOpenedText(port, refused, refused ? ovPortGroupGet(port) : std::nullopt));

#include "framework/comm/OvPortAccess.h"
#include "framework/core/OvString.h"

#include <QString>

#include <optional>

// In the interface's language; owner is the group of the refused port's device file.
QString portNotOpenedText(const OvString& port, bool refused,
                          const std::optional<OvPortGroup>& owner);
