#pragma once
// What the screens ask of the desktop: open a file or a link with its program, put a text on
// the clipboard, and measure how wide a text is on one line; and the small float helpers that
// the layouts and the colour editor share.
//
//   shellOpen(u"mailto:service@example.com");
//   const float width = textWidthGet(label->font(), caption);

#include "framework/core/OvString.h"

class QFont;
class QLabel;

// Hands the target to the desktop; what it does with it is not reported (see ui::Shell).
void shellOpen(const OvString& target);
// Nothing happens without a clipboard.
void clipboardCopy(const OvString& text);

// The width of the text on one line in the font; 0 for the empty text.
float textWidthGet(const QFont& font, const OvString& text);
// The same for the control's own text in its own font.
float textControlWidthGet(const QLabel& control);

// The larger of two; b when they are equal.
float max2(float a, float b);
float max3(float a, float b, float c);
float min3(float a, float b, float c);
