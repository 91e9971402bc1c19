#include "platform/ui/GridHeader.h"

#include "platform/ui/HtmlSubset.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionHeader>
#include <QTextDocument>

#include <algorithm>

namespace ui {

namespace {

QString richHeader(QString text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return htmlSubsetToRichText(text.replace(lineBreak, QStringLiteral("<br>")));
}

// Lays the header text out, wrapped within the width.
void documentLay(QTextDocument& document, const QString& text, const QFont& font, Qt::Alignment alignment,
                 int width) {
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption textOption(alignment);
    textOption.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(textOption);
    document.setHtml(richHeader(text));
    document.setTextWidth(width);
}

constexpr qreal fitStep = 0.9;
// Low enough for a one-line header beside its arrow to take the 8 pixels of a 13-pixel face
// that the Russian TelmoOne count-rate header needs.
constexpr qreal fitSmallest = 0.6;

qreal sizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

void sizeSet(QFont& font, qreal size) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(size)));
    } else {
        font.setPointSizeF(size);
    }
}

// Its widest line, a word wider than the width standing out beyond it, and its height.
QSizeF laidSizeOf(const QTextDocument& document) {
    return {document.idealWidth(), document.size().height()};
}

} // namespace

QSizeF headerTextSizeGet(const QString& text, const QFont& font, Qt::Alignment alignment, int width) {
    QTextDocument document;
    documentLay(document, text, font, alignment, width);
    return laidSizeOf(document);
}

QFont headerFontFit(const QString& text, const QFont& font, Qt::Alignment alignment, const QSize& label) {
    QFont fitted = font;
    const qreal smallest = sizeOf(font) * fitSmallest;
    QTextDocument document;
    for (qreal size = sizeOf(font); size >= smallest; size *= fitStep) {
        sizeSet(fitted, size);
        documentLay(document, text, fitted, alignment, label.width());
        // A word cannot wrap: one wider than the label would be cut at its edge.
        const QSizeF laid = laidSizeOf(document);
        if (laid.width() <= label.width() && laid.height() <= label.height()) {
            break;
        }
    }
    return fitted;
}

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::AlignCenter);
    setHighlightSections(false);
}

QStyleOptionHeader GridHeader::sectionOptionGet(const QRect& rect, int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // Without it the style makes room for the sort arrow below the text instead of beside it.
    option.state |= QStyle::State_Horizontal;
    return option;
}

QStyleOptionHeader GridHeader::sectionOptionGet(int logicalIndex) const {
    return sectionOptionGet(QRect(0, 0, sectionSize(logicalIndex), height()), logicalIndex);
}

QRect GridHeader::labelOf(const QStyleOptionHeader& option) const {
    return style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
}

QFont GridHeader::fontOf(const QStyleOptionHeader& option) const {
    return headerFontFit(option.text, font(), option.textAlignment, labelOf(option).size());
}

QRect GridHeader::sectionLabelGet(int logicalIndex) const {
    return labelOf(sectionOptionGet(logicalIndex));
}

QFont GridHeader::sectionFontGet(int logicalIndex) const {
    return fontOf(sectionOptionGet(logicalIndex));
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) {
        return;
    }
    QStyleOptionHeader option = sectionOptionGet(rect, logicalIndex);
    const QRect label = labelOf(option);
    const QFont fitted = fontOf(option);
    const QString text = option.text;
    option.text.clear();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);

    QTextDocument document;
    documentLay(document, text, fitted, option.textAlignment, label.width());
    const qreal top = label.top() + (label.height() - document.size().height()) / 2;

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, option.palette.color(QPalette::ButtonText));
    painter->save();
    painter->setClipRect(label);
    painter->translate(label.left(), top);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace ui
