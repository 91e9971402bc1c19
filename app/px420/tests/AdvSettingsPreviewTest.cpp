// The screens panel: the pointer over a screen's box shows that screen's picture and leaving
// empties it; a click changes the box, not the preview. A right press on a box or on the
// panel's background opens the menu at the pointer, once; its items check or clear all thirteen
// boxes and leave the preview alone. Other buttons open nothing.

#include "app/px420/tests/AdvSettingsTestSupport.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapContainer.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QTest>

#include <optional>
#include <ostream>
#include <string>

namespace {

void pointerEnter(QWidget* control) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(control, &enter);
}

void pointerLeave(QWidget* control) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control, &leave);
}

class AdvSettingsScreens : public ::testing::Test {
protected:
    // The picture the preview shows; null for none.
    qint64 previewShown() const {
        const QIcon& shown = view_.control<ui::Bitmap>("bmStngsScreensPreview_")->pictureGet();
        return shown.isNull() ? 0 : shown.cacheKey();
    }
    qint64 picture(const char* name) const {
        const QIcon found = view_.control<ui::BitmapContainer>("imgScreensPreview_")
                                ->find(QString::fromLatin1(name));
        EXPECT_FALSE(found.isNull()) << name;
        return found.cacheKey();
    }
    int checkedCount() const {
        int count = 0;
        for (std::size_t index = 0; index < px420DeviceSettings::screenCount; ++index) {
            count += view_.screenBox(index)->isChecked() ? 1 : 0;
        }
        return count;
    }

    advtest::AdvSettingsDialog view_;
};

struct PreviewCase {
    std::string name;
    std::size_t box;
    const char* picture;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.name;
}

class AdvSettingsPreview : public AdvSettingsScreens,
                           public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(AdvSettingsPreview, ThePointerOverABoxShowsItsScreenAndLeavingEmptiesIt) {
    EXPECT_EQ(previewShown(), 0);
    QCheckBox* box = view_.screenBox(GetParam().box);
    pointerEnter(box);
    EXPECT_EQ(previewShown(), picture(GetParam().picture));
    pointerLeave(box);
    EXPECT_EQ(previewShown(), 0);
}

// Down the left column (0 to 7), then down the right one (8 to 12).
INSTANTIATE_TEST_SUITE_P(Screens, AdvSettingsPreview,
                         ::testing::Values(PreviewCase{"CurrentRadon", 0, "rn_live"},
                                           PreviewCase{"MinimumRadon", 1, "rn_min"},
                                           PreviewCase{"AverageRadon", 2, "rn_avg"},
                                           PreviewCase{"MaximumRadon", 3, "rn_max"},
                                           PreviewCase{"RadonHistogram", 4, "rn_hist"},
                                           PreviewCase{"CurrentTemperature", 5, "temp_live"},
                                           PreviewCase{"MinimumTemperature", 6, "temp_min"},
                                           PreviewCase{"MaximumTemperature", 7, "temp_max"},
                                           PreviewCase{"TemperatureHistogram", 8, "temp_hist"},
                                           PreviewCase{"CurrentHumidity", 9, "hm_live"},
                                           PreviewCase{"MinimumHumidity", 10, "hm_min"},
                                           PreviewCase{"MaximumHumidity", 11, "hm_max"},
                                           PreviewCase{"HumidityHistogram", 12, "hm_hist"}),
                         uitest::caseName<PreviewCase>);

TEST_F(AdvSettingsScreens, FromOneBoxStraightOntoTheNextShowsTheNext) {
    pointerEnter(view_.screenBox(3));
    pointerEnter(view_.screenBox(4));
    EXPECT_EQ(previewShown(), picture("rn_hist"));
}

TEST_F(AdvSettingsScreens, AClickChangesTheBoxAndLeavesThePreview) {
    // Laid out, so that the click lands on the box.
    view_.dialog().show();
    uitest::settle();
    QCheckBox* box = view_.screenBox(6);
    pointerEnter(box);
    const bool before = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(box->isChecked(), before);
    EXPECT_EQ(previewShown(), picture("temp_min"));
}

// The pointer stands where the test says, wherever the offscreen window lies.
class PointerAt {
public:
    explicit PointerAt(QPoint at) : previous_(ui::Screen::mousePosOverride(at)) {}
    ~PointerAt() { ui::Screen::mousePosOverride(previous_); }
    PointerAt(const PointerAt&) = delete;
    PointerAt& operator=(const PointerAt&) = delete;

private:
    std::optional<QPoint> previous_;
};

TEST_F(AdvSettingsScreens, ARightPressOnABoxOpensTheMenuOnceAtThePointerAndClearsAll) {
    const PointerAt pointer(QPoint(321, 123));
    const uitest::MenuPicks picks("mScreensClearAll_");
    pointerEnter(view_.screenBox(2));
    QTest::mousePress(view_.screenBox(2), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(picks.openedAt(), QList<QPoint>{QPoint(321, 123)});
    EXPECT_EQ(checkedCount(), 0);
    EXPECT_EQ(previewShown(), picture("rn_avg"));
}

TEST_F(AdvSettingsScreens, ARightPressOnThePanelsBackgroundOpensTheMenuThatChecksAll) {
    const PointerAt pointer(QPoint(10, 20));
    for (std::size_t index = 0; index < px420DeviceSettings::screenCount; index += 2) {
        view_.screenBox(index)->setChecked(false);
    }
    const uitest::MenuPicks picks("mScreensSelectAll_");
    QTest::mousePress(view_.control<ui::Rectangle>("rAdvSettingsScreens_"), Qt::RightButton, {},
                      QPoint(2, 2));
    EXPECT_EQ(picks.openedAt().size(), 1);
    EXPECT_EQ(checkedCount(), static_cast<int>(px420DeviceSettings::screenCount));
    EXPECT_EQ(previewShown(), 0);
}

TEST_F(AdvSettingsScreens, OtherButtonsOpenNoMenu) {
    // An unscripted menu fails the test.
    QTest::mousePress(view_.screenBox(0), Qt::MiddleButton, {}, QPoint(5, 5));
    QTest::mousePress(view_.control<ui::Rectangle>("rAdvSettingsScreens_"), Qt::LeftButton, {},
                      QPoint(2, 2));
    EXPECT_EQ(checkedCount(), 0);
}

TEST_F(AdvSettingsScreens, DismissingTheMenuChangesNothing) {
    view_.screenBox(5)->setChecked(true);
    const uitest::MenuPicks picks(nullptr);
    QTest::mousePress(view_.screenBox(0), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(picks.openedAt().size(), 1);
    EXPECT_EQ(checkedCount(), 1);
}

} // namespace
