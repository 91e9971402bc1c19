#include "app/update/dialog/testing/FirmwareFlashTestSupport.h"

#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace fwflashtest {

OvString ImageServer::imageUrl(std::uint32_t length) const {
    return url("{http}/hex-digits/" + std::to_string(length));
}

OvString ImageServer::url(const std::string& pattern) const {
    return OvString::fromUtf8(server_.url(pattern));
}

firmwareOffer offerOf(const OvString& version, const std::vector<castItem>& items) {
    OvString text = u"<updateCast>";
    for (const castItem& item : items) {
        text += OvString(u"<item version=\"") + item.version + u"\" url=\"" + item.url + u"\" length=\"" +
                OvString::fromUtf8(std::to_string(item.length)) + u"\" type=\"" +
                OvString::fromUtf8(std::to_string(item.type)) + u"\"/>";
    }
    text += u"</updateCast>";
    firmwareOffer offer;
    EXPECT_EQ(updateCastParse(text, offer.cast), 0) << OvString::toUtf8(text);
    offer.version = version;
    return offer;
}

ScreenEvents::ScreenEvents(const OvString& category, std::vector<std::uint32_t> consumed)
    : OvEventSubscriber(category, 1), consumed_(std::move(consumed)) {}

void ScreenEvents::notify(const OvEventIntfPtr& event) {
    const OvVariant payload = event->payloadGet();
    seen.push_back({event->idGet(), payload.typeGet() == OvVariant::VAR_EMPTY ? -1 : static_cast<std::int64_t>(payload.asULong())});
    if (std::find(consumed_.begin(), consumed_.end(), event->idGet()) != consumed_.end()) {
        event->consume();
    }
}

void eventsDeliver() {
    while (OvEventDispatcher::eventProcess()) {
    }
}

} // namespace fwflashtest
