#pragma once
// The line of one series in the PX420 screen's series selector: its number, results, mean and
// maximum activity, start and end centred under their column labels, then its description
// from the left edge of its label, all in the font of the list item that shows the line.
//
//   item->setText(ui::qt(px420SelectorLineText(series, item->font(), selectorLabels())));

#include "app/devices/px420Series.h"
#include "framework/core/OvString.h"

class QFont;
class QLabel;

// The selector's column labels, left to right, as the header row places them.
struct px420SelectorLabels {
    const QLabel& number;
    const QLabel& points;
    const QLabel& average;
    const QLabel& maximum;
    const QLabel& start;
    const QLabel& end;
    const QLabel& description;
};

// A series without points gives one blank. The medium is not shown.
OvString px420SelectorLineText(const px420Series& series, const QFont& font, const px420SelectorLabels& labels);
