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
constexpr qreal fitSmallest = 2.0 / 3.0;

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

} // namespace

QFont headerFontFit(const QString& text, const QFont& font, Qt::Alignment alignment, const QSize& label) {
    QFont fitted = font;
    const qreal smallest = sizeOf(font) * fitSmallest;
    QTextDocument document;
    for (qreal size = sizeOf(font); size >= smallest; size *= fitStep) {
        sizeSet(fitted, size);
        documentLay(document, text, fitted, alignment, label.width());
        if (document.size().height() <= label.height()) {
            break;
        }
    }
    return fitted;
}

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::AlignCenter);
    setHighlightSections(false);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) {
        return;
    }
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // Without it the style makes room for the sort arrow below the text instead of beside it.
    option.state |= QStyle::State_Horizontal;
    const QString text = option.text;
    option.text.clear();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);

    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    QTextDocument document;
    documentLay(document, text, headerFontFit(text, font(), option.textAlignment, label.size()), option.textAlignment,
                label.width());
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
