#pragma once
// The header of a live grid: the texts of the grid's row 0, in the small HTML of
// HtmlSubset.h, with their line breaks (CR LF, LF or CR) kept, wrapped and centred in each
// section; a text that wraps higher than its section, or holds a word wider than it, is drawn
// smaller until it fits.

#include <QHeaderView>
#include <QStyleOptionHeader>

class QFont;
class QSize;

namespace ui {

// The room the header text takes wrapped within the width: its widest line and its height.
QSizeF headerTextSizeGet(const QString& text, const QFont& font, Qt::Alignment alignment, int width);

// The font in which the header text, wrapped within the label's width, stands within the
// label, no higher and no word wider: the given one, or smaller in steps down to three fifths
// of its size.
QFont headerFontFit(const QString& text, const QFont& font, Qt::Alignment alignment, const QSize& label);

class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(QWidget* parent = nullptr);

    // The room of a section's text, in the section's own place: the section less the style's
    // margins and, while it shows the sort arrow, the arrow's room.
    QRect sectionLabelGet(int logicalIndex) const;
    // The font the section's text is drawn in, fitted to that room.
    QFont sectionFontGet(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // The section drawn in the rectangle, or in its own place.
    QStyleOptionHeader sectionOptionGet(const QRect& rect, int logicalIndex) const;
    QStyleOptionHeader sectionOptionGet(int logicalIndex) const;
    QRect labelOf(const QStyleOptionHeader& option) const;
    QFont fontOf(const QStyleOptionHeader& option) const;
};

} // namespace ui
