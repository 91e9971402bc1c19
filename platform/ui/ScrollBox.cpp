#include "platform/ui/ScrollBox.h"

#include "platform/ui/Layout.h"

#include <QScrollBar>
#include <QTimer>

namespace ui {

ScrollBox::ScrollBox(QWidget* parent) : QScrollArea(parent), content_(new Layout) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content_);
    // The container it is in shows through, as it did through the content alone.
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
}

QSize ScrollBox::roomWithin(const QSize& limit) const {
    const QSize content = content_->minimumSize();
    const int acrossBarHeight = content.width() > limit.width() ? horizontalScrollBar()->sizeHint().height() : 0;
    const int downBarWidth = content.height() > limit.height() ? verticalScrollBar()->sizeHint().width() : 0;
    // A bar that only the other bar's room forces widens a way the limit caps already.
    return QSize(content.width() + downBarWidth, content.height() + acrossBarHeight).boundedTo(limit);
}

void ScrollBox::wholeShow(QWidget* control) {
    // Gone with the control, which goes with the box.
    QTimer::singleShot(0, control, [this, control] { ensureWidgetVisible(control, 0, 0); });
}

} // namespace ui
