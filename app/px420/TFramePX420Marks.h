#pragma once
// The radon monitor screen's chart marks: the hint over the chart shows the activity,
// temperature and humidity of the point nearest the mouse, each with its unit, as the table
// shows them for the selected series.
//
//   marks_.emplace(*chart_, *this);
//   marks_->enable();

#include "app/shell/chartMarks.h"

class TFramePX420;

class px420ChartMarks : public chartMarks {
public:
    static constexpr std::uint32_t lineCount = 3;

    // The screen owns the marks and outlives them.
    px420ChartMarks(ui::Chart& chart, const TFramePX420& owner);

    // The texts of the table row from which the last chart fill made the point, wherever the
    // table's sort has put it since. No lines while no series is selected or the row does not
    // exist.
    OvStringArray hintLines(std::int32_t pointIndex) override;

private:
    const TFramePX420& owner;
};
