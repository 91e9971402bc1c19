// The live values of the simulated instrument as laid out on the shown screen: the main value
// with its unit picture centred in its row, the buttons spread under it, the side values on
// their trailing side in a column wide enough for the widest, the start time as wide as its
// text, and the result number as wide as the humidity; and laid out again at each new width,
// whether a reading comes or not.

#include "app/data/services/platformServices.h"
#include "app/devices/testing/DeviceTestSupport.h"
#include "app/px420/tests/ScreenTestSupport.h"
#include "app/shell/testing/SimulatedInstruments.h"
#include "platform/ui/Action.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiString.h"
#include "platform/ui/testing/UiTestSupport.h"
#include "tools/simulator/families/Px420Family.h"

#include <QLabel>

namespace {

using px420test::ScreenFixture;

double widthOf(const QWidget* control) {
    return ui::boundsGet(control).width();
}

class ScreenLiveLayout : public ::testing::Test {
protected:
    void SetUp() override {
        px420test::instrumentMeasuring(instrument_, 412);
        port_.activate();
        fixture_.make(&port_.master, screenMode::device).show();
    }

    bool shown(const char* value) {
        return ScreenFixture::deliveredUntil(
            [&] { return html("txtLiveRadVal_")->textGet() == QString::fromLatin1(value); });
    }
    ui::HtmlText* html(const char* name) const { return fixture_.control<ui::HtmlText>(name); }
    QWidget* control(const char* name) const { return fixture_.control<QWidget>(name); }

    shelltest::PatientPort port_;
    simulator::Px420Family instrument_{port_.instrument};
    ScreenFixture fixture_;
};

TEST_F(ScreenLiveLayout, CentresTheMainValueAndFitsTheRest) {
    ASSERT_TRUE(shown("412"));
    uitest::settle();
    const QWidget* row = control("layLiveMainData_");
    const QWidget* units = control("bmLiveRadValUnits_");
    ASSERT_FALSE(units->isHidden());
    EXPECT_TRUE(control("txtLiveRadValLess_")->isHidden());
    const QRectF value = ui::boundsGet(html("txtLiveRadVal_"));
    EXPECT_NEAR(value.width(), textWidthGet(html("txtLiveRadVal_")->font(), u"412"), 0.01);
    // The value and its unit picture together, centred.
    const double groupLeft = value.left();
    const double groupRight = ui::boundsGet(units).right();
    EXPECT_NEAR(groupLeft + groupRight, widthOf(row), 1.0);

    const QWidget* buttons = control("layLiveDataBtns_");
    EXPECT_NEAR(ui::paddingGet(buttons).left(), (widthOf(buttons) - 3 * 85 - 2 * 20 - 4) * 0.5, 0.01);

    for (const char* side : {"txtLiveMax_", "txtLiveAvg_", "txtLiveMin_"}) {
        EXPECT_TRUE(html(side)->alignment() & Qt::AlignRight) << side;
        EXPECT_GE(widthOf(html(side)) + 0.01, textWidthGet(html(side)->font(), ui::ov(html(side)->textGet()))) << side;
    }
    const auto* since = fixture_.control<QLabel>("txtLiveSince_");
    EXPECT_NEAR(widthOf(since), textControlWidthGet(*since) + 4, 0.01);
    EXPECT_DOUBLE_EQ(widthOf(control("txtLiveSerResultNum_")), widthOf(html("txtLiveHumidity_")));
}

// Whole in the row that holds them, and spread as the row's width asks.
void expectButtonsWholeAndCentred(const QWidget& buttons) {
    EXPECT_NEAR(ui::paddingGet(&buttons).left(), (widthOf(&buttons) - 3 * 85 - 2 * 20 - 4) * 0.5, 0.01);
    for (const char* name : {"btnStartStop_", "btnDataDownload_", "btnDataDelete_"}) {
        const auto* button = ui::find<QWidget>(&buttons, QString::fromLatin1(name));
        EXPECT_TRUE(buttons.rect().contains(button->geometry())) << name << " at " << button->geometry().x();
    }
}

// Laid out wide by a reading and then stopped, so that no reading comes to lay it out again.
TEST_F(ScreenLiveLayout, KeepsTheButtonsWholeAtEachWidthWithNoReadingComing) {
    ASSERT_TRUE(shown("412"));
    fixture_.screen().resize(1600, 700);
    px420test::instrumentMeasuring(instrument_, 520);
    ASSERT_TRUE(shown("520"));
    ASSERT_TRUE(fixture_.screen().actBtnStartStop_->execute());
    ASSERT_TRUE(ScreenFixture::deliveredUntil([&] { return fixture_.screen().measurementStateGet() == 1; }));
    ASSERT_TRUE(html("txtLiveRadVal_")->textGet().isEmpty());

    const QWidget* buttons = control("layLiveDataBtns_");
    for (const QSize size : {QSize(980, 620), QSize(1000, 700), QSize(1600, 700)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        fixture_.screen().resize(size);
        uitest::settle();
        expectButtonsWholeAndCentred(*buttons);
    }
}

} // namespace
