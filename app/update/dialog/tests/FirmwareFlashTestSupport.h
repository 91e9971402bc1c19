#pragma once
// Test equipment of the flashing road: firmware images served over HTTP from a local server,
// the offer of one version as a check leaves it in the dialog, and a record of the pause and
// resume events that the dialog posts to its screen.

#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "app/update/dialog/firmwareOffer.h"
#include "framework/events/OvEventSubscriber.h"
#include "platform/net/HttpLibrary.h"
#include "platform/net/testing/HttpTestServer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fwflashtest {

// The local server, with the HTTP library set up for its life.
class ImageServer {
public:
    // An image of that many characters, hexadecimal digits.
    OvString imageUrl(std::uint32_t length) const;
    // A text of the server's patterns ("{http}/status/404").
    OvString url(const std::string& pattern) const;
    // Where the server answers with the text.
    OvString bodyUrl(const OvString& body) const;

private:
    net::HttpLibrary library_;
    net::test::HttpTestServer server_;
};

// One cast item.
struct castItem {
    OvString version;
    OvString url;
    std::uint32_t length = 0;
    std::uint32_t type = 2;
};

// The offer of the version from a cast of the items, as the check leaves it.
firmwareOffer offerOf(const OvString& version, const std::vector<castItem>& items);

// The offer of a version whose image the server holds, enciphered for the model word as the
// maker's side does it.
firmwareOffer imageOffer(const ImageServer& server, const OvString& modelWord, const OvString& version,
                         std::uint32_t imageType);

// The screen's pause and resume events, in order, with their payloads: a screen-side
// subscriber ahead of the screen's own. With consumeResume the screen never sees the resume.
class ScreenEvents : public OvEventSubscriber {
public:
    struct posted {
        std::uint32_t id;
        // -1 for an empty payload.
        std::int64_t payload;
        bool operator==(const posted&) const = default;
    };

    ScreenEvents(const OvString& category, std::uint32_t pauseId, std::uint32_t resumeId, bool consumeResume = false);
    void notify(const OvEventIntfPtr& event) override;

    std::vector<posted> seen;
    // Run as the pause reaches the subscriber, before the screen has it.
    std::function<void()> pauseArrives;

private:
    std::uint32_t pauseId_;
    std::uint32_t resumeId_;
    bool consumeResume_;
};

// The dialog's step: "Update" clicked, then "Remind me later" when no flashing began (a
// failure left the dialog open). A flashing that leaves the dialog open fails the test.
std::function<void(ui::Form&)> updateClick(TFrmFirmwareUpdt& dialog);

// Every queued event delivered.
void eventsDeliver();

} // namespace fwflashtest
