#pragma once
// The firmware update dialog of an instrument screen, built hidden with the screen. It checks
// the maker's feed for a newer firmware of the instrument and, before and after flashing it,
// tells its screen to let go of the instrument and to take it back, by events of the screen's
// category. For now it takes the check requests and keeps the last one; the feed check and the
// flashing come with the update work.
//
//   firmwareDialog_ = new TFrmFirmwareUpdt(this, u"PX420", castUrl, OvString(), OvString());
//   firmwareDialog_->screenEventsSet(px420EventCategory, 14, 15);
//   firmwareDialog_->checkStart(serial, version, u"en", true);

#include "framework/core/OvString.h"
#include "platform/ui/Form.h"

#include <cstdint>

class TFrmFirmwareUpdt : public ui::Form {
    Q_OBJECT

public:
    // An empty ban-list or forced-update address stands for the main data module's.
    TFrmFirmwareUpdt(QObject* owner, const OvString& deviceName, const OvString& updateCastUrl,
                     const OvString& banListUrl, const OvString& forcedUpdateUrl);

    // The events posted around a flashing: the pause id before it, the resume id after it.
    void screenEventsSet(const OvString& category, std::uint32_t pauseId, std::uint32_t resumeId);
    // Checks the feed for the instrument; a silent check shows no errors and no "latest
    // version" message. The serial text "boot" stands for an instrument in its bootloader.
    void checkStart(const OvString& serial, const OvString& version, const OvString& languageCode,
                    bool silent);

    // The screen could not hand the instrument over for flashing (it was lost before the pause):
    // the user is told, and no update starts.
    void instrumentMissingReport();

    // What it was given, for the screens' tests.
    struct checkRequest {
        OvString serial;
        OvString version;
        OvString languageCode;
        bool silent = false;
    };
    std::uint32_t checksStartedGet() const { return checksStarted_; }
    std::uint32_t instrumentsMissingGet() const { return instrumentsMissing_; }
    const checkRequest& lastCheckGet() const { return lastCheck_; }
    const OvString& deviceNameGet() const { return deviceName_; }
    const OvString& updateCastUrlGet() const { return updateCastUrl_; }
    const OvString& banListUrlGet() const { return banListUrl_; }
    const OvString& forcedUpdateUrlGet() const { return forcedUpdateUrl_; }
    const OvString& eventCategoryGet() const { return eventCategory_; }
    std::uint32_t pauseIdGet() const { return pauseId_; }
    std::uint32_t resumeIdGet() const { return resumeId_; }

private:
    OvString deviceName_;
    OvString updateCastUrl_;
    OvString banListUrl_;
    OvString forcedUpdateUrl_;
    OvString eventCategory_;
    std::uint32_t pauseId_ = 0;
    std::uint32_t resumeId_ = 0;
    checkRequest lastCheck_;
    std::uint32_t checksStarted_ = 0;
    std::uint32_t instrumentsMissing_ = 0;
};
