#pragma once
// The header of a live grid: the texts of the grid's row 0, in the small HTML of
// HtmlSubset.h, with their line breaks (CR LF, LF or CR) kept, wrapped and centred in each
// section.

#include <QHeaderView>

namespace ui {

class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace ui
