// The close box of a form that a modal form blocks: Qt drops the window manager's request, and
// the watch tells the form by its closeBlocked signal instead; a form not blocked is closed as
// ever and hears nothing of it; another protocol of the window manager is no close.

#include "platform/ui/Form.h"
#include "platform/ui/WindowManagerClose.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

struct CloseBoxCase {
    const char* name;
    bool modalUp;
    // 0 for WM_DELETE_WINDOW's atom.
    std::uint32_t protocol;
    int heard;
    bool stillShown;
};

class WindowManagerClose : public ::testing::TestWithParam<CloseBoxCase> {};

TEST_P(WindowManagerClose, ABlockedFormHearsItsCloseBox) {
    const CloseBoxCase& c = GetParam();
    ui::Form form;
    form.show();
    int heard = 0;
    QObject::connect(&form, &ui::Form::closeBlocked, &form, [&heard] { ++heard; });
    bool blockedWhenSent = false;
    if (c.modalUp) {
        ui::Form modal;
        QTimer::singleShot(0, &modal, [&] {
            blockedWhenSent = form.isBlockedGet();
            uitest::windowManagerCloseSend(form, c.protocol);
            modal.modalResultSet(ui::mrOk);
        });
        modal.showModal();
        EXPECT_TRUE(blockedWhenSent);
        EXPECT_FALSE(form.isBlockedGet()) << "still blocked once the modal form has gone";
    } else {
        uitest::windowManagerCloseSend(form, c.protocol);
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(form.isVisible(), c.stillShown);
}

constexpr std::uint32_t pingProtocol = 999;

INSTANTIATE_TEST_SUITE_P(
    Requests, WindowManagerClose,
    ::testing::Values(CloseBoxCase{"BlockedFormHearsIt", true, 0, 1, true},
                      CloseBoxCase{"FormNotBlockedIsClosedAsEver", false, 0, 0, false},
                      CloseBoxCase{"AnotherProtocolToABlockedFormIsNoClose", true, pingProtocol, 0, true},
                      CloseBoxCase{"AnotherProtocolToAFormNotBlockedIsNoClose", false, pingProtocol, 0, true}),
    uitest::caseName<CloseBoxCase>);

} // namespace
