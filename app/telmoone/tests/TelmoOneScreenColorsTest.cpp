// The series colours through the main window's colour editor: a click on a value tile, on its
// colour square or on a series' value axis opens it titled with that series' caption; the colour
// applied goes to the series, its axis, its tile and its square, and comes back with the next
// screen. Then the chart's frame, and the value axes refitted whenever the bottom axis moves.

#include "app/shell/chartAxisHelper.h"
#include "app/shell/testing/ColorEditorAnswer.h"
#include "app/telmoone/tests/TelmoOneScreenTestSupport.h"
#include "platform/ui/Action.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ChartAxis.h"
#include "platform/ui/ChartSeries.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <vector>

namespace {

using shelltest::ColorEditorAnswer;
using telmoonetest::livePayload;
using telmoonetest::ScreenFixture;

constexpr std::uint32_t liveData = 2;
constexpr QRgb applied = 0xFF112233;

enum class Target { valueText, square, axis };

struct ClickCase {
    const char* name;
    int quantity;
    Target target;
};

class ScreenColors : public ::testing::Test {
protected:
    void SetUp() override { screenMake(); }

    // A data-file screen on show, with readings that fall from the first to the last.
    void screenMake() {
        fixture_.make(nullptr, screenMode::dataFile);
        screen().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen()));
        for (std::uint32_t reading = 0; reading < 25; ++reading) {
            ScreenFixture::post(liveData, livePayload(screen().workerGet(), reading * 1000LL, 5000 - reading * 180, 9000 - reading * 300,
                                                      400 - reading * 15));
        }
        uitest::settle();
    }

    TFrameTelmoOne& screen() { return fixture_.screen(); }
    ui::Chart& chart() { return *screen().chart_; }

    std::array<ui::Rectangle*, 3> tiles() { return {screen().rActivity_, screen().rDose_, screen().rCpm_}; }
    std::array<ui::Rectangle*, 3> squares() { return {screen().rColorAct_, screen().rColorDose_, screen().rColorCpm_}; }
    std::array<QCheckBox*, 3> checks() { return {screen().cbShowActivity_, screen().cbShowDose_, screen().cbShowCpm_}; }

    // Per series: the series, its value axis' line, its tile's border and its square.
    std::vector<QRgb> coloursGet() {
        std::vector<QRgb> colours;
        for (int quantity = 0; quantity < 3; ++quantity) {
            colours.push_back(chart().seriesGet(quantity)->colorGet().rgba());
            colours.push_back(chart().customAxisGet(quantity)->basePen().color().rgba());
            colours.push_back(tiles()[quantity]->strokeGet().colorGet().rgba());
            colours.push_back(squares()[quantity]->fillGet().colorGet().rgba());
        }
        return colours;
    }

    int plotMiddleY() { return chart().plotRectGet().center().y(); }

    // A left click at the widget's middle as the window system delivers it: to whatever lies
    // uppermost there.
    void clickOver(const QWidget& widget) {
        const QPoint at = widget.mapTo(&screen(), widget.rect().center());
        QTest::mouseClick(screen().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    void click(Target target, int quantity) {
        switch (target) {
        case Target::valueText:
            // The value's text fills the tile's middle.
            clickOver(*tiles()[quantity]->findChildren<QLabel*>().front());
            break;
        case Target::square:
            clickOver(*squares()[quantity]);
            break;
        case Target::axis: {
            const ui::ChartAxis* axis = chart().customAxisGet(quantity);
            QTest::mouseClick(&chart(), Qt::LeftButton, Qt::NoModifier,
                              {chart().plotRectGet().left() - axis->offset() - 5, plotMiddleY()});
            break;
        }
        }
    }

    ScreenFixture fixture_;
};

class ScreenColorClick : public ScreenColors, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ScreenColorClick, OpensTheEditorOnTheSeriesAndAppliesTheColourToAllItsParts) {
    const ClickCase& c = GetParam();
    std::vector<QRgb> expected = coloursGet();
    std::optional<QString> title;
    {
        ColorEditorAnswer answer("112233");
        click(c.target, c.quantity);
        title = answer.title;
    }
    ASSERT_TRUE(title.has_value()) << "no editor opened";
    EXPECT_EQ(*title, checks()[c.quantity]->text());
    std::fill_n(expected.begin() + 4 * c.quantity, 4, applied);
    EXPECT_EQ(coloursGet(), expected);
}

