// A form's window state and window flags: states read back as set whether shown or not, and
// a shown form changing a flag stays shown.

#include "platform/ui/Form.h"

#include <gtest/gtest.h>

namespace {

using State = ui::WindowState;

TEST(FormWindow, StateReadsBackAsSet) {
    ui::Form form;
    EXPECT_EQ(form.windowStateGet(), State::Normal);
    for (const State state : {State::Maximized, State::Minimized, State::Normal}) {
        form.windowStateSet(state);
        EXPECT_EQ(form.windowStateGet(), state);
    }
}

TEST(FormWindow, AShownFormStaysShownWhenAFlagChanges) {
    ui::Form form;
    form.show();
    form.stayOnTopSet(true);
    form.borderlessSet(true);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));

    form.stayOnTopSet(false);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
