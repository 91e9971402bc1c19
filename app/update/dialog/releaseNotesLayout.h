#pragma once
// The layout of the release notes in the firmware dialog's memo, which does not wrap on its
// own: each document is cut into lines at its CR LF pairs, a line wider than the memo is
// wrapped at spaces with continuation lines indented by five blanks, and the documents follow
// one another, one a line apart. Measuring is handed in, so the rules can be checked with any
// widths; the dialog measures in the memo's font.
//
//   const OvStringArray lines = releaseNotesLines(notes, memoWidth, [&font](const OvString& text) {
//       return textWidthGet(font, text);
//   });

#include "framework/core/OvString.h"

#include <cstdint>
#include <functional>

// The width of a text on one line.
using releaseNotesMeasure = std::function<float(const OvString& text)>;

// Written at every wrap point: a line break and the five-blank indent.
inline constexpr const char16_t* releaseNotesIndent = u"\r\n     ";
// What the memo keeps free at its right: the text may use its width less this.
inline constexpr float releaseNotesRightMargin = 16;

// The width the notes may use in a memo of this width, truncated to whole pixels.
std::int32_t releaseNotesWidthGet(float memoWidth);

// One document laid out for the width: its CR of every CR LF dropped, the LF kept at the head
// of the next line; a line wider than the width wrapped at spaces, words never split. A line
// that holds a word too wide for an indented line stays whole.
OvString releaseNoteLayout(const OvString& document, std::int32_t width, const releaseNotesMeasure& measure);

// The lines the memo shows for the documents, in order, one line break between two of them.
// Built as the memo keeps text: CR LF, CR and LF each end a line; a text that ends with CR LF
// keeps an empty last line, one that ends with a lone break does not. So a document that ends
// with CR LF leaves no blank line before the next one, and an empty document one empty line.
OvStringArray releaseNotesLines(const OvStringArray& notes, float memoWidth, const releaseNotesMeasure& measure);
