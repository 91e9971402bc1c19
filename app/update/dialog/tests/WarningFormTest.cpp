// The warning box on its own: its design, and that its texts are in place before it shows and
// that it ends however it is closed.

#include "app/update/dialog/TFrmUpdtWrngMsg.h"
#include "app/update/dialog/tests/FirmwareDialogTestSupport.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Rtti.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>

namespace {

class WarningForm : public ::testing::Test {
protected:
    template <class Control> Control* control(const char* name) {
        auto* found = ui::find<Control>(&box_, QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TFrmUpdtWrngMsg box_{nullptr};
};

TEST_F(WarningForm, IsAFixedBoxWithTheSignTheBandAndOneOkButton) {
    EXPECT_EQ(box_.size(), QSize(358, 98));
    EXPECT_EQ(box_.minimumSize(), box_.maximumSize());
    EXPECT_FALSE(box_.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(box_.windowPositionGet(), ui::WindowPosition::MainFormCenter);
    EXPECT_FALSE(control<ui::Bitmap>("img")->pictureGet().isNull());
    auto* button = control<ui::Button>("btn_");
    EXPECT_EQ(button->modalResultGet(), ui::mrOk);
    EXPECT_EQ(box_.focusWidget(), button);
    EXPECT_TRUE(control<QLabel>("txt_")->wordWrap());
}

TEST_F(WarningForm, ShownItsTextWrapsWithinTheWhiteBandBesideTheSign) {
    QSizeF textArea;
    const fwtest::ScriptedForms forms{[&](ui::Form& form) {
        textArea = ui::boundsGet(control<QLabel>("txt_")).size();
        fwtest::click("btn_")(form);
    }};
    box_.modalShow(u"Warning", u"Please do not power off or unplug the device.", u"Continue");
    EXPECT_EQ(textArea, QSizeF(281, 55));
}

// Notes what the box holds at the moment it becomes visible.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(TFrmUpdtWrngMsg& box) : box_(box) { box.installEventFilter(this); }

    QString caption;
    QString buttonText;
    QString text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            caption = box_.captionGet();
            buttonText = ui::find<ui::Button>(&box_, QStringLiteral("btn_"))->text();
            text = ui::find<QLabel>(&box_, QStringLiteral("txt_"))->text();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TFrmUpdtWrngMsg& box_;
};

TEST_F(WarningForm, AllThreeTextsAreInPlaceBeforeItShowsNoDesignedPlaceholderIsSeen) {
    const ShowWatch watch(box_);
    const fwtest::ScriptedForms forms{fwtest::click("btn_")};
    box_.modalShow(u"Warning", u"Please do not power off or unplug the device.", u"Continue");
    EXPECT_EQ(watch.caption, QStringLiteral("Warning"));
    EXPECT_EQ(watch.buttonText, QStringLiteral("Continue"));
    EXPECT_EQ(watch.text, QStringLiteral("Please do not power off or unplug the device."));
    EXPECT_FALSE(box_.isVisible());
}

TEST_F(WarningForm, EmptyTextsAreShownEmptyAndTheBoxStillEnds) {
    const ShowWatch watch(box_);
    const fwtest::ScriptedForms forms{fwtest::click("btn_"), fwtest::closeByTitleBar()};
    box_.modalShow(u"", u"", u"");
    EXPECT_EQ(watch.caption, QString());
    EXPECT_EQ(watch.buttonText, QString());
    box_.modalShow(u"Warning", u"Text", u"Continue");
    EXPECT_FALSE(box_.isVisible());
}

} // namespace
