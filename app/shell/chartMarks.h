#pragma once
// A value hint on a measurement chart: while switched on, a small translucent box follows the
// mouse over the chart's plot area with a few lines about the point nearest to it, and the
// chart's nearest-point tool draws its line to that point. When the chart's points or ranges
// change, or it is hidden or shown, the hint is read and placed anew; when the pointer leaves
// the chart, box and line go. The lines come from the owner, which overrides hintLines and
// looks the point up in its own data. Main thread only.
//
//   class marks : public chartMarks {
//       OvStringArray hintLines(std::int32_t point) override { return {dateOf(point), valueOf(point)}; }
//   };
//   marks_.enable();

#include "framework/core/OvString.h"
#include "platform/ui/Rectangle.h"
#include "platform/uicore/OvUiTimer.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace ui {
class Chart;
class HtmlText;
class NearestTool;
class Rectangle;
} // namespace ui

class chartMarks {
public:
    // The chart holds at least one series, whose nearest point the marks show first; at least
    // one hint line.
    chartMarks(ui::Chart& targetChart, std::uint32_t hintLineCount);
    virtual ~chartMarks();
    chartMarks(const chartMarks&) = delete;
    chartMarks& operator=(const chartMarks&) = delete;

    void enable();
    void disable();
    bool isEnabled() const { return marksOn; }
    // The hint is read again at the next refresh (after a language change, say), when on.
    void invalidate();

    // One text per hint line, in line order; an empty text hides its line, lines beyond the
    // list keep what they showed. The texts may carry simple HTML markup.
    virtual OvStringArray hintLines(std::int32_t pointIndex);

    static constexpr std::uint32_t refreshIntervalMs = 30;
    // Pixels between the cursor and the box.
    static constexpr int cursorGapX = 10;
    static constexpr int cursorGapY = 20;

    // What the marks are made of, for tests.
    ui::Rectangle* hintBoxGet() const { return hintBox; }
    ui::NearestTool* nearestToolGet() const { return nearestTool; }
    const std::vector<ui::HtmlText*>& hintTextsGet() const { return hintTexts; }

private:
    // Hears the chart's hiding and showing, and the pointer leaving it.
    class ViewWatch : public QObject {
    public:
        explicit ViewWatch(chartMarks& marks) : marks(marks) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        chartMarks& marks;
    };

    // The lines are read again at the next refresh, when on.
    void contentChanged();
    // The box hidden until a refresh finds the cursor over the plot area again.
    void viewLeft();
    // Box and nearest-point line hidden until the pointer moves over the chart again.
    void pointerLeft();
    void switchTo(bool on);
    void refreshTick();
    void hintPlace();
    void seriesFollow();
    void hintFill(const OvStringArray& lines);
    void hintLinesBuild();

    ui::Chart* targetChart;
    std::uint32_t hintLineCount;
    QPointer<ui::Rectangle> hintBox;
    std::vector<ui::HtmlText*> hintTexts;
    ui::NearestTool* nearestTool;
    OvUiTimer refreshTimer;
    bool marksOn = false;
    bool refreshPending = false;
    std::int32_t shownPointIndex = -1;
    ViewWatch viewWatch{*this};
};
