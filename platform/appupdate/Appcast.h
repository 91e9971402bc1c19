#pragma once
// The appcast as this library reads it (docs/appcast.md): an RSS document whose items each name
// a version and the page that offers it. Only the newest item matters.

#include "platform/appupdate/UpdateVersion.h"

#include <optional>
#include <string>
#include <string_view>

namespace appupdate {

struct AppcastItem {
    std::string versionText;
    UpdateVersion version;
    // An http or https address.
    std::string page;
};

// The newest item, or nothing when the document is not well-formed XML, holds no item, or any
// item lacks a version, has one that is not a number sequence, or lacks an http(s) page.
std::optional<AppcastItem> appcastNewestItem(std::string_view document);

} // namespace appupdate
