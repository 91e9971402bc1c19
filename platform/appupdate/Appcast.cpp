#include "platform/appupdate/Appcast.h"

#include <pugixml.hpp>

namespace appupdate {

namespace {

bool isWebPage(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::optional<AppcastItem> itemRead(const pugi::xml_node& item) {
    const std::string versionText = item.child_value("sparkle:version");
    const std::string page = item.child_value("link");
    const std::optional<UpdateVersion> version = UpdateVersion::parse(versionText);
    if (!version || !isWebPage(page)) {
        return std::nullopt;
    }
    return AppcastItem{versionText, *version, page};
}

} // namespace

std::optional<AppcastItem> appcastNewestItem(std::string_view document) {
    pugi::xml_document xml;
    if (!xml.load_buffer(document.data(), document.size())) {
        return std::nullopt;
    }
    std::optional<AppcastItem> newest;
    for (const pugi::xml_node& node : xml.child("rss").child("channel").children("item")) {
        std::optional<AppcastItem> item = itemRead(node);
        // One broken item makes the whole appcast suspect.
        if (!item) {
            return std::nullopt;
        }
        if (!newest || item->version > newest->version) {
            newest = std::move(item);
        }
    }
    return newest;
}

} // namespace appupdate
