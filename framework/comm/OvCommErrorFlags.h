#pragma once
// The line error flags a channel records after each error query, with their texts in the
// order in which error reports list them. The values are the classic serial-port codes that
// callers and stored logs already know.

#include "framework/core/OvText.h"
#include "framework/core/OvTypes.h"

namespace OvCommErrorFlags {

inline constexpr ovU32 rxOver = 0x0001;
inline constexpr ovU32 overrun = 0x0002;
inline constexpr ovU32 rxParity = 0x0004;
inline constexpr ovU32 frame = 0x0008;
inline constexpr ovU32 breakDetected = 0x0010;
inline constexpr ovU32 txFull = 0x0100;
inline constexpr ovU32 ioError = 0x0400;
inline constexpr ovU32 mode = 0x8000;

struct Text {
    ovU32 flag;
    const char16_t* text;
};

inline constexpr Text texts[] = {
    {mode, ovText(u"The requested mode is not supported, or the file handle is invalid.")},
    {breakDetected, ovText(u"The hardware detected a break condition.")},
    {frame, ovText(u"The hardware detected a framing error.")},
    {ioError, ovText(u"An I/O error occurred during communications with the device.")},
    {overrun, ovText(u"A character-buffer overrun has occurred. The next character is lost.")},
    {rxOver, ovText(u"An input buffer overflow has occurred. There is either no room in the input "
                    u"buffer, or a character was received after the end-of-file (EOF) character.")},
    {rxParity, ovText(u"The hardware detected a parity error.")},
    {txFull,
     ovText(u"The application tried to transmit a character, but the output buffer was full.")},
};

} // namespace OvCommErrorFlags
