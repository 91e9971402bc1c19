#pragma once
// The maker's addresses the program uses: the download area of its update feeds and the two
// web sites. Settings of the program, with these defaults.

namespace shellAddresses {

inline constexpr const char16_t* feedBase = u"https://dl.velnik-tor.example/dl/telmolab";
inline constexpr const char16_t* webSiteRu = u"velnik-tor.example.ru";
inline constexpr const char16_t* webSite = u"velnik-tor.example.com";

} // namespace shellAddresses
