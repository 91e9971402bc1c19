#pragma once
// What the two selector modules share: a port whose display text names the family's model is
// opened for the identity record, and recognised when the record carries the family's type
// id; a port that named the model may also hold the family's bootloader, which a client of
// that bootloader recognises. A module object serves one port.

#include "app/devices/device.h"
#include "app/devices/deviceFamily.h"
#include "app/devices/deviceIdentity.h"
#include "app/update/bootloader.h"

#include <memory>

class deviceSelectorModule : public device {
public:
    // True when the text names the model and the instrument on the port is of the family.
    // A text without the model name leaves the port untouched.
    bool probe(const OvString& portText) override;
    // True when the display text names the family's model: the ports that probe opens.
    bool portTextNamesModel(const OvString& portText) const;
    // The handshake of a new bootloader client; false without touching the port unless the
    // last probe's text named the model.
    bool bootloaderProbe() override;
    // The model and serial number of the instrument the last probe recognised, else "NULL".
    OvString captionGet() const override;
    OvString bootloaderCaptionGet() const override;
    ovU32 familyIdGet() const override;

protected:
    struct familyTraits {
        const char16_t* modelName;
        ovU32 typeId;
        // The model name, blanks, "S/N:", two blanks and "%s" for the serial number.
        const char16_t* captionPattern;
        const char16_t* bootloaderCaption;
        deviceFamily family;
    };

    explicit deviceSelectorModule(const familyTraits& traits) : traits_(traits) {}

    // A client of the family's bootloader on the port, which opens the port.
    virtual std::unique_ptr<bootloader> bootloaderCreate() const = 0;

private:
    const familyTraits& traits_;
    deviceIdentity identity_{};
    bool identified_ = false;
    bool nameMatched_ = false;
};
