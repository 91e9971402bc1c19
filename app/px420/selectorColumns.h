#pragma once
// The series selector's lines are plain text, padded with blanks so that each value stands under
// its column label; the labels shrink their font until their caption fits.
//
//   line = columnTextAppend(line, u"42", item->font(), *lblSelectorPoints_, true);

#include "framework/core/OvString.h"

class QFont;
class QLabel;

// The caption at 11.5 px, or down to 9.5 px in half steps until it fits the label's width.
void labelFontFit(QLabel& label);

// The line, blanks, then the text: starting under the label, or centred under it. A centred
// text wider than its label gets one blank; a line already past the place gets none.
OvString columnTextAppend(const OvString& line, const OvString& text, const QFont& font, const QLabel& label,
                          bool centred);
