#pragma once
// The rectangle a text needs in a font, by advance widths: a blank is as wide as the font
// says (Qt's ink rectangle would make it 0). CR LF, CR and LF each break a line; with word
// wrap the lines wrap within the bounds' width. The result reaches from the bounds' left and
// top to the text's right and bottom, joined with the bounds when those are not empty; a
// result left empty is (0, 0, 0, 0). An empty text gives the bounds.
//
// The shared measure is the one canvas the measuring helpers use; it keeps the font it was
// last given.
//
//   const qreal width = ui::Measure::fontTextRect(label->font(), text, false, QRectF()).width();

#include <QFont>
#include <QRectF>
#include <QString>

class QWidget;

namespace ui {

class Measure {
public:
    explicit Measure(const QFont& font = QFont()) : font_(font) {}

    const QFont& fontGet() const { return font_; }
    void fontSet(const QFont& font) { font_ = font; }

    // Measures in this measure's font. Without word wrap, or with bounds that have no width,
    // a line is never wrapped.
    QRectF textRect(const QString& text, bool wordWrap, const QRectF& bounds) const;
    // The advance width of one line.
    qreal textWidth(const QString& line) const;

    static Measure& shared();
    // Gives the shared measure the font, then measures with it.
    static QRectF fontTextRect(const QFont& font, const QString& text, bool wordWrap, const QRectF& bounds);
    // The same with the control's font.
    static QRectF controlTextRect(const QWidget& control, const QString& text, bool wordWrap, const QRectF& bounds);

private:
    QFont font_;
};

} // namespace ui
