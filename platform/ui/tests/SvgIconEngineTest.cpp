// Pictures drawn from SVG: sized to what is asked with the drawing's proportions kept, sharp
// at a device pixel ratio, drawn once a size, greyed by the style when disabled; a missing or
// broken file gives no picture at all.

#include "platform/ui/SvgIconEngine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A red bar twice as wide as it is high.
constexpr char wideBar[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="24"
viewBox="0 0 48 24"><rect x="0" y="0" width="48" height="24" fill="#ff0000"/></svg>)";

class SvgIconEngineTest : public ::testing::Test {
protected:
    QString written(const char* name, const QByteArray& text) {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(SvgIconEngineTest, KeepsProportionsAndDrawsAtTheDeviceRatio) {
    const QIcon bar = ui::svgIcon(written("bar.svg", wideBar));
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(bar.actualSize(QSize(24, 24)), QSize(24, 12));

    const QPixmap sharp = bar.pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 24));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.toImage().pixelColor(47, 23), QColor(Qt::red));
}

TEST_F(SvgIconEngineTest, DrawsEachSizeOnceAndGreysWhenDisabled) {
    const QIcon bar = ui::svgIcon(written("bar.svg", wideBar));
    EXPECT_EQ(bar.pixmap(QSize(16, 8)).cacheKey(), bar.pixmap(QSize(16, 8)).cacheKey());
    EXPECT_NE(bar.pixmap(QSize(16, 8)).cacheKey(), bar.pixmap(QSize(32, 16)).cacheKey());

    const QColor disabled = bar.pixmap(QSize(16, 8), QIcon::Disabled).toImage().pixelColor(8, 4);
    EXPECT_NE(disabled, QColor(Qt::red));
}

TEST_F(SvgIconEngineTest, PaintsCentredInTheRectangle) {
    const QIcon bar = ui::svgIcon(written("bar.svg", wideBar));
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    bar.paint(&painter, canvas.rect());
    painter.end();
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(10, 2), QColor(Qt::white));
}

TEST_F(SvgIconEngineTest, MissingOrBrokenFilesGiveNoPicture) {
    for (const QString& path : {folder_.filePath(QStringLiteral("absent.svg")),
                                written("broken.svg", "<svg><rect"), written("empty.svg", "")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(ui::svgIcon(path).isNull());
    }
}

} // namespace
