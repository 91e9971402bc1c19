// The scroll box: the room it asks within a limit, its content filling a larger view and
// scrolled within a smaller one, and a control reached with Tab scrolled into view.

#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Make.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

struct RoomCase {
    const char* name;
    QSize limit;
    // The room asked besides the scroll bars', and whether it counts the bar scrolling down
    // (on the right) and the one scrolling across (at the bottom).
    QSize room;
    bool downBar;
    bool acrossBar;
};

class ScrollBoxRoom : public ::testing::TestWithParam<RoomCase> {};

// The content's minimum is 600 x 400; the bars are some 15 px across.
TEST_P(ScrollBoxRoom, IsTheContentWhereItFitsAndTheLimitWithTheOtherBarWhereNot) {
    const RoomCase& c = GetParam();
    ui::ScrollBox box;
    box.contentGet()->setMinimumSize(600, 400);
    const int down = box.verticalScrollBar()->sizeHint().width();
    const int across = box.horizontalScrollBar()->sizeHint().height();
    ASSERT_GT(down, 0);
    ASSERT_GT(across, 0);
    const QSize expected(c.room.width() + (c.downBar ? down : 0), c.room.height() + (c.acrossBar ? across : 0));
    EXPECT_EQ(box.roomWithin(c.limit), expected.boundedTo(c.limit));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ScrollBoxRoom,
    ::testing::Values(RoomCase{"Fits", QSize(800, 600), QSize(600, 400), false, false},
                      RoomCase{"FitsExactly", QSize(600, 400), QSize(600, 400), false, false},
                      RoomCase{"TooNarrow", QSize(500, 600), QSize(500, 400), false, true},
                      RoomCase{"TooLow", QSize(800, 300), QSize(600, 300), true, false},
                      RoomCase{"TooSmall", QSize(500, 300), QSize(500, 300), true, true},
                      // The bar at the bottom leaves too little height, whose bar then leaves too
                      // little width: both scroll.
                      RoomCase{"TooNarrowAndTheBarMakesItTooLow", QSize(500, 405), QSize(500, 400), true, true},
                      RoomCase{"TooLowAndTheBarMakesItTooNarrow", QSize(605, 300), QSize(600, 300), true, true}),
    uitest::caseName<RoomCase>);

class ScrollBoxView : public ::testing::Test {
protected:
    ScrollBoxView() {
        box_->contentGet()->setMinimumSize(600, 400);
        form_.resize(800, 600);
        form_.show();
        uitest::settle();
    }

    ui::Form form_;
    ui::ScrollBox* box_ = ui::make<ui::ScrollBox>(&form_, "sbxContent_", {.align = ui::Align::Client});
    ui::Button* first_ = ui::make<ui::Button>(box_->contentGet(), "btnFirst_", {.align = ui::Align::Left, .width = 80});
    ui::Button* last_ = ui::make<ui::Button>(box_->contentGet(), "btnLast_", {.align = ui::Align::Right, .width = 80});
};

TEST_F(ScrollBoxView, TheContentFillsALargerViewAndKeepsItsMinimumInASmallerOne) {
    EXPECT_EQ(box_->contentGet()->size(), QSize(800, 600));
    EXPECT_FALSE(box_->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box_->verticalScrollBar()->isVisible());
    form_.resize(500, 300);
    uitest::settle();
    EXPECT_EQ(box_->contentGet()->size(), QSize(600, 400));
    EXPECT_TRUE(box_->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(box_->verticalScrollBar()->isVisible());
}

TEST_F(ScrollBoxView, AControlReachedWithTabIsScrolledIntoView) {
    form_.resize(300, 300);
    uitest::settle();
    form_.activateWindow();
    first_->setFocus();
    ASSERT_FALSE(box_->viewport()->rect().contains(last_->mapTo(box_->viewport(), last_->rect().center())));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(first_, &tab);
    ASSERT_EQ(QApplication::focusWidget(), last_);
    EXPECT_TRUE(box_->viewport()->rect().contains(last_->mapTo(box_->viewport(), last_->rect().center())));
}

} // namespace
