// The selector line of a series: each summary text under its own column label (centred, the
// description from the label's left edge), the medium left out, and the lines of a series
// without points and of one without a description.

#include "app/data/services/platformServices.h"
#include "app/px420/px420SelectorLine.h"

#include "Px420RoadTestSupport.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QWidget>

#include <array>

namespace {

using px420roadtest::seriesPoints;
using px420roadtest::sessionOf;

// The item's own inset before its text begins.
constexpr float itemInset = 11.0F;

// The header row as the form lays it out.
class Px420SelectorLineTest : public ::testing::Test {
protected:
    Px420SelectorLineTest() {
        const std::array<QRect, 7> places{QRect(0, 0, 63, 20),   QRect(63, 0, 83, 20),  QRect(146, 0, 70, 20),
                                          QRect(216, 0, 65, 20), QRect(281, 0, 128, 20), QRect(409, 0, 128, 20),
                                          QRect(560, 0, 300, 20)};
        for (std::size_t index = 0; index < places.size(); ++index) {
            labels_[index] = new QLabel(&row_);
            labels_[index]->setGeometry(places[index]);
        }
        // The texts fit their labels in this size, so that none stands off its place.
        font_.setPixelSize(12);
    }

    OvString lineOf(const px420Series& series) const {
        return px420SelectorLineText(series, font_,
                                     {*labels_[0], *labels_[1], *labels_[2], *labels_[3], *labels_[4], *labels_[5],
                                      *labels_[6]});
    }

    float width(const OvString& text) const { return textWidthGet(font_, text); }

    QWidget row_;
    std::array<QLabel*, 7> labels_{};
    QFont font_;
};

TEST_F(Px420SelectorLineTest, EachTextStandsUnderItsOwnLabel) {
    px420Session session = sessionOf(seriesPoints(7, 12));
    session.seriesDescriptionSet(0, u"cellar; north wall");
    const px420Series& series = session.series.front();
    const px420SeriesTexts texts = series.summaryTextsGet();
    const OvString line = lineOf(series);

    const std::array<const OvString*, 7> inOrder{&texts.numberText, &texts.pointCountText, &texts.meanText,
                                                 &texts.maxText,    &texts.startText,      &texts.endText,
                                                 &texts.description};
    const float blank = width(u" ");
    std::uint32_t from = 0;
    for (std::size_t index = 0; index < inOrder.size(); ++index) {
        const OvString& text = *inOrder[index];
        const std::uint32_t at = line.find(text, from);
        ASSERT_NE(at, ovNpos) << "text " << index << " in order";
        const QLabel& label = *labels_[index];
        const float wanted = index + 1 == inOrder.size()
                                 ? static_cast<float>(label.x())
                                 : static_cast<float>(label.x()) + label.width() * 0.5F - width(text) * 0.5F;
        const float start = width(line.substr(0, at)) + itemInset;
        EXPECT_LE(start, wanted + 0.5F) << "text " << index;
        EXPECT_GT(start + 2.0F * blank, wanted) << "text " << index << " in [" << OvString::toUtf8(line) << "]";
        from = at + text.length();
    }
    EXPECT_EQ(from, line.length()) << "nothing after the description";
    EXPECT_EQ(line.find(texts.mediumText), ovNpos) << "the medium is not shown";
}

TEST_F(Px420SelectorLineTest, ASeriesWithoutPointsIsOneBlank) {
    px420Session session = sessionOf(seriesPoints(7, 3));
    session.series.front().points.clear();
    EXPECT_EQ(lineOf(session.series.front()), OvString(u" "));
}

TEST_F(Px420SelectorLineTest, NoDescriptionLeavesOnlyTheBlanksBeforeItsColumn) {
    const px420Session session = sessionOf(seriesPoints(7, 3));
    const px420Series& series = session.series.front();
    const OvString line = lineOf(series);
    const std::uint32_t end = line.find(series.texts.endText);
    ASSERT_NE(end, ovNpos);
    const OvString rest = line.substr(end + series.texts.endText.length());
    EXPECT_EQ(rest, OvString(std::u16string(rest.length(), u' ')));
    EXPECT_LE(width(line.substr(0, line.length() - 1)) + itemInset, static_cast<float>(labels_[6]->x()))
        << "the blanks reach no further than the description's column";
}

// The selector shows one line per series: a description that holds line breaks (a data file
// carries them) shows them as blanks, each break one blank, and keeps them in the session.
TEST_F(Px420SelectorLineTest, LineBreaksOfTheDescriptionShowAsBlanks) {
    struct breakCase {
        const char16_t* description;
        const char16_t* shown;
    };
    for (const breakCase& each : {breakCase{u"cellar\nnorth wall", u"cellar north wall"},
                                  breakCase{u"cellar\r\nnorth wall", u"cellar north wall"},
                                  breakCase{u"cellar\rnorth\n\nwall", u"cellar north  wall"}}) {
        px420Session session = sessionOf(seriesPoints(7, 3));
        ASSERT_TRUE(session.seriesDescriptionSet(0, each.description));
        const OvString line = lineOf(session.series.front());
        EXPECT_EQ(line.find(u'\n'), ovNpos) << OvString::toUtf8(each.description);
        EXPECT_EQ(line.find(u'\r'), ovNpos) << OvString::toUtf8(each.description);
        EXPECT_TRUE(line.view().ends_with(std::u16string_view(each.shown))) << OvString::toUtf8(line);
        EXPECT_EQ(session.series.front().texts.description, OvString(each.description)) << "the session keeps it";
    }
}

} // namespace
