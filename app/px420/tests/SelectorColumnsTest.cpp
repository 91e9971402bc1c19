#include "app/px420/selectorColumns.h"

#include "app/data/services/platformServices.h"
#include "platform/ui/Text.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class SelectorColumns : public ::testing::Test {
protected:
    SelectorColumns() {
        label_ = new QLabel(&parent_);
        label_->setGeometry(200, 0, 80, 20);
        font_.setPixelSize(12);
    }

    float width(const OvString& text) const { return textWidthGet(font_, text); }
    std::size_t blanksBetween(const OvString& line, const OvString& result, const OvString& text) const {
        return result.view().size() - line.view().size() - text.view().size();
    }

    QWidget parent_;
    QLabel* label_;
    QFont font_;
};

TEST_F(SelectorColumns, TextStartsUnderTheLabelMinusTheItemInset) {
    const OvString line(u"12");
    const OvString result = columnTextAppend(line, u"34", font_, *label_, false);
    const float space = width(u" ");
    const auto blanks = static_cast<float>(blanksBetween(line, result, u"34"));
    const float start = width(line) + blanks * space;
    EXPECT_LE(start, 200.0F - 11.0F);
    EXPECT_GT(start + 2.0F * space, 200.0F - 11.0F);
    EXPECT_TRUE(result.view().ends_with(u"34"));
}

TEST_F(SelectorColumns, CentredTextStandsAboutTheLabelsMiddle) {
    const OvString text(u"9999");
    const OvString result = columnTextAppend(u"", text, font_, *label_, true);
    const float start = static_cast<float>(blanksBetween(u"", result, text)) * width(u" ");
    const float target = 200.0F + 40.0F - width(text) * 0.5F - 11.0F;
    EXPECT_LE(start, target);
    EXPECT_GT(start + 2.0F * width(u" "), target);
}

TEST_F(SelectorColumns, NoBlankAfterALineAlreadyPastTheLabel) {
    const OvString line(std::u16string(200, u'W'));
    EXPECT_EQ(columnTextAppend(line, u"x", font_, *label_, false), line + OvString(u"x"));
}

TEST_F(SelectorColumns, CentredTextWiderThanItsLabelGetsExactlyOneBlank) {
    const OvString line(std::u16string(200, u'W'));
    const OvString wide(std::u16string(40, u'W'));
    EXPECT_EQ(columnTextAppend(line, wide, font_, *label_, true), line + OvString(u" ") + wide);
}

TEST_F(SelectorColumns, LabelFontShrinksInHalfStepsDownToNineAndAHalf) {
    label_->setText(QStringLiteral("Nr"));
    labelFontFit(*label_);
    EXPECT_DOUBLE_EQ(ui::fontSizeGet(label_), 11.5);

    label_->setText(QStringLiteral("A caption far too long to ever fit this label"));
    labelFontFit(*label_);
    EXPECT_DOUBLE_EQ(ui::fontSizeGet(label_), 9.5);
}

} // namespace
