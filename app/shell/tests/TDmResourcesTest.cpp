// Every designed picture is found by its name in any case and draws something at the sizes the
// screens ask, sharp on high-density screens; names without a picture find none.

#include "app/shell/TDmResources.h"

#include "platform/ui/SvgIconEngine.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <string>

namespace {

bool drawsSomething(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

struct PictureCase {
    std::string name; // test name
    const char* container;
    const char* item;
};

PictureCase picture(const char* container, const char* item) {
    return {std::string(container) + item, container, item};
}

class TDmResourcesTest : public ::testing::TestWithParam<PictureCase> {
protected:
    TDmResources resources_;

    ui::BitmapContainer* container(const char* name) {
        return QString::fromLatin1(name) == QLatin1String("img_") ? resources_.img_
                                                                 : resources_.imgMenu_;
    }
};

TEST_P(TDmResourcesTest, FindsInAnyCaseAndDrawsAtEverySize) {
    const QString item = QString::fromLatin1(GetParam().item);
    for (const QString& asked : {item, item.toUpper(), item.toLower()}) {
        SCOPED_TRACE(asked.toStdString());
        const QIcon found = container(GetParam().container)->find(asked);
        ASSERT_FALSE(found.isNull());
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap drawn = found.pixmap(QSize(24, 24), ratio);
            EXPECT_EQ(drawn.size(), QSize(24, 24) * ratio);
            EXPECT_EQ(drawn.devicePixelRatio(), ratio);
            EXPECT_TRUE(drawsSomething(drawn));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TDmResourcesTest,
    ::testing::Values(
        picture("imgMenu_", "about"), picture("imgMenu_", "updt"), picture("imgMenu_", "clock"),
        picture("imgMenu_", "lang"), picture("imgMenu_", "customers"),
        picture("imgMenu_", "checkBox_checked"), picture("imgMenu_", "checkBox_none"),
        picture("img_", "start"), picture("img_", "stop"), picture("img_", "accept"),
        picture("img_", "calcel"), picture("img_", "delete"), picture("img_", "save"),
        picture("img_", "load"), picture("img_", "pause"), picture("img_", "zoomIn"),
        picture("img_", "zoomOut"), picture("img_", "chart"), picture("img_", "grid"),
        picture("img_", "chartScaleFull"), picture("img_", "chartScaleNotFull"),
        picture("img_", "scrollEn"), picture("img_", "scrollDis"), picture("img_", "info"),
        picture("img_", "settings"), picture("img_", "hints_show"), picture("img_", "hints_hide"),
        picture("img_", "verified"), picture("img_", "magnifierOff"),
        picture("img_", "reference"), picture("img_", "phone"), picture("img_", "radiation"),
        picture("img_", "radiationPressed"), picture("img_", "usbOn"), picture("img_", "usbOff"),
        picture("img_", "scrollVertical"), picture("img_", "edit")),
    uitest::caseName<PictureCase>);

TEST(TDmResources, NamesWithoutPictureFindNone) {
    const TDmResources resources;
    for (const ui::BitmapContainer* container : {resources.imgMenu_, resources.img_}) {
        for (const char* name : {"empty", "EMPTY", "null", "Null", "", "saveAs"}) {
            SCOPED_TRACE(container->objectName().toStdString() + " " + name);
            EXPECT_TRUE(container->find(QString::fromLatin1(name)).isNull());
        }
    }
    // Each container holds its own pictures only.
    EXPECT_TRUE(resources.img_->find(QStringLiteral("about")).isNull());
    EXPECT_TRUE(resources.imgMenu_->find(QStringLiteral("save")).isNull());
}

TEST(TDmResources, NamedAsDesignedAndReachableWhileItLives) {
    EXPECT_EQ(DmResources, nullptr);
    {
        const TDmResources resources;
        EXPECT_EQ(DmResources, &resources);
        EXPECT_EQ(resources.objectName(), QStringLiteral("DmResources"));
        EXPECT_EQ(resources.findChild<ui::BitmapContainer*>(QStringLiteral("imgMenu_")),
                  resources.imgMenu_);
        EXPECT_EQ(resources.findChild<ui::BitmapContainer*>(QStringLiteral("img_")),
                  resources.img_);
    }
    EXPECT_EQ(DmResources, nullptr);
}

struct FramePictureCase {
    std::string name;
    const char* path;
    QSize size;
};

class FramePictureTest : public ::testing::TestWithParam<FramePictureCase> {};

TEST_P(FramePictureTest, DrawsAtItsDesignedSize) {
    const QIcon found = ui::svgIcon(QString::fromLatin1(GetParam().path));
    ASSERT_FALSE(found.isNull());
    const QPixmap drawn = found.pixmap(GetParam().size, 1.0);
    EXPECT_EQ(drawn.size(), GetParam().size);
    EXPECT_TRUE(drawsSomething(drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePictureTest,
    ::testing::Values(FramePictureCase{"logo", ":/pictures/splash/logo.svg", QSize(280, 300)},
                      FramePictureCase{"warning", ":/pictures/splash/warning.svg", QSize(64, 64)},
                      FramePictureCase{"icon", ":/pictures/icon/telmolab.svg", QSize(256, 256)}),
    uitest::caseName<FramePictureCase>);

} // namespace
