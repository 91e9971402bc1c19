// The chart's mouse gestures, driven with QTest: the zoom rectangle, the wheel, the pan with its
// veto, the click against a small drag, and the click on a value axis' band.

#include "platform/ui/tests/ChartFixture.h"

#include <QWheelEvent>

namespace {

class ChartGesturesTest : public ChartFixture {
protected:
    ChartGesturesTest() {
        chart_.zoomAllowSet(true);
        chart_.onZoom = [this] { calls_ << "zoom"; };
        chart_.onScroll = [this] { calls_ << "scroll"; };
        chart_.onClick = [this](double x, double y) { calls_ << QStringLiteral("click %1,%2").arg(x).arg(y); };
        chart_.onClickAxis = [this](ui::ChartAxis* clicked, double, double) {
            for (int i = 0; i < chart_.customAxisCountGet(); ++i) {
                if (chart_.customAxisGet(i) == clicked) {
                    calls_ << QStringLiteral("axis %1").arg(i);
                }
            }
        };
    }

    void drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(&chart_, button, Qt::NoModifier, from);
        QTest::mouseMove(&chart_, (from + to) / 2);
        QTest::mouseMove(&chart_, to);
        QTest::mouseRelease(&chart_, button, Qt::NoModifier, to);
    }

    void wheel(QPoint at, int angle) {
        QWheelEvent event(at, chart_.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&chart_, &event);
    }

    QCPRange bottom() const { return chart_.bottomAxisGet()->range(); }

    QStringList calls_;
};

TEST_F(ChartGesturesTest, ARectangleDrawnDownRightZoomsEveryAxisToIt) {
    const QPoint from(250, 100);
    const QPoint to(350, 200);
    const QCPRange expectedBottom(chart_.bottomAxisGet()->pixelToCoord(from.x()), chart_.bottomAxisGet()->pixelToCoord(to.x()));
    QList<QCPRange> expectedValues;
    for (int i = 0; i < 3; ++i) {
        expectedValues << QCPRange(axis(i).pixelToCoord(to.y()), axis(i).pixelToCoord(from.y()));
    }
    drag(Qt::RightButton, from, to);
    EXPECT_EQ(calls_, QStringList({"zoom"}));
    EXPECT_DOUBLE_EQ(bottom().lower, expectedBottom.lower);
    EXPECT_DOUBLE_EQ(bottom().upper, expectedBottom.upper);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(axis(i).range().lower, expectedValues[i].lower) << i;
        EXPECT_DOUBLE_EQ(axis(i).range().upper, expectedValues[i].upper) << i;
    }
}

TEST_F(ChartGesturesTest, ARectangleDrawnAnyOtherWayOrWithoutZoomDoesNothing) {
    const QPoint centre(300, 200);
    const QPoint ends[] = {{200, 100}, {400, 100}, {200, 300}, {302, 202}};
    for (const QPoint to : ends) {
        drag(Qt::RightButton, centre, to);
    }
    chart_.zoomAllowSet(false);
    drag(Qt::RightButton, centre, {400, 300});
    EXPECT_TRUE(calls_.isEmpty()) << calls_.join(", ").toStdString();
    EXPECT_EQ(bottom(), QCPRange(0, 10));
    EXPECT_EQ(axis(1).range(), QCPRange(0, 100));
}

TEST_F(ChartGesturesTest, TheWheelZoomsByAQuarterAboutTheCursor) {
    const QPoint at(250, 150);
    const double underCursor = chart_.bottomAxisGet()->pixelToCoord(at.x());
    const double valueUnderCursor = axis(0).pixelToCoord(at.y());
    wheel(at, 120);
    EXPECT_EQ(calls_, QStringList({"zoom"}));
    EXPECT_DOUBLE_EQ(bottom().size(), 10 / 1.25);
    EXPECT_DOUBLE_EQ(axis(0).range().size(), 100 / 1.25);
    EXPECT_NEAR(chart_.bottomAxisGet()->pixelToCoord(at.x()), underCursor, 1e-9);
    EXPECT_NEAR(axis(0).pixelToCoord(at.y()), valueUnderCursor, 1e-9);
    wheel(at, -240);
    EXPECT_DOUBLE_EQ(bottom().size(), 10 * 1.25);
    chart_.zoomAllowSet(false);
    wheel(at, 120);
    EXPECT_DOUBLE_EQ(bottom().size(), 10 * 1.25);
    EXPECT_EQ(calls_.size(), 2);
}

