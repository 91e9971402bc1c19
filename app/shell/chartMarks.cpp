#include "app/shell/chartMarks.h"

#include "app/data/services/platformServices.h"
#include "app/data/valuetexts/textUtilities.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Make.h"
#include "platform/ui/NearestTool.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/UiString.h"

#include <cmath>

namespace {

constexpr float lineLeftMargin = 6;
constexpr float lineHeight = 20;
constexpr qreal boxOpacity = 0.6;

// Paces the series following over all marks together: it runs on every second refresh.
std::int32_t followPace = 0;

} // namespace

chartMarks::chartMarks(ui::Chart& targetChart, std::uint32_t hintLineCount)
    : targetChart(&targetChart), hintLineCount(hintLineCount) {
    targetChart.onMouseMove = [this](Qt::KeyboardModifiers, double, double) { invalidate(); };
    nearestTool = new ui::NearestTool(targetChart);
    nearestTool->drawLineSet(true);
    nearestTool->seriesSet(targetChart.seriesGet(0));
    nearestTool->activeSet(false);
    hintBox = new ui::Rectangle(&targetChart);
    hintBox->setObjectName(QStringLiteral("hintBox"));
    hintBox->radiiSet(3, 3);
    hintBox->fillSet(Qt::white);
    hintBox->strokeSet(Qt::black, 0.8);
    ui::opacitySet(hintBox, boxOpacity);
    hintBox->hide();
    hintLinesBuild();
    refreshTimer.intervalSet(refreshIntervalMs);
    refreshTimer.onTimerSet([this] { refreshTick(); });
    // New points, another series or another range: the hint shows what is drawn now.
    QObject::connect(&targetChart, &ui::Chart::changed, hintBox, [this] { contentChanged(); });
    targetChart.installEventFilter(&viewWatch);
}

chartMarks::~chartMarks() {
    refreshTimer.enabledSet(false);
    // The box is the chart's child: while it exists, so does the chart.
    if (hintBox) {
        targetChart->removeEventFilter(&viewWatch);
        targetChart->onMouseMove = nullptr;
        targetChart->removeItem(nearestTool);
        delete hintBox;
    }
}

void chartMarks::hintLinesBuild() {
    for (std::uint32_t line = 0; line < hintLineCount; ++line) {
        const ui::Align align = line == 0 ? ui::Align::MostTop
                                : line + 1 == hintLineCount ? ui::Align::MostBottom
                                                            : ui::Align::Top;
        auto* text = ui::make<ui::HtmlText>(hintBox, "hintText",
                                            {.align = align, .height = lineHeight, .margins = {lineLeftMargin, 0, 0, 0}});
        QFont bold = text->font();
        bold.setBold(true);
        text->setFont(bold);
        text->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        hintTexts.push_back(text);
    }
}

void chartMarks::enable() {
    switchTo(true);
}

void chartMarks::disable() {
    switchTo(false);
}

void chartMarks::switchTo(bool on) {
    marksOn = on;
    nearestTool->activeSet(on);
    hintBox->hide();
    refreshTimer.enabledSet(on);
    // The first refresh reads the lines anew.
    shownPointIndex = -1;
    targetChart->redraw();
}

void chartMarks::invalidate() {
    refreshPending = marksOn;
}

void chartMarks::contentChanged() {
    // The point under the cursor may hold other values now, under the same index.
    shownPointIndex = -1;
    invalidate();
}

void chartMarks::viewLeft() {
    // Shown again, the box would stand where the cursor last was, over whatever the chart
    // shows then; the next refresh places it anew, or leaves it hidden.
    hintBox->hide();
    contentChanged();
}

void chartMarks::pointerLeft() {
    // Off the chart no mouse move comes to place or hide them: box and line would stay where
    // the pointer crossed the edge, under a dialog opened meanwhile too, until it comes back.
    refreshPending = false;
    shownPointIndex = -1;
    hintBox->hide();
    nearestTool->activeSet(false);
    targetChart->redraw();
}

bool chartMarks::ViewWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide || type == QEvent::Show) {
        marks.viewLeft();
    } else if (type == QEvent::Leave && marks.marksOn) {
        marks.pointerLeft();
    }
    return QObject::eventFilter(watched, event);
}

OvStringArray chartMarks::hintLines(std::int32_t) {
    return {};
}

void chartMarks::refreshTick() {
    if (!refreshPending) {
        return;
    }
    const ui::ChartSeries* followed = nearestTool->seriesGet();
    if (followed == nullptr || followed->countGet() < 2) {
        hintBox->hide();
        nearestTool->activeSet(false);
        targetChart->redraw();
        refreshPending = false;
        return;
    }
    hintPlace();
    seriesFollow();
    const std::int32_t point = nearestTool->pointGet();
    if (point >= 0 && point != shownPointIndex) {
        shownPointIndex = point;
        hintFill(hintLines(point));
    }
    hintBox->setVisible(point >= 0);
    nearestTool->activeSet(true);
    targetChart->redraw();
    refreshPending = false;
}

void chartMarks::hintPlace() {
    const QPointF cursor = targetChart->cursorPosGet();
    const float w = float(hintBox->width());
    const float h = float(hintBox->height());
    // Within the plot area: below and right of it stand the axis labels.
    const QRect plot = targetChart->plotRectGet();
    const float x = cursor.x() + w + cursorGapX <= plot.x() + plot.width() ? float(cursor.x()) + cursorGapX
                                                                            : float(cursor.x()) - cursorGapX - w;
    const float y = cursor.y() + h + cursorGapY <= plot.y() + plot.height() ? float(cursor.y()) + cursorGapY
                                                                             : float(cursor.y()) - cursorGapY - h;
    hintBox->move(int(std::lround(x)), int(std::lround(y)));
    hintBox->raise();
}

void chartMarks::seriesFollow() {
    if (++followPace < 2) {
        return;
    }
    followPace = 0;
    const ui::ChartPart part = targetChart->partAt(targetChart->cursorPosGet());
    if (part.kind == ui::ChartPart::Kind::Series && part.series != nearestTool->seriesGet() && part.point >= 0) {
        nearestTool->seriesSet(part.series);
    }
    if (!nearestTool->seriesGet()->activeGet()) {
        for (int index = 0; index < targetChart->seriesCountGet(); ++index) {
            if (targetChart->seriesGet(index)->activeGet()) {
                nearestTool->seriesSet(targetChart->seriesGet(index));
                break;
            }
        }
    }
}

void chartMarks::hintFill(const OvStringArray& lines) {
    float height = 0;
    OvString running;
    for (std::size_t line = 0; line < lines.size() && line < hintTexts.size(); ++line) {
        ui::HtmlText* text = hintTexts[line];
        if (lines[line].empty()) {
            text->hide();
            continue;
        }
        text->show();
        text->textSet(ui::qt(lines[line]));
        height += lineHeight;
        running += lines[line] + u"\r\n";
    }
    const float width = 2 * lineLeftMargin + textWidthGet(hintTexts.front()->font(), htmlStrip(running));
    hintBox->resize(int(std::ceil(width)), int(std::ceil(height)));
}
