#pragma once
#include "framework/core/OvText.h"
// The maker's addresses the program uses: the download area of its update feeds, the two web
// sites and the customer service's contacts. Settings of the program, with these defaults.

namespace shellAddresses {

inline constexpr const char16_t* feedBase = u"https://dl.velnik-tor.example/dl/telmolab";
inline constexpr const char16_t* webSiteRu = u"velnik-tor.example.ru";
inline constexpr const char16_t* webSite = u"velnik-tor.example.com";

// The customer service as the dialog shows it without a catalogue. Its catalogue keys hold
// these texts, so a language's catalogue that has the keys gives its own. The number lies in a
// range no subscriber has (Russian numbers never start with 0 after the area code).
inline constexpr const char16_t* supportEmail = ovText(u"support@velnik-tor.example.com");
inline constexpr const char16_t* supportPhone = u"+7 495 000-00-00";
// The office's town and time zone.
inline constexpr const char16_t* supportOffice = u"Moscow UTC+03:00";

} // namespace shellAddresses
