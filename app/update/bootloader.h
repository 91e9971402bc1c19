#pragma once
// The base of the bootloader clients. A client talks to an instrument waiting in its
// bootloader, on a serial channel at the rate its family's bootloader speaks: either a channel
// of its own on a port (the device finder's probe), closed again when the client goes, or the
// channel of the connected instrument, adopted and left open when the client goes (flashing).
// The channel is reached by name, as every serial channel of the program.
//
// Flashing does every step that is known of the bootloaders (the image deciphered, the
// opening exchange, the family's type id, the bootloader's kind or version) and then answers
// flashOutcome::notProvided: how the bootloaders take an image is not known, and unknown
// commands could leave an instrument unusable, so none are sent.

#include "app/update/firmwareProgress.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/core/OvTypes.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <cstdint>
#include <functional>
#include <optional>

class bootloader {
public:
    // A client on its own port closes it; an adopted channel stays open.
    virtual ~bootloader();
    bootloader(const bootloader&) = delete;
    bootloader& operator=(const bootloader&) = delete;

    // True when a bootloader of the client's family answered its opening request.
    virtual bool handshake() = 0;
    // True when the bootloader still answers.
    virtual bool ping() = 0;
    // Flashes the image (the downloaded text, deciphered with version and imageType) and
    // gives a flashOutcome; the base answers notProvided.
    virtual std::int32_t flash(const OvString& image);
    // The family's model name, as the firmware dialog knows the instrument.
    virtual OvString deviceName() const = 0;
    // The step after flashing, letting the instrument start its firmware; the base does
    // nothing.
    virtual void finish();
    // The rate the family's bootloader speaks, in baud.
    virtual ovU32 baudRate() const = 0;

    // Where the client reports its progress while it flashes; none by default.
    void progressBarSet(firmwareProgress* bar) { progress_ = bar; }
    // How the client waits (the pauses of finish); a real sleep by default, short in tests.
    void pauseSet(std::function<void(ovU32 ms)> pause);

    // The version being flashed and its image type, set before flash: they pick the key.
    OvString version;
    std::uint32_t imageType = 0;

protected:
    // Opens its own channel on the port at the rate; a port that does not open makes every
    // exchange fail.
    bootloader(const OvString& portName, ovU32 rate);
    // Adopts the channel, reopened at the rate unless it is open at that rate already.
    bootloader(const OvReflectedClassIntfPtr& channel, ovU32 rate);
    // A client without a line, whose every exchange fails: the base of test doubles.
    bootloader();

    // What a bootloader tells of itself in its opening reply.
    struct identity {
        ovU32 typeId = 0;
        // Its kind or version is one the client flashes.
        bool accepted = false;
    };
    // The known steps of flashing, in order: the deciphered image not empty, the opening
    // reply (none: no reply), the family's type id, an accepted kind or version. The outcome
    // of the first that fails, else the base's answer.
    std::int32_t knownStepsRun(const OvString& plainImage,
                               const std::function<std::optional<identity>()>& openingReply,
                               ovU32 familyTypeId);

    // Drops what the line holds, sends the request and gives what answers, at most
    // answerLength bytes; the wait ends after waitMs without a byte. Empty when the port is
    // not open or the request did not go out whole.
    OvBinBuffer exchange(const OvBinBuffer& request, ovU32 answerLength, ovU32 waitMs);
    // Reads and drops what arrives until the line is quiet, for at most as long as the longest
    // answer of an instrument in normal operation takes; the bytes dropped.
    ovU32 lineDrain();
    // The 32-bit word at the offset of a reply, low byte first.
    static ovU32 wordAt(const OvBinBuffer& reply, ovU32 offset);
    // Closes the channel and opens it again at the rate.
    void reopen(ovU32 rate);
    void pause(ovU32 ms) const { pause_(ms); }

    // The bar back to 0 with minimum 0, its maximum, its value; nothing without a bar.
    void progressReset();
    void progressMaxSet(std::int32_t maximum);
    void progressSet(std::int32_t value);

private:
    OvReflectedClassIntfPtr channel_;
    bool ownsPort_ = false;
    firmwareProgress* progress_ = nullptr;
    std::function<void(ovU32 ms)> pause_;
};
