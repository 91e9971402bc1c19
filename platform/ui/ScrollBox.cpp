#include "platform/ui/ScrollBox.h"

#include "platform/ui/Layout.h"

#include <QScrollBar>

#include <algorithm>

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
    const int across = horizontalScrollBar()->sizeHint().height();
    const int down = verticalScrollBar()->sizeHint().width();
    bool scrollsAcross = content.width() > limit.width();
    bool scrollsDown = content.height() > limit.height();
    // Each bar takes from the other way's room: twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        scrollsDown = scrollsDown || (scrollsAcross && content.height() + across > limit.height());
        scrollsAcross = scrollsAcross || (scrollsDown && content.width() + down > limit.width());
    }
    return QSize(std::min(content.width() + (scrollsDown ? down : 0), limit.width()),
                 std::min(content.height() + (scrollsAcross ? across : 0), limit.height()));
}

} // namespace ui
