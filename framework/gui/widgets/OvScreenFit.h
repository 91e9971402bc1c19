#pragma once
// Where a restored window may go: saved bounds can name a screen that is no longer attached,
// or a size larger than the screen now is.

#include <QRect>

// The bounds moved and shrunk into the available area of the attached screen they overlap
// most; bounds that overlap no screen are centred on the primary screen. Unchanged when there
// is no screen at all, or where their top edge lies on that screen alone and the area holds
// their size.
QRect ovScreenFit(const QRect& bounds);
