#include "app/update/dialog/tests/FirmwareFlashTestSupport.h"

#include "app/update/tests/FirmwareTestImages.h"
#include "framework/events/OvEventDispatcher.h"
#include "framework/reflection/OvVariant.h"

#include "platform/ui/Button.h"
#include "platform/ui/Rtti.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <chrono>
#include <string>

namespace fwflashtest {

OvString ImageServer::imageUrl(std::uint32_t length) const {
    return url("{http}/hex-digits/" + std::to_string(length));
}

OvString ImageServer::url(const std::string& pattern) const {
    return OvString::fromUtf8(server_.url(pattern));
}

OvString ImageServer::bodyUrl(const OvString& body) const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : OvString::toUtf8(body)) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    return url("{http}/bytes?hex=" + hex);
}

firmwareOffer imageOffer(const ImageServer& server, const OvString& modelWord, const OvString& version,
                         std::uint32_t imageType) {
    const OvString image = testImageFor(modelWord, version, imageType);
    return offerOf(version, {{version, server.bodyUrl(image), static_cast<std::uint32_t>(image.length()), imageType}});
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

ScreenEvents::ScreenEvents(const OvString& category, std::uint32_t pauseId, std::uint32_t resumeId,
                           bool consumeResume)
    : OvEventSubscriber(category, 1), pauseId_(pauseId), resumeId_(resumeId), consumeResume_(consumeResume) {}

void ScreenEvents::notify(const OvEventIntfPtr& event) {
    const std::uint32_t id = event->idGet();
    if (id != pauseId_ && id != resumeId_) {
        return;
    }
    if (id == pauseId_ && pauseArrives) {
        pauseArrives();
    }
    const OvVariant payload = event->payloadGet();
    seen.push_back({id, payload.typeGet() == OvVariant::VAR_EMPTY ? -1 : static_cast<std::int64_t>(payload.asULong())});
    if (id == resumeId_ && consumeResume_) {
        event->consume();
    }
}

std::function<void(ui::Form&)> updateClick(TFrmFirmwareUpdt& dialog) {
    return [&dialog](ui::Form& form) {
        ui::find<ui::Button>(&form, QStringLiteral("btnUpdate_"))->click();
        if (!dialog.isFlashing()) {
            ui::find<ui::Button>(&form, QStringLiteral("btnLater_"))->click();
            return;
        }
        QTimer::singleShot(std::chrono::seconds(10), &dialog, [&dialog] {
            if (dialog.isVisible()) {
                ADD_FAILURE() << "The flashing left the dialog open";
                dialog.close();
            }
        });
    };
}

void eventsDeliver() {
    while (OvEventDispatcher::eventProcess()) {
    }
}

} // namespace fwflashtest
