#pragma once
// A caption longer in some language than its designed room: its face shrinks from the
// designed size until the text fits, down to a floor, and gets the designed size back in a
// language whose text fits.
//
//   captionFit(*lblLiveAvg_, liveValueFontSize);

#include <QtGlobal>

class QLabel;

// The size in pixels, as ui::fontSizeSet takes it; the room is the caption's designed width,
// or for a docked caption the width it has now.
void captionFit(QLabel& caption, qreal designedPixels);
