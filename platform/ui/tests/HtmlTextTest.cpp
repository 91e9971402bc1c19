// Rich labels: the small HTML they show (kept tags, dropped tags, entities, characters that
// only look like markup), and links reported to the handler, never opened.

#include "platform/ui/HtmlSubset.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

namespace {

struct SubsetCase {
    const char* name;
    const char16_t* html;
    const char16_t* rich;
};

class HtmlSubsetTest : public ::testing::TestWithParam<SubsetCase> {};

TEST_P(HtmlSubsetTest, GivesQtOnlyTheSubset) {
    const SubsetCase& c = GetParam();
    EXPECT_EQ(ui::htmlSubsetToRichText(QString::fromUtf16(c.html)), QString::fromUtf16(c.rich));
}

const SubsetCase subsetCases[] = {
    {"PlainText", u"Rn activity", u"Rn activity"},
    {"Superscripts", u"Rn<sup>222</sup>, Bq/m<SUP>3</SUP>", u"Rn<sup>222</sup>, Bq/m<sup>3</sup>"},
    {"StyleTags", u"<b>b</b><I>i</I><u>u</u>H<sub>2</sub>O", u"<b>b</b><i>i</i><u>u</u>H<sub>2</sub>O"},
    {"AttributesOfPlainTagsDropped", u"<b class=\"x\" onclick='y()'>b</b>", u"<b>b</b>"},
    {"LineBreaks", u"a<br>b<BR/>c<br />d</br>", u"a<br>b<br>c<br>d"},
    {"FontSizeAndColour", u"<font size=\"13\" color=\"#FF0000\">x</font>",
     u"<span style=\"font-size:13px;color:#ff0000;\">x</span>"},
    {"FontFractionAndNamedColour", u"<font size=11.5 color='green'>x</font>",
     u"<span style=\"font-size:11.5px;color:#008000;\">x</span>"},
    {"FontDesignColourNames", u"<font color=\"clRed\">a</font><font color=\"claAqua\">b</font>",
     u"<span style=\"color:#ff0000;\">a</span><span style=\"color:#00ffff;\">b</span>"},
    {"FontUnknownColourBadSizeAndFaceDropped", u"<font face=\"Arial\" size=\"-3\" color=\"nocolour\">x</font>",
     u"<span style=\"\">x</span>"},
    {"FontStyleCannotBeSmuggled", u"<font style=\"font-size:90px\" color='red;font-size:90px'>x</font>",
     u"<span style=\"\">x</span>"},
    // HTML's own scale is left to Qt, which scales it from the label's font; 2 is not two pixels.
    {"FontHtmlScaleSize", u"min<sup><font size=\"2\">-1</font></sup>",
     u"min<sup><font size=\"2\" style=\"\">-1</font></sup>"},
    {"FontHtmlScaleSizeAndColour", u"<font size=7 color=red>x</font>",
     u"<font size=\"7\" style=\"color:#ff0000;\">x</font>"},
    {"FontsCloseInOrder", u"<font size=2><font size=13>x</font>y</font>z",
     u"<font size=\"2\" style=\"\"><span style=\"font-size:13px;\">x</span>y</font>z"},
    {"FontClosingWithoutOpeningDropped", u"a</font>b", u"ab"},
    {"Anchor", u"<a href=\"https://example.com/a?x=1&amp;y=2\" target=\"_blank\">site</a>",
     u"<a href=\"https://example.com/a?x=1&amp;y=2\">site</a>"},
    {"AnchorHrefQuoteEscaped", u"<a href='say\"hi'>x</a>", u"<a href=\"say&quot;hi\">x</a>"},
    {"OtherTagsDroppedTextKept", u"<p>one</p><div><img src=\"x.png\">two</div><table><tr><td>three</td></tr></table>",
     u"onetwothree"},
    {"ScriptTagDroppedTextKeptAsText", u"<script>alert(1)</script>", u"alert(1)"},
    {"CommentsAndDeclarationsDropped", u"<!DOCTYPE html>a<!-- note -->b<?xml x?>", u"ab"},
    {"NamedEntities", u"&lt;b&gt; &amp; &quot;&deg;C&quot; &micro;Sv m&sup3; &plusmn;1 &middot;",
     u"&lt;b&gt; &amp; &quot;\u00B0C&quot; \u00B5Sv m\u00B3 \u00B11 \u00B7"},
    {"NumericEntities", u"&#8470; &#x2116; &#X41;", u"\u2116 \u2116 A"},
    {"NonBreakingSpace", u"1&nbsp;h", u"1\u00A0h"},
    {"EntityBeyondUnicodeStaysText", u"&#x110000; &#0; &#xD800;", u"&amp;#x110000; &amp;#0; &amp;#xD800;"},
    {"UnknownEntityStaysText", u"R&D &bogus; & x", u"R&amp;D &amp;bogus; &amp; x"},
    {"LessThanThatStartsNoTag", u"< 30 and 5<6 and a<", u"&lt; 30 and 5&lt;6 and a&lt;"},
    {"UnclosedTagIsText", u"x <b y", u"x &lt;b y"},
    {"GreaterThanInQuotedValue", u"<a href=\"a>b\">x</a>", u"<a href=\"a&gt;b\">x</a>"},
};

INSTANTIATE_TEST_SUITE_P(Table, HtmlSubsetTest, ::testing::ValuesIn(subsetCases), uitest::caseName<SubsetCase>);

// Stands in for the desktop: records what Qt would have opened.
class DesktopRecorder : public QObject {
    Q_OBJECT

public:
    DesktopRecorder() {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~DesktopRecorder() override {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    Q_INVOKABLE void open(const QUrl& url) { opened.append(url); }

    QList<QUrl> opened;
};

TEST(HtmlTextTest, KeepsTheTextAsSetAndShowsTheSubset) {
    ui::HtmlText label;
    label.textSet(QStringLiteral("Bq/m<sup>3</sup><p>"));
    EXPECT_EQ(label.textGet(), QStringLiteral("Bq/m<sup>3</sup><p>"));
    EXPECT_EQ(label.text(), QStringLiteral("Bq/m<sup>3</sup>"));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
}

// The count-rate unit's small superscript: a step smaller than a plain superscript, yet readable.
TEST(HtmlTextTest, ASmallerHtmlFontSizeStaysReadable) {
    const auto widthOf = [](const char* html) {
        ui::HtmlText label;
        label.textSet(QString::fromLatin1(html));
        return label.sizeHint().width();
    };
    const int base = widthOf("min");
    const int plain = widthOf("min<sup>-1</sup>") - base;
    const int smaller = widthOf("min<sup><font size=\"2\">-1</font></sup>") - base;
    EXPECT_LT(smaller, plain);
    EXPECT_GT(smaller, plain / 2);
}

TEST(HtmlTextTest, ReportsAnAnchorClickAndOpensNothing) {
    DesktopRecorder desktop;
    ui::HtmlText label;
    label.textSet(QStringLiteral("<a href=\"https://example.com/help\">WWWWWWWWWWWW</a>"));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(label.sizeHint());
    label.show();
    uitest::settle();
    QStringList reported;
    label.onAnchorClick = [&](const QString& href) { reported.append(href); };
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(label.width() / 2, label.height() / 2));
    EXPECT_EQ(reported, QStringList{QStringLiteral("https://example.com/help")});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST(HtmlTextTest, AClickWithoutAHandlerOpensNothing) {
    DesktopRecorder desktop;
    ui::HtmlText label;
    label.textSet(QStringLiteral("<a href=\"mailto:service@example.com\">WWWWWWWWWWWW</a>"));
    label.resize(label.sizeHint());
    label.show();
    uitest::settle();
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(label.width() / 2, label.height() / 2));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

} // namespace

#include "HtmlTextTest.moc"
