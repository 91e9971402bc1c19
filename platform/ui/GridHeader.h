#pragma once
// The header of a live grid: the texts of the grid's row 0, in the small HTML of
// HtmlSubset.h, with their line breaks (CR LF, LF or CR) kept, wrapped and centred in each
// section; a text that wraps higher than its section is drawn smaller until it fits.

#include <QHeaderView>

class QFont;
class QSize;

namespace ui {

// The font in which the header text, wrapped within the label's width, stands no higher than
// the label: the given one, or smaller in steps down to two thirds of its size.
QFont headerFontFit(const QString& text, const QFont& font, Qt::Alignment alignment, const QSize& label);

class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace ui
