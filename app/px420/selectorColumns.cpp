#include "app/px420/selectorColumns.h"

#include "app/data/services/platformServices.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Text.h"

#include <QLabel>

#include <cmath>

namespace {

constexpr qreal fitSizeLargest = 11.5;
constexpr qreal fitStep = 0.5;
constexpr int fitSteps = 4;
// The item's own inset before its text begins.
constexpr float itemTextInset = 11.0F;

} // namespace

void labelFontFit(QLabel& label) {
    qreal size = fitSizeLargest;
    ui::fontSizeSet(&label, size);
    for (int step = 0; step < fitSteps && textControlWidthGet(label) > static_cast<float>(label.width()); ++step) {
        size -= fitStep;
        ui::fontSizeSet(&label, size);
    }
}

OvString columnTextAppend(const OvString& line, const OvString& text, const QFont& font, const QLabel& label,
                          bool centred) {
    const float spaceWidth = textWidthGet(font, u" ");
    // Where the layout puts the label, known before the screen is first laid out (a file named
    // on the command line opens before the window shows).
    const QRectF place = ui::boundsGet(&label);
    const auto left = static_cast<float>(place.x());
    const float target =
        centred ? left + static_cast<float>(place.width()) * 0.5F - textWidthGet(font, text) * 0.5F : left;
    OvString result = line;
    if (target < left) {
        result += u" ";
    } else if (spaceWidth > 0.0F) {
        const double blanks = std::floor((target - itemTextInset - textWidthGet(font, line)) / spaceWidth - 0.2);
        if (blanks >= 1.0) {
            result += OvString(std::u16string(static_cast<std::size_t>(blanks), u' '));
        }
    }
    result += text;
    return result;
}