TEST_F(ChartGesturesTest, ALeftDragPansTheBottomAxisAfterAskingWhateverZoomAllows) {
    chart_.zoomAllowSet(false);
    QList<QCPRange> asked;
    chart_.onAllowScroll = [&](QCPAxis* axis, double& min, double& max, bool& allow) {
        EXPECT_EQ(axis, chart_.bottomAxisGet());
        asked << QCPRange(min, max);
        allow = true;
    };
    const double perPixel = 10.0 / chart_.plotRectGet().width();
    drag(Qt::LeftButton, {300, 200}, {200, 220});
    ASSERT_EQ(asked.size(), 2);
    EXPECT_NEAR(asked.last().lower, 100 * perPixel, 1e-9) << "dragged left: later points come into view";
    EXPECT_NEAR(bottom().lower, 100 * perPixel, 1e-9);
    EXPECT_NEAR(bottom().upper, 10 + 100 * perPixel, 1e-9);
    EXPECT_EQ(axis(0).range(), QCPRange(0, 100)) << "panning is horizontal only";
    EXPECT_EQ(calls_, QStringList({"scroll", "scroll"}));
}

TEST_F(ChartGesturesTest, ARefusedPanStepScrollsNothing) {
    chart_.onAllowScroll = [](QCPAxis*, double&, double&, bool& allow) { allow = false; };
    drag(Qt::LeftButton, {300, 200}, {200, 200});
    EXPECT_EQ(bottom(), QCPRange(0, 10));
    EXPECT_TRUE(calls_.isEmpty());
}

TEST_F(ChartGesturesTest, APressReleasedWithinThreePixelsIsAClickAtThePress) {
    drag(Qt::LeftButton, {300, 200}, {303, 197});
    EXPECT_EQ(calls_, QStringList({"click 300,200"}));
    EXPECT_EQ(bottom(), QCPRange(0, 10));
    calls_.clear();
    drag(Qt::LeftButton, {300, 200}, {304, 200});
    EXPECT_EQ(calls_, QStringList({"scroll"})) << "four pixels is a pan, not a click";
}

TEST_F(ChartGesturesTest, AClickOnAValueAxisBandReportsThatAxisThenTheClick) {
    const struct {
        int x;
        int axis;
    } cases[] = {{140, 2}, {75, 1}, {20, 0}};
    for (const auto& c : cases) {
        calls_.clear();
        QTest::mouseClick(&chart_, Qt::LeftButton, Qt::NoModifier, {c.x, 200});
        EXPECT_EQ(calls_, QStringList({QStringLiteral("axis %1").arg(c.axis), QStringLiteral("click %1,200").arg(c.x)}));
    }
    calls_.clear();
    QTest::mouseClick(&chart_, Qt::LeftButton, Qt::NoModifier, {300, 200});
    EXPECT_EQ(calls_, QStringList({"click 300,200"})) << "the plot area is no axis";
}

TEST_F(ChartGesturesTest, MouseMovesAreReportedInChartCoordinates) {
    QStringList moves;
    chart_.onMouseMove = [&](Qt::KeyboardModifiers, double x, double y) { moves << QStringLiteral("%1,%2").arg(x).arg(y); };
    QTest::mouseMove(&chart_, {12, 34});
    EXPECT_EQ(moves, QStringList({"12,34"}));
}

} // namespace
