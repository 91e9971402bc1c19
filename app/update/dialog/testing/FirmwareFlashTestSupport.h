#pragma once
// Test equipment of the flashing road: firmware images served over HTTP from a local server,
// the offer of one version as a check leaves it in the dialog, and a record of the pause and
// resume events that the dialog posts to its screen.

#include "app/update/dialog/firmwareOffer.h"
#include "framework/events/OvEventSubscriber.h"
#include "platform/net/HttpLibrary.h"
#include "platform/net/testing/HttpTestServer.h"

#include <cstdint>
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

// The events of the screen's category, in order, with their payloads. A screen-side
// subscriber ahead of the screen's own; it consumes the ids given, so the screen never sees
// them.
class ScreenEvents : public OvEventSubscriber {
public:
    struct posted {
        std::uint32_t id;
        // -1 for an empty payload.
        std::int64_t payload;
        bool operator==(const posted&) const = default;
    };

    explicit ScreenEvents(const OvString& category, std::vector<std::uint32_t> consumed = {});
    void notify(const OvEventIntfPtr& event) override;

    std::vector<posted> seen;

private:
    std::vector<std::uint32_t> consumed_;
};

// Every queued event delivered.
void eventsDeliver();

} // namespace fwflashtest
