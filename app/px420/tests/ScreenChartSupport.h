#pragma once
// The radon monitor's screen showing its chart on a session of two series, the newer with 25
// points and the older with 8, and the mouse gestures a user makes on the chart.

#include "app/data/px420table/px420SessionTable.h"
#include "app/px420/tests/Px420RoadTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/LiveGrid.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QTest>
#include <QWheelEvent>

namespace px420charttest {

inline constexpr int newerPoints = 25;
inline constexpr int olderPoints = 8;
// The newer series has an empty description.
inline constexpr const char16_t* olderDescription = u"older; \"quoted\"";

class ScreenChart : public ::testing::Test {
protected:
    ScreenChart() {
        fixture_.make(nullptr, screenMode::dataFile);
        std::vector<px420roadtest::storedPoint> points = px420roadtest::seriesPoints(1, olderPoints);
        const std::vector<px420roadtest::storedPoint> newer = px420roadtest::seriesPoints(2, newerPoints);
        points.insert(points.end(), newer.begin(), newer.end());
        px420Session session = px420roadtest::sessionOf(points);
        session.seriesDescriptionSet(0, OvString());
        session.seriesDescriptionSet(1, olderDescription);
        screen().tableOpen(px420TableBuild(session, px420NativeFileKind), u"010203-0049-001234");
        screen().actBtnDataMode_->execute();
        screen().show();
        uitest::settle();
    }

    TFramePX420& screen() const { return fixture_.screen(); }
    ui::Chart& chart() const { return *fixture_.control<ui::Chart>("chart_"); }
    ui::ComboBox& selector() const { return *fixture_.control<ui::ComboBox>("cbSeriesSelector_"); }
    ui::GridData& rows() const { return *fixture_.control<ui::LiveGrid>("dataGrid_")->dataGet(); }
    QCPRange bottom() const { return chart().bottomAxisGet()->range(); }
    QCPRange valueRange(int series) const { return chart().customAxisGet(series)->range(); }
    const chartAxisHelper& axes() const { return screen().axisHelperGet(); }

    // The pixel of a point index on the bottom axis, and a height inside the plot area.
    int pixelOf(double x) const { return static_cast<int>(chart().bottomAxisGet()->coordToPixel(x)); }
    int plotMiddleY() const { return chart().height() / 2; }

    void drag(Qt::MouseButton button, QPoint from, QPoint to) const {
        QTest::mousePress(&chart(), button, Qt::NoModifier, from);
        QTest::mouseMove(&chart(), (from + to) / 2);
        QTest::mouseMove(&chart(), to);
        QTest::mouseRelease(&chart(), button, Qt::NoModifier, to);
    }
    void wheel(QPoint at, int angle) const {
        QWheelEvent event(at, chart().mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&chart(), &event);
    }

    px420test::ScreenFixture fixture_;
};

} // namespace px420charttest
