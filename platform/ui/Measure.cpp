#include "platform/ui/Measure.h"

#include "platform/ui/LineBreaks.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// The lines one paragraph wraps into within the width, each without the blanks it ends at.
QStringList wrapped(const QString& paragraph, const QFont& font, qreal width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    for (qsizetype index = 0; index + 1 < lines.size(); ++index) {
        // Blanks at a wrap hang past the edge and take no width.
        QString& wrappedLine = lines[index];
        qsizetype end = wrappedLine.size();
        while (end > 0 && wrappedLine[end - 1].isSpace()) {
            --end;
        }
        if (end > 0) {
            wrappedLine.truncate(end);
        }
    }
    return lines;
}

struct Edges {
    qreal left;
    qreal top;
    qreal right;
    qreal bottom;

    bool isEmpty() const { return right <= left || bottom <= top; }
};

} // namespace

qreal Measure::textWidth(const QString& line) const {
    return QFontMetricsF(font_).horizontalAdvance(line);
}

QRectF Measure::textRect(const QString& text, bool wordWrap, const QRectF& bounds) const {
    if (text.isEmpty()) {
        return bounds;
    }
    const QFontMetricsF metrics(font_);
    QStringList lines;
    for (const QString& paragraph : linesSplit(text)) {
        if (wordWrap && bounds.width() > 0 && !paragraph.isEmpty()) {
            lines.append(wrapped(paragraph, font_, bounds.width()));
        } else {
            lines.append(paragraph);
        }
    }
    qreal textRight = 0;
    for (const QString& line : lines) {
        textRight = std::max(textRight, metrics.horizontalAdvance(line));
    }
    const qreal textBottom = metrics.lineSpacing() * qreal(lines.size() - 1) + metrics.height();

    Edges result{bounds.left(), bounds.top(), textRight, textBottom};
    const Edges given{bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
    if (!given.isEmpty()) {
        result = {std::min(result.left, given.left), std::min(result.top, given.top),
                  std::max(result.right, given.right), std::max(result.bottom, given.bottom)};
    }
    if (result.isEmpty()) {
        return QRectF(0, 0, 0, 0);
    }
    return QRectF(QPointF(result.left, result.top), QPointF(result.right, result.bottom));
}

Measure& Measure::shared() {
    // Never destroyed: a font must not outlive the application object's font database.
    static Measure* const measure = new Measure;
    return *measure;
}

QRectF Measure::fontTextRect(const QFont& font, const QString& text, bool wordWrap, const QRectF& bounds) {
    shared().fontSet(font);
    return shared().textRect(text, wordWrap, bounds);
}

QRectF Measure::controlTextRect(const QWidget& control, const QString& text, bool wordWrap, const QRectF& bounds) {
    return fontTextRect(control.font(), text, wordWrap, bounds);
}

} // namespace ui
