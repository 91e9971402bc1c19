#include "app/shell/captionFit.h"

#include "platform/ui/Placement.h"
#include "platform/ui/Text.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {

// Below this a caption no longer reads well; a longer text is cut rather than made smaller.
constexpr qreal smallestPixels = 9;
constexpr qreal pixelsStep = 0.5;

} // namespace

void captionFit(QLabel& caption, qreal designedPixels) {
    // A form not yet shown has no geometry: its placement holds the designed width. A docked
    // caption has none designed: its room is what its container gives it.
    const auto designed = static_cast<qreal>(ui::placementGet(&caption).width);
    const qreal room = designed > 0 ? designed : caption.contentsRect().width();
    qreal pixels = designedPixels;
    ui::fontSizeSet(&caption, pixels);
    while (QFontMetricsF(caption.font()).horizontalAdvance(caption.text()) > room && pixels > smallestPixels) {
        pixels -= pixelsStep;
        ui::fontSizeSet(&caption, pixels);
    }
}
