#pragma once
// A container whose content fills its view and, where the view is smaller than the content's
// minimum size, keeps that size and scrolls. It has no frame, no background and no focus of its
// own; a control reached with Tab is scrolled into view.
//
//   box_ = ui::make<ui::ScrollBox>(this, "sbxDevice_", {.align = ui::Align::Client});
//   ui::make<ui::Button>(box_->contentGet(), "btnOK_", {.align = ui::Align::Bottom});

#include <QScrollArea>
#include <QSize>

namespace ui {

class Layout;

class ScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // The container the controls go in, placed by its align layout.
    Layout* contentGet() const { return content_; }
    // The smallest size that shows the content whole, within the limit: where the content does
    // not fit one way, as much as the limit allows that way, and room for that way's scroll bar
    // the other way (which may make that way scroll too).
    QSize roomWithin(const QSize& limit) const;
    // Scrolls the content so that the control, one of its own, shows whole as far as the view
    // holds it, once the content has been laid out for it (a control just shown has no place yet).
    void wholeShow(QWidget* control);

private:
    Layout* content_;
};

} // namespace ui