INSTANTIATE_TEST_SUITE_P(Places, ScreenColorClick,
                         ::testing::Values(ClickCase{"DoseRateTile", 0, Target::valueText},
                                           ClickCase{"DoseSquare", 1, Target::square},
                                           ClickCase{"CpmTileOfHtmlText", 2, Target::valueText},
                                           ClickCase{"DoseRateAxis", 0, Target::axis},
                                           ClickCase{"DoseAxis", 1, Target::axis},
                                           ClickCase{"CpmAxis", 2, Target::axis}),
                         uitest::caseName<ClickCase>);

TEST_F(ScreenColors, TheBottomAxisAndThePlotOpenNoEditorAndAClosedEditorChangesNothing) {
    const std::vector<QRgb> before = coloursGet();
    const QRect plot = chart().plotRectGet();
    for (const QPoint at : {QPoint(plot.center().x(), plot.bottom() + 12), plot.center()}) {
        ColorEditorAnswer answer("112233");
        QTest::mouseClick(&chart(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(answer.title.has_value()) << at.x() << "," << at.y();
    }
    {
        ColorEditorAnswer answer(nullptr);
        click(Target::square, 2);
        EXPECT_TRUE(answer.title.has_value());
    }
    EXPECT_EQ(coloursGet(), before);
}

TEST_F(ScreenColors, AnAppliedColourComesBackWithTheNextScreen) {
    {
        ColorEditorAnswer answer("112233");
        click(Target::axis, 1);
    }
    const std::vector<QRgb> chosen = coloursGet();
    fixture_.destroy();
    screenMake();
    EXPECT_EQ(coloursGet(), chosen);
    EXPECT_EQ(chart().seriesGet(1)->colorGet().rgba(), applied);
}

TEST_F(ScreenColors, TheChartKeepsFortyPixelsOnTheRightAndTitlesTheDoseRateAxisOnly) {
    EXPECT_EQ(chart().marginRightGet(), 40);
    EXPECT_EQ(chart().customAxisGet(0)->label(), QStringLiteral("dre"));
    EXPECT_TRUE(chart().customAxisGet(1)->label().isEmpty());
    EXPECT_TRUE(chart().customAxisGet(2)->label().isEmpty());
}

// Whatever moves the bottom axis, the value axes end as a fresh fit to the points in view.
struct RefitCase {
    const char* name;
    void (*move)(TFrameTelmoOne& screen);
};

std::vector<QCPRange> valueRanges(const ui::Chart& chart) {
    std::vector<QCPRange> ranges;
    for (int quantity = 0; quantity < 3; ++quantity) {
        ranges.push_back(chart.customAxisGet(quantity)->range());
    }
    return ranges;
}

void wheelZoom(TFrameTelmoOne& screen) {
    ui::Chart& chart = *screen.chart_;
    const QPointF at = chart.plotRectGet().center();
    QWheelEvent wheel(at, chart.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&chart, &wheel);
}

class ScreenRefit : public ScreenColors, public ::testing::WithParamInterface<RefitCase> {};

TEST_P(ScreenRefit, LeavesTheValueAxesFittedToThePointsInView) {
    const std::vector<QCPRange> before = valueRanges(chart());
    const QCPRange bottomBefore = chart().bottomAxisGet()->range();
    GetParam().move(screen());
    ASSERT_NE(chart().bottomAxisGet()->range(), bottomBefore) << "the bottom axis did not move";
    const std::vector<QCPRange> shown = valueRanges(chart());
    chartAxisHelper fresh(chart());
    fresh.fullScale = screen().axesGet().fullScale;
    fresh.verticalRangeFit();
    EXPECT_EQ(shown, valueRanges(chart()));
    EXPECT_NE(shown, before);
}

INSTANTIATE_TEST_SUITE_P(Moves, ScreenRefit,
                         ::testing::Values(RefitCase{"WheelZoom", wheelZoom},
                                           RefitCase{"AutoScrollButton",
                                                     [](TFrameTelmoOne& screen) {
                                                         screen.actBtnChartAutoScroll_->execute();
                                                     }}),
                         uitest::caseName<RefitCase>);

} // namespace
