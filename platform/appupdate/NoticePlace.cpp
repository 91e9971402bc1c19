#include "platform/appupdate/NoticePlace.h"

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace appupdate {

namespace {

// Between the notice and a window it stands beside.
constexpr int gap = 12;

// The windows a notice could lie under; menus and hints come and go.
bool canHideANotice(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// A window the window manager has not framed yet is taken with the frame of one it has.
QRect frameOf(const QWidget& window, const QMargins& framed) {
    const QRect frame = window.frameGeometry();
    return frame != window.geometry() ? frame : window.geometry().marginsAdded(framed);
}

int clamped(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

QRect movedInto(QRect frame, const QRect& area) {
    frame.moveTo(clamped(frame.left(), frame.width(), area.left(), area.width()),
                 clamped(frame.top(), frame.height(), area.top(), area.height()));
    return frame;
}

// The top-left corner for the frame: where it stands when that is clear of the others, else the
// nearest place beside one of them that is clear of all and within the area; where it stands
// when there is none.
QPoint clearPlace(const QRect& frame, const std::vector<QRect>& others, const QRect& area) {
    const auto isClear = [&](const QRect& place) {
        return area.contains(place) &&
               std::none_of(others.begin(), others.end(),
                            [&](const QRect& other) { return other.intersects(place); });
    };
    if (isClear(frame)) {
        return frame.topLeft();
    }
    const auto distance = [&frame](const QRect& place) {
        return (place.topLeft() - frame.topLeft()).manhattanLength();
    };
    std::optional<QRect> nearest;
    for (const QRect& other : others) {
        const QPoint beside[] = {{frame.left(), other.bottom() + 1 + gap},
                                 {other.right() + 1 + gap, frame.top()},
                                 {other.left() - gap - frame.width(), frame.top()},
                                 {frame.left(), other.top() - gap - frame.height()}};
        for (const QPoint& corner : beside) {
            const QRect place = movedInto(QRect(corner, frame.size()), area);
            if (isClear(place) && (!nearest || distance(place) < distance(*nearest))) {
                nearest = place;
            }
        }
    }
    return nearest.value_or(frame).topLeft();
}

// The owner, framed by the window manager, stands for the frames of windows not framed yet.
const QWidget& frameReference(const QWidget& notice) {
    const QWidget* owner = notice.parentWidget();
    return owner != nullptr ? *owner : notice;
}

QRect availableArea(const QWidget& notice) {
    return frameReference(notice).screen()->availableGeometry();
}

void noticePlace(QWidget& notice) {
    const QWidget* owner = notice.parentWidget();
    const QMargins framed = frameMargins(frameReference(notice));
    std::vector<QRect> others;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &notice && window != owner && window->isVisible() &&
            canHideANotice(*window)) {
            others.push_back(frameOf(*window, framed));
        }
    }
    notice.move(clearPlace(frameOf(notice, framed), others, availableArea(notice)));
}

class OtherWindowsWatch : public QObject {
public:
    explicit OtherWindowsWatch(QWidget& notice) : QObject(&notice), notice_(notice) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // At its show event a window has the place it shows at.
        if (event->type() == QEvent::Show && watched != &notice_ && watched->isWidgetType() &&
            notice_.isVisible()) {
            const auto* window = static_cast<const QWidget*>(watched);
            if (window->isWindow() && canHideANotice(*window)) {
                noticePlace(notice_);
            }
        }
        return false;
    }

private:
    QWidget& notice_;
};

} // namespace

void noticeFirstPlace(QWidget& notice) {
    notice.adjustSize();
    const QWidget* owner = notice.parentWidget();
    const QRect around = owner != nullptr ? owner->frameGeometry() : availableArea(notice);
    const QSize frame = notice.size().grownBy(frameMargins(frameReference(notice)));
    // A window not shown yet is moved by its frame's corner.
    notice.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame, around).topLeft());
    noticePlace(notice);
}

void noticeKeptClear(QWidget& notice) {
    new OtherWindowsWatch(notice);
}

} // namespace appupdate
