// The desktop services the screens use: links handed to the desktop, the clipboard, one-line
// text widths, and the float helpers.

#include "app/data/services/platformServices.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>

TEST(ShellOpen, HandsTheLinkToTheDesktop) {
    uitest::ShellRecorder shell;
    shellOpen(u"mailto:service@example.com");
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened().front().toString(), QStringLiteral("mailto:service@example.com"));
}

TEST(ClipboardCopy, PutsTheTextEvenWhenEmpty) {
    clipboardCopy(u"+7 495 000-00-00");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("+7 495 000-00-00"));
    clipboardCopy(OvString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

TEST(TextWidth, IsZeroForNothingAndGrowsWithTheText) {
    QFont font;
    font.setPixelSize(13);
    EXPECT_EQ(textWidthGet(font, OvString()), 0.0f);
    const float one = textWidthGet(font, u"W");
    EXPECT_GT(one, 0.0f);
    EXPECT_GT(textWidthGet(font, u"WW"), one);
    EXPECT_GT(textWidthGet(font, u" "), 0.0f) << "a blank has a width";
}

TEST(TextWidth, OfAControlIsItsTextInItsFont) {
    QLabel label(QStringLiteral("Radon"));
    QFont font;
    font.setPixelSize(20);
    label.setFont(font);
    EXPECT_EQ(textControlWidthGet(label), textWidthGet(font, u"Radon"));
}

TEST(FloatHelpers, PickTheLargestAndSmallest) {
    struct Case {
        float a, b, c;
        float largest, smallest;
    };
    for (const Case& c : {Case{1, 3, 2, 3, 1}, Case{3, 1, 2, 3, 1}, Case{2, 2, 2, 2, 2}, Case{-1, -3, -2, -1, -3}}) {
        EXPECT_EQ(max3(c.a, c.b, c.c), c.largest);
        EXPECT_EQ(min3(c.a, c.b, c.c), c.smallest);
    }
    EXPECT_EQ(max2(2, 2), 2);
    EXPECT_EQ(max2(1, 2), 2);
}
