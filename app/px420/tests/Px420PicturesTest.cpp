// Every picture of the PX420's advanced settings and live units is compiled in, at its size.

#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QSvgRenderer>

#include <ostream>
#include <string>

namespace {

struct PictureCase {
    std::string name;
    const char* path;
    QSize size;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class Px420Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Px420Pictures, IsCompiledInAtItsSize) {
    const QSvgRenderer picture(QString::fromLatin1(GetParam().path));
    ASSERT_TRUE(picture.isValid());
    EXPECT_EQ(picture.defaultSize(), GetParam().size);
}

const QSize preview(128, 64);
const QSize unit(30, 44);

INSTANTIATE_TEST_SUITE_P(
    Names, Px420Pictures,
    ::testing::Values(
        PictureCase{"rn_live", ":/pictures/imgScreensPreview_/rn_live.svg", preview},
        PictureCase{"rn_min", ":/pictures/imgScreensPreview_/rn_min.svg", preview},
        PictureCase{"rn_avg", ":/pictures/imgScreensPreview_/rn_avg.svg", preview},
        PictureCase{"rn_max", ":/pictures/imgScreensPreview_/rn_max.svg", preview},
        PictureCase{"rn_hist", ":/pictures/imgScreensPreview_/rn_hist.svg", preview},
        PictureCase{"temp_live", ":/pictures/imgScreensPreview_/temp_live.svg", preview},
        PictureCase{"temp_min", ":/pictures/imgScreensPreview_/temp_min.svg", preview},
        PictureCase{"temp_max", ":/pictures/imgScreensPreview_/temp_max.svg", preview},
        PictureCase{"temp_hist", ":/pictures/imgScreensPreview_/temp_hist.svg", preview},
        PictureCase{"hm_live", ":/pictures/imgScreensPreview_/hm_live.svg", preview},
        PictureCase{"hm_min", ":/pictures/imgScreensPreview_/hm_min.svg", preview},
        PictureCase{"hm_max", ":/pictures/imgScreensPreview_/hm_max.svg", preview},
        PictureCase{"hm_hist", ":/pictures/imgScreensPreview_/hm_hist.svg", preview},
        PictureCase{"bqAir", ":/pictures/imgRadonUnits_/bqAir.svg", unit},
        PictureCase{"ciAir", ":/pictures/imgRadonUnits_/ciAir.svg", unit},
        PictureCase{"bqWater", ":/pictures/imgRadonUnits_/bqWater.svg", unit},
        PictureCase{"ciWater", ":/pictures/imgRadonUnits_/ciWater.svg", unit}),
    uitest::caseName<PictureCase>);

} // namespace
