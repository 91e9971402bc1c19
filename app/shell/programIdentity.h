#pragma once
// How the program names itself: in its windows, to the update library and in its files.

namespace programIdentity {

inline constexpr const char16_t* title = u"Telmovia";
inline constexpr const char16_t* version = u"1.3";
// The catalogue domain of the program's texts.
inline constexpr const char16_t* shortName = u"TelmoLab";
// The maker as the update library knows it.
inline constexpr const char16_t* updateCompany = u"Vardo-Instruments";

} // namespace programIdentity
