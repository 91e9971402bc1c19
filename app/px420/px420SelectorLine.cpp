#include "app/px420/px420SelectorLine.h"

#include "app/data/valuetexts/textUtilities.h"
#include "app/px420/selectorColumns.h"

#include <initializer_list>

namespace {

struct column {
    const OvString& text;
    const QLabel& label;
};

// The selector shows one line a series: a break (CR LF, CR or LF) of a description shows as a blank.
OvString oneLineGet(OvString text) {
    textReplaceAll(text, u"\r\n", u" ");
    charReplace(text, u'\r', u' ');
    charReplace(text, u'\n', u' ');
    return text;
}

} // namespace

OvString px420SelectorLineText(const px420Series& series, const QFont& font, const px420SelectorLabels& labels) {
    if (series.points.empty()) {
        return u" ";
    }
    const px420SeriesTexts texts = series.summaryTextsGet();
    OvString line;
    for (const column& centred : std::initializer_list<column>{{texts.numberText, labels.number},
                                                               {texts.pointCountText, labels.points},
                                                               {texts.meanText, labels.average},
                                                               {texts.maxText, labels.maximum},
                                                               {texts.startText, labels.start},
                                                               {texts.endText, labels.end}}) {
        line = columnTextAppend(line, centred.text, font, centred.label, true);
    }
    return columnTextAppend(line, oneLineGet(texts.description), font, labels.description, false);
}
