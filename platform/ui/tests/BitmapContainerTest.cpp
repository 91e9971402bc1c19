// Pictures by name in any case; unknown names find nothing and draw nothing.

#include "platform/ui/BitmapContainer.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

QIcon filled(const QColor& colour) {
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QImage drawn(const ui::BitmapContainer& container, const QString& name) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    container.draw(painter, image.rect(), name);
    painter.end();
    return image;
}

class BitmapContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        container_.add(QStringLiteral("verified"), filled(Qt::red));
        container_.add(QStringLiteral("usbOn"), filled(Qt::green));
    }

    ui::BitmapContainer container_;
};

TEST_F(BitmapContainerTest, FindsByNameInAnyCase) {
    for (const char* name : {"verified", "VERIFIED", "Verified", "usbon", "USBON"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(container_.find(QString::fromLatin1(name)).isNull());
    }
    EXPECT_EQ(drawn(container_, QStringLiteral("UsbOn")).pixelColor(4, 4), QColor(Qt::green));
}

TEST_F(BitmapContainerTest, UnknownNamesFindAndDrawNothing) {
    for (const char* name : {"empty", "null", "", "verified2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(container_.find(QString::fromLatin1(name)).isNull());
        EXPECT_EQ(drawn(container_, QString::fromLatin1(name)).pixelColor(4, 4), QColor(Qt::white));
    }
}

TEST_F(BitmapContainerTest, ANameInAnotherCaseReplaces) {
    container_.add(QStringLiteral("VERIFIED"), filled(Qt::blue));
    EXPECT_EQ(drawn(container_, QStringLiteral("verified")).pixelColor(4, 4), QColor(Qt::blue));
}

} // namespace
