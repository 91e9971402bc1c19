#pragma once
// Marks a text that is shown translated although no translating call takes it here: a table
// entry translated where it is used, a ternary's other branch, a caption the translation manager
// translates later. The text is returned unchanged; the catalogue template's extraction looks
// for the marker.
//
//   constexpr const char16_t* captions[] = {ovText(u"Start"), ovText(u"Stop")};

template <typename Char> constexpr const Char* ovText(const Char* text) noexcept {
    return text;
}
